// The paragraph numbers dialog of a script: adds or removes the numbers of one element's paragraphs (panel 1601),
// and edits where and in which font the numbers are shown (panel 1602). The display options go straight into the
// script's scene number manager and Cancel puts back the copy taken at opening; the numbers change only on OK.
#pragma once

#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "platform/framework/LPane.h"
#include "platform/framework/StDialogHandler.h"

#include <cstdint>
#include <string>

class LControlPane;
class LView;
class OMMultiPanelView;
class OMSPDocument;

class OMParagraphNumbersDialog {
public:
    static constexpr ResIDT kViewID = 1600;
    static constexpr ResIDT kNumberPanel = 1601;
    static constexpr ResIDT kOptionsPanel = 1602;
    static constexpr std::int32_t kMaximumPosition = 648;
    static constexpr PaneIDT kAddID = FourCC("ADDN");
    static constexpr PaneIDT kRemoveID = FourCC("REMV");
    static constexpr PaneIDT kElementID = FourCC("ELEM");
    static constexpr PaneIDT kFromSelectionID = 4;
    static constexpr PaneIDT kKeepNumbersID = 5;
    static constexpr PaneIDT kStartID = 6;
    static constexpr PaneIDT kNumberLabelID = FourCC("TEXT");
    static constexpr PaneIDT kShowLeftID = 1;
    static constexpr PaneIDT kShowRightID = 2;
    static constexpr PaneIDT kLeftPositionID = 4;
    static constexpr PaneIDT kRightPositionID = 6;
    static constexpr PaneIDT kFontTextID = FourCC("FTXT");
    static constexpr PaneIDT kFontButtonID = FourCC("FONT");
    static constexpr PaneIDT kTabsID = FourCC("TABS");
    static constexpr PaneIDT kPanelsID = FourCC("MPVW");

    // Numbers the document's script. Throws OBException when the dialog is missing from the program's layouts.
    explicit OMParagraphNumbersDialog(OMSPDocument& document);
    ~OMParagraphNumbersDialog();
    OMParagraphNumbersDialog(const OMParagraphNumbersDialog&) = delete;
    OMParagraphNumbersDialog& operator=(const OMParagraphNumbersDialog&) = delete;

    // Asks the user through the interaction service; true when the dialog ended with OK.
    bool Run();

private:
    void ListenToMessage(MessageT message, void* parameter);
    void LoadPanel(ResIDT panel);
    void ShowPanel(ResIDT panel);
    void StorePanel(ResIDT panel);
    void UpdateNumberControls(bool addPressed);
    void ChooseFont();
    void ShowFont();
    void Apply();
    // Null while the panel has not been made.
    LControlPane* Control(ResIDT panel, PaneIDT id) const;
    ResIDT ShownPanel() const;

    OMSPDocument& mDocument;
    OBSceneNumberMgr& mSceneNumbers;
    StDialogHandler mHandler;
    OMMultiPanelView* mPanelView = nullptr;
    LView* mNumberPanel = nullptr;
    LView* mOptionsPanel = nullptr;
    std::int32_t mElementIndex = 0;
    std::int32_t mFromSelection = 0;
    std::int32_t mKeepNumbers = 1;
    std::string mStartText = "1";
    OBSceneNumberMgr mSavedSceneNumbers;
};
