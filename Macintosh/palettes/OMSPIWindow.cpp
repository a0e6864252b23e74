#include "Macintosh/palettes/OMSPIWindow.h"

#include "Macintosh/palettes/OMSPIPaletteImp.h"
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCURL.h"
#include "platform/Controls.h"

#include <array>

namespace {

struct SceneColorItem {
    const char* name;
    const char* swatch;
};

// In the order of the scene colour indexes, after the item for no colour.
constexpr std::array<SceneColorItem, 7> kSceneColorItems{{{"Red", "red"},
                                                          {"Orange", "orange"},
                                                          {"Yellow", "yellow"},
                                                          {"Green", "lightgreen"},
                                                          {"Blue", "blue"},
                                                          {"Purple", "violet"},
                                                          {"Grey", "granite"}}};

std::string SwatchPath(const char* swatch)
{
    const OMCBundle bundle;
    const CFURLRef url = bundle.CopyResourceURL(swatch, "png", "");
    if (url == nullptr)
        return {};
    const OMCURL holder(url, false);
    return holder.GetPath();
}

} // namespace

OMSPIWindow::OMSPIWindow() : OBSPIWindow(std::make_unique<OMSPIPaletteImp>(*this))
{
    mWindow = &static_cast<OMSPIPaletteImp&>(GetImp());
    FillColorMenu();
}

void OMSPIWindow::FillColorMenu()
{
    std::vector<std::string> names{"None"};
    for (const SceneColorItem& item : kSceneColorItems)
        names.emplace_back(item.name);
    const ControlRef menu = Control(kColor).GetControlRef();
    SetPopupItems(menu, names);
    for (std::size_t item = 0; item < kSceneColorItems.size(); ++item) {
        const std::string path = SwatchPath(kSceneColorItems[item].swatch);
        if (!path.empty())
            SetPopupItemImage(menu, static_cast<UInt16>(item + 2), path);
    }
}

OMCControl OMSPIWindow::Control(Field field) const
{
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

void OMSPIWindow::CommitPaneEdits(OBScriptPaneInterface* pane)
{
    OBSPIWindow::CommitPaneEdits(pane);
    Refresh();
}
