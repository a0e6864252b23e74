/*
 * Runs a report sheet as a modal question. DoDialog shows the sheet and handles events until a
 * confirm or dismiss message reaches ListenToMessage, which calls Finish to set the result and end
 * the loop. Derived sheets create the record in mPrefs and move their controls to and from it,
 * using the font helpers here for the font pop-up.
 */
#include "Macintosh/report-sheets/OMReportSheet.h"

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Macintosh/base/OMFontMenuMgr.h"
#include "Core/Macintosh/base/OMMenuFunctions.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/toolbox/RunLoop.h"

#include <chrono>
#include <vector>

namespace {

constexpr std::size_t kLongestMenuText = 255;
constexpr std::chrono::milliseconds kLongestSheetWait{100};

// Used both on the pop-up's items and on the names looked up or read back, so that a long name is
// cut alike on each side.
std::string CutMenuText(std::string text)
{
    if (text.size() > kLongestMenuText)
        text.resize(kLongestMenuText);
    return text;
}

// The sheets whose loops run, innermost last: another window's sheet may start while one waits.
std::vector<OMReportSheet*>& WaitingSheets()
{
    static std::vector<OMReportSheet*> sheets;
    return sheets;
}

// Lists a sheet for as long as its loop runs, and takes it off even when the loop is left by an
// exception. Removing the last entry is right only because nested loops end in reverse order.
class StWaitingSheet {
public:
    explicit StWaitingSheet(OMReportSheet& sheet) { WaitingSheets().push_back(&sheet); }
    ~StWaitingSheet() { WaitingSheets().pop_back(); }
    StWaitingSheet(const StWaitingSheet&) = delete;
    StWaitingSheet& operator=(const StWaitingSheet&) = delete;
};

} // namespace

OMReportSheet::OMReportSheet(ResIDT viewID, LWindow& parent) : LSheet(viewID, parent) {}

OMReportSheet::~OMReportSheet() = default;

std::int32_t OMReportSheet::DoDialog()
{
    // Cleared on each call, so a sheet shown a second time does not end at once with its earlier
    // answer.
    mDone = false;
    mResult = kCancelled;
    const OMShownSheet shown(GetMacWindow(), GetParentWindow());
    const StWaitingSheet waiting(*this);
    while (!mDone) {
        // Handling an event is what sets mDone. With no application object, the run loop is driven
        // directly, waiting up to 100 milliseconds a pass before mDone is tested again.
        if (LApplication* application = LApplication::GetCurrent())
            application->ProcessNextEvent();
        else
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, kLongestSheetWait);
    }
    return mResult;
}

OMReportSheet* OMReportSheet::Waiting()
{
    return WaitingSheets().empty() ? nullptr : WaitingSheets().back();
}

void OMReportSheet::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case msg_Dismiss: Finish(kCancelled); break;
    case msg_Confirm:
        // The controls are copied before the loop is told to end, so the record is complete when
        // DoDialog returns.
        ApplyToPrefs();
        Finish(kConfirmed);
        break;
    default: LSheet::ListenToMessage(message, parameter); break;
    }
}

void OMReportSheet::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                      std::string& name)
{
    if (LApplication* application = LApplication::GetCurrent())
        application->FindCommandStatus(command, enabled, usesMark, mark, name);
    else
        LSheet::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMReportSheet::FillFontPopup(LPopupButton& popup, const std::string& fontName)
{
    OMCMenu fonts(MenuID{0}, MenuAttributes{0});
    // The manager is a temporary, made for what it puts into the menu; the items are read from the
    // menu afterwards.
    OMFontMenuMgr(fonts.GetMenuRef(), false);
    std::vector<std::string> texts;
    for (MenuItemIndex item = 1; item <= fonts.CountItems(); ++item)
        texts.push_back(CutMenuText(OMCMenuItem(fonts, item).GetText()));
    popup.DeleteAllMenuItems();
    popup.AppendMenuItems(texts);
    // The position is found in the font menu but used in the pop-up, so both must hold the same
    // items in the same order, counted from 1.
    MenuItemIndex chosen = FindMenuItemByText(fonts.GetMenuRef(), CutMenuText(fontName));
    // A font that is not installed is drawn in the script family, so the pop-up names that one.
    if (chosen == 0)
        chosen = FindMenuItemByText(fonts.GetMenuRef(), std::string(Drawing::Font::kScriptFamily));
    popup.SetValue(chosen);
}

std::string OMReportSheet::GetPopupText(const LPopupButton& popup)
{
    return CutMenuText(popup.GetMenuItemText(popup.GetValue()));
}

void OMReportSheet::ShowFont()
{
    // Needs mPrefs, which the derived constructor must have filled by now.
    FillFontPopup(GetPane<LPopupButton>(kFontPopup), mPrefs->ElementPrefs().GetFontName());
}

void OMReportSheet::ApplyFont()
{
    const auto& popup = GetPane<LPopupButton>(kFontPopup);
    // At 0 no item is chosen, and the record's font is left alone instead of being set to an empty
    // name.
    if (popup.GetValue() != 0)
        mPrefs->ElementPrefs().SetFontName(GetPopupText(popup));
}

void OMReportSheet::EnableDefaultButton(bool enabled)
{
    auto& button = GetPane<LControlPane>(kDefaultButton);
    if (enabled)
        button.Enable();
    else
        button.Disable();
}

void OMReportSheet::Finish(std::int32_t result)
{
    mResult = result;
    mDone = true;
}
