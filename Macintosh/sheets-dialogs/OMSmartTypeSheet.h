// The SmartType sheet of a script window: the Lists panel edits the script's six lists and its two separators, the
// Options panel the program's SmartType options. List edits reach the script at once (a deleted row's entry when
// another list is chosen, before a sort and on OK); separators only on OK; Cancel puts the six lists back. Options
// are saved whenever the Options panel is left, and by OK while it shows.
#pragma once

#include "Common/dialogs/OBSmartTypeDialog.h"
#include "platform/framework/LSheet.h"

#include <memory>
#include <string>

class LEditText;
class LPopupButton;
class LView;
class OBSPDocument;
class OMDataIDTable;
class OMKeyUpperCaseAttachment;
class OMMultiPanelView;
class OMShownSheet;

class OMSmartTypeSheet : public LSheet, public OBSmartTypeDialog {
public:
    static constexpr ResIDT kViewID = 3100;
    static constexpr ResIDT kListsPanel = 3101;
    static constexpr ResIDT kOptionsPanel = 3102;
    static constexpr PaneIDT kPanelsID = FourCC("MPVW");
    static constexpr PaneIDT kTabsID = FourCC("TABS");
    static constexpr PaneIDT kListPopupID = FourCC("LPop");
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kNameID = FourCC("NAME");
    static constexpr PaneIDT kNewID = FourCC("NEWW");
    static constexpr PaneIDT kDeleteID = FourCC("DELE");
    static constexpr PaneIDT kSeparatorGroupID = FourCC("EXT?");
    static constexpr PaneIDT kSeparatorID = FourCC("EXT!");
    static constexpr PaneIDT kColorID = FourCC("COLR");
    static constexpr MessageT msg_Selection = FourCC("SLCT");
    static constexpr MessageT msg_Rebuild = 6;
    static constexpr MessageT msg_Sort = 7;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMSmartTypeSheet(OBSPDocument& document, LWindow& window);
    ~OMSmartTypeSheet() override;

    // Until OK or Cancel.
    bool IsOpen() const { return mShown != nullptr; }
    OMMultiPanelView& GetPanels() const { return *mPanels; }

    void ListenToMessage(MessageT message, void* parameter) override;
    // The application's answer, not that of the windows below the sheet.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    // The entry of the current list; null beyond its end.
    OBNameObject* EntryAt(SInt32 index) { return GetListItem(index); }

private:
    void InitPanel(ResIDT panel);
    void ShowOptions(ResIDT panel);
    void SaveOptions(ResIDT panel);
    // Handles a message of the Lists panel's controls; false for any other.
    bool ListenAsListsPanel(MessageT message);
    void ChooseList();
    void ReloadTable();
    void UpdateFields();
    void UpdateNameFilter();
    void UpdateDeleteButton();
    void NewEntry();
    void RenameEntry();
    void DeleteEntry();
    void ApplyDeletions();
    void SeparatorChanged();
    void SortList();
    void RebuildList();
    void Accept();
    void Cancel();
    ResIDT CurrentPanel() const;
    LView* OptionsPanel() const;
    bool HasListsPanel() const { return mTable != nullptr; }

    OBSPDocument& mDocument;
    std::unique_ptr<OMKeyUpperCaseAttachment> mUpperCase;
    bool mFilterInstalled = false;
    OMMultiPanelView* mPanels = nullptr;
    OMDataIDTable* mTable = nullptr;
    LPopupButton* mListPopup = nullptr;
    LEditText* mNameField = nullptr;
    LView* mSeparatorGroup = nullptr;
    LEditText* mSeparatorField = nullptr;
    std::string mTimeOfDaySeparator;
    std::string mSceneIntroSeparator;
    // No list is current until the Lists panel chooses one.
    bool mListChosen = false;
    std::unique_ptr<OMShownSheet> mShown;
};
