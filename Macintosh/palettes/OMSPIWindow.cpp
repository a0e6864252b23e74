/*
 * Carries the inspector's values between the platform controls and the shared inspector code. The
 * setters and getters reach the title, colour pop-up and heading through Control, which looks them
 * up in mWindow by ID, while the summary is a separate view laid over the same window. The
 * constructor therefore sets mWindow before it touches a control, and makes the summary before
 * handing it to the commander as edit target and observing it.
 */
#include "Macintosh/palettes/OMSPIWindow.h"

#include "Macintosh/palettes/OMSPIPaletteImp.h"
#include "Macintosh/palettes/OMSceneColorSwatch.h"
#include "Macintosh/palettes/OMSceneSummaryEditView.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Controls.h"

#include <array>

namespace {

// In the order of the scene colour indexes, after the item for no colour.
constexpr std::array<const char*, 7> kSceneColorNames{"Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Grey"};

} // namespace

OMSPIWindow::OMSPIWindow() : OBSPIWindow(std::make_unique<OMSPIPaletteImp>(*this))
{
    mWindow = &static_cast<OMSPIPaletteImp&>(GetImp());
    FillColorMenu();
    mSummary = std::make_unique<OMSceneSummaryEditView>(*GetWindowWidget(mWindow->GetWindowRef()), kSummaryFrame);
    mWindow->GetCommander().SetEditTarget(mSummary.get());
    OBNotificationCenter::Instance().AddObserver(this, OMSceneSummaryEditView::kDidBeginEditing, mSummary.get());
}

OMSPIWindow::~OMSPIWindow()
{
    // mSummary is destroyed after this body, so the commander must let go of it here or keep a
    // pointer to a dead view.
    mWindow->GetCommander().SetEditTarget(nullptr);
}

OBTxeTextEdit* OMSPIWindow::GetSummaryEditor()
{
    return &mSummary->Editor();
}

void OMSPIWindow::TabKey(bool /*backward*/)
{
    const ControlRef title = Control(kTitle).GetControlRef();
    SetKeyboardFocus(mWindow->GetWindowRef(), title, kControlFocusNextPart);
}

void OMSPIWindow::Notify(const OBNotification& notification)
{
    if (notification.GetName() == OMSceneSummaryEditView::kDidBeginEditing)
        CommitTitle();
    else
        OBSPIWindow::Notify(notification);
}

void OMSPIWindow::SetSummaryEnabled(bool enabled)
{
    mSummary->SetEnabled(enabled);
}

void OMSPIWindow::FillColorMenu()
{
    std::vector<std::string> names{"None"};
    names.insert(names.end(), kSceneColorNames.begin(), kSceneColorNames.end());
    const ControlRef menu = Control(kColor).GetControlRef();
    SetPopupItems(menu, names);
    // Item 1 is None, so colour 1, Red, is item 2 and colour 7, Grey, is item 8. A colour without
    // an image keeps its name alone.
    for (std::size_t color = 1; color <= kSceneColorNames.size(); ++color) {
        const std::string path = OMSceneColorSwatchPath(static_cast<std::int32_t>(color));
        if (!path.empty())
            SetPopupItemImage(menu, static_cast<UInt16>(color + 1), path);
    }
}

OMCControl OMSPIWindow::Control(Field field) const
{
    // The order must match Field, whose values index this array; a mismatch would send a title to
    // the wrong control.
    const SInt32 ids[] = {OMSPIPaletteImp::kTitleID, OMSPIPaletteImp::kColorID, OMSPIPaletteImp::kHeadingID};
    return mWindow->GetControl(ids[field]);
}

void OMSPIWindow::Enable(Field field, bool enabled)
{
    OMCControl control = Control(field);
    enabled ? control.Enable() : control.Disable();
}

std::string OMSPIWindow::GetTitle()
{
    return OMCEditText(Control(kTitle).GetControlRef()).GetText();
}

void OMSPIWindow::SetTitle(const std::string& title)
{
    OMCEditText(Control(kTitle).GetControlRef()).SetText(title);
}

std::int32_t OMSPIWindow::GetColor()
{
    // The pop-up counts its items from 1 and answers 0 when none is chosen.
    return Control(kColor).GetValue() - 1;
}

void OMSPIWindow::SetColor(std::int32_t color)
{
    // The reverse of GetColor: colour 0 picks item 1, None, and colour 3 picks item 4, Yellow.
    Control(kColor).SetValue(color + 1);
}

std::string OMSPIWindow::GetHeading()
{
    const OMCString text(OMCStaticText(Control(kHeading).GetControlRef()).CopyText(), true);
    return text.ToStdString();
}

void OMSPIWindow::SetHeading(const std::string& heading)
{
    // Headings may hold accented letters, which the static text's plain setter would drop.
    const OMCString text(heading);
    OMCStaticText(Control(kHeading).GetControlRef()).SetText(text.Get());
}
