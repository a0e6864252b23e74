// The find panel's window "Find": a floating window with a Find tab and a Go To tab whose controls follow the
// panel's values both ways. Every change the user makes goes to the values at once; every change of a value shows
// in its control. The buttons run the Find page's and the Go To page's actions. Its close box hides it; while it is
// in front, menu commands go through a palette's commander.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "carbon-wrappers/OMCWindow.h"

#include <map>
#include <string>
#include <vector>

class OMFindController;
class OMFindReplacePage;

class OMFindWindow : public OMCWindow {
public:
    // Control identifiers of the layout.
    enum : SInt32 {
        kTabsID = 1, kFindPaneID = 10, kFindFieldID, kReplaceFieldID, kMatchCaseID, kWholeWordsID, kBackwardsID,
        kElementsID, kFindButtonID, kReplaceButtonID, kReplaceAllButtonID, kResultID,
        kGoToPaneID = 30, kGoToTypeID, kPageFieldID = 33, kSceneFieldID, kParElementID, kParStartID, kGoToListID,
        kGoButtonID, kNextButtonID, kPreviousButtonID, kPagePaneID, kScenePaneID, kParagraphPaneID
    };
    static constexpr UInt32 kFind = FourCC("Find");
    static constexpr UInt32 kReplace = FourCC("Repl");
    static constexpr UInt32 kReplaceAll = FourCC("RplA");
    static constexpr UInt32 kGo = FourCC("Go  ");
    static constexpr UInt32 kNext = FourCC("Next");
    static constexpr UInt32 kPrevious = FourCC("Prev");
    // Return in a go-to field: Go while it can go, else Next.
    static constexpr UInt32 kDefault = FourCC("GoDf");
    static constexpr UInt32 kGoToRow = FourCC("GoRw");

    // Neither is owned. Throws OBException when the window is missing from the program's layouts.
    OMFindWindow(OMFindController& controller, OMFindReplacePage& findPage);
    ~OMFindWindow() override;

    void Show() override;
    void Close() override { Hide(); }
    void Activated() override;
    // The search text is shared with other programs once the panel stops taking the keys.
    void Deactivated() override;
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

    void FocusFindField();
    bool IsKey() const { return mKey; }

private:
    // The command a control sends when the user changes it.
    static UInt32 ChangeCommand(SInt32 id) { return FourCC("FC\0\0") + static_cast<UInt32>(id); }

    void Bind();
    void Observe(const std::string& key, void (OMFindWindow::*show)());
    void ControlChanged(SInt32 id);
    void ListRowChosen();
    // Each shows one value, or a group of values, in its controls.
    void ShowFindText();
    void ShowFindHistory();
    void ShowReplaceText();
    void ShowReplaceHistory();
    void ShowOptions();
    void ShowElements();
    void ShowResult();
    void ShowFindEnabling();
    void ShowTab();
    void ShowGoToTypes();
    void ShowGoToType();
    void ShowGoToFields();
    void ShowGoToList();
    void ShowGoEnabling();

    // Fills a pop-up, combo box, tab row or list only when its items change, so that a control is never refilled
    // from inside its own signal and a field keeps its caret.
    void SetItems(SInt32 id, const std::vector<std::string>& items);
    void SetText(SInt32 id, const std::string& text);
    std::string GetText(SInt32 id) const;
    void SetEnabled(SInt32 id, bool enabled);
    // The list key of the chosen kind; empty for the kinds that have no list.
    std::string ChosenList() const;

    OMFindController& mController;
    OMFindReplacePage& mFindPage;
    OMFloatingPaletteCommander mCommander;
    std::vector<int> mTokens;
    std::map<SInt32, std::vector<std::string>> mShownItems;
    bool mKey = false;
};
