/*
 * Routes the messages of the panel view and the controls to the Lists or Options panel and closes
 * the sheet on OK or Cancel. A row's ID in the table is the index of its entry in the current
 * list, and most list operations rest on that. Deleting takes away only the row; ApplyDeletions
 * later removes the entries that have none, after which the table must be filled anew or the sheet
 * closed. The pointers to the Lists panel's controls are null until InitPanel has run for it.
 */
#include "Macintosh/sheets-dialogs/OMSmartTypeSheet.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBWaitCursor.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Core/Macintosh/controls/OMKeyUpperCaseAttachment.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "Macintosh/sheets-dialogs/SmartTypeTableHelper.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::int32_t kNewEntryString = 401;
constexpr std::int32_t kNoSeparatorString = 402;
constexpr UInt16 kListsIndex = 1;
constexpr UInt16 kOptionsIndex = 2;

// The Options panel's check boxes and the options they stand for.
const std::array<std::pair<PaneIDT, bool OBSmartTypePrefs::*>, 8> kOptionBoxes{{
    {FourCC("CHAR"), &OBSmartTypePrefs::mCharacterOn},
    {FourCC("SLUG"), &OBSmartTypePrefs::mSceneHeadingOn},
    {FourCC("TRNS"), &OBSmartTypePrefs::mTransitionOn},
    {12, &OBSmartTypePrefs::mGuessCharacters},
    {FourCC("TABK"), &OBSmartTypePrefs::mTabToCharacterExtension},
    {10, &OBSmartTypePrefs::mAlphabetize},
    {FourCC("APOS"), &OBSmartTypePrefs::mAutoPositionWindow},
    {9, &OBSmartTypePrefs::mUseSmartTypeWindow},
}};

// Looks in one panel only. A pane that is missing and one of another class both give null from the
// cast, and so the same exception; callers need not check.
template <class Pane> Pane& SmartTypePaneIn(LView& panel, PaneIDT paneID)
{
    auto* pane = dynamic_cast<Pane*>(panel.FindPaneByID(paneID));
    if (!pane)
        throw OBException("The SmartType sheet lacks a pane of panel " + std::to_string(panel.GetPaneID()), -1);
    return *pane;
}

} // namespace

OMSmartTypeSheet::OMSmartTypeSheet(OBSPDocument& document, LWindow& window)
    : LSheet(kViewID, window),
      OBSmartTypeDialog(*document.GetSPText()),
      mDocument(document),
      mUpperCase(std::make_unique<OMKeyUpperCaseAttachment>()),
      mTimeOfDaySeparator(document.GetSPText()->Data().Data().mTimeOfDaySeparator),
      mSceneIntroSeparator(document.GetSPText()->Data().Data().mSceneIntroSeparator)
{
    // The order matters: the handlers of panel messages go through mPanels, and the sheet must be
    // listening before the messages start.
    mPanels = &GetPane<OMMultiPanelView>(kPanelsID);
    mPanels->AddListener(this);
    mPanels->StartPanelMessages();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMSmartTypeSheet::~OMSmartTypeSheet()
{
    // The name field goes with the panes, after the filter it may hold.
    if (mFilterInstalled)
        mNameField->RemoveAttachment(*mUpperCase);
}

void OMSmartTypeSheet::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                         std::string& name)
{
    if (LApplication* application = LApplication::GetCurrent())
        application->FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMSmartTypeSheet::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case OMMultiPanelView::msg_PanelInitialised: InitPanel(*static_cast<ResIDT*>(parameter)); return;
    case OMMultiPanelView::msg_PanelShown: ShowOptions(*static_cast<ResIDT*>(parameter)); return;
    case OMMultiPanelView::msg_PanelHidden: SaveOptions(*static_cast<ResIDT*>(parameter)); return;
    case OMMultiPanelView::msg_PanelActivated: return;
    case msg_OK: Accept(); return;
    case msg_Cancel: Cancel(); return;
    // The tab's number serves directly as the panel's index: 1 for Lists, 2 for Options.
    case kTabsID: mPanels->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter))); break;
    default:
        if (CurrentPanel() == kListsPanel)
            ListenAsListsPanel(message);
        break;
    }
    // Reached after a tab change or a control's message, and asks again which panel is current,
    // since the tab may just have changed it.
    if (CurrentPanel() == kListsPanel)
        UpdateDeleteButton();
}

bool OMSmartTypeSheet::ListenAsListsPanel(MessageT message)
{
    switch (message) {
    case kSeparatorID: SeparatorChanged(); return true;
    case kNameID: RenameEntry(); return true;
    case kListPopupID: ChooseList(); return true;
    case kNewID: NewEntry(); return true;
    case msg_Selection: UpdateFields(); return true;
    case kDeleteID: DeleteEntry(); return true;
    case msg_Sort: SortList(); return true;
    case msg_Rebuild: RebuildList(); return true;
    default: return false;
    }
}

ResIDT OMSmartTypeSheet::CurrentPanel() const
{
    return mPanels->GetPanelResID(mPanels->GetCurrentIndex());
}

LView* OMSmartTypeSheet::OptionsPanel() const
{
    return mPanels->GetPanel(kOptionsIndex);
}

void OMSmartTypeSheet::InitPanel(ResIDT panel)
{
    if (panel == kOptionsPanel) {
        // Made the first time it is shown, which tells of no showing.
        ShowOptions(panel);
        return;
    }
    if (panel != kListsPanel)
        return;
    LView& lists = *mPanels->GetPanel(kListsIndex);
    mTable = &SmartTypePaneIn<OMDataIDTable>(lists, kTableID);
    mTable->AddListener(this);
    mTable->AdoptHelper(std::make_unique<SmartTypeTableHelper>(*this));
    // The table's own delete sends the same message as the Delete button, so both end in
    // DeleteEntry.
    mTable->SetDeleteMessage(kDeleteID);
    mNameField = &SmartTypePaneIn<LEditText>(lists, kNameID);
    mSeparatorGroup = &SmartTypePaneIn<LView>(lists, kSeparatorGroupID);
    mSeparatorField = &SmartTypePaneIn<LEditText>(lists, kSeparatorID);
    mListPopup = &SmartTypePaneIn<LPopupButton>(lists, kListPopupID);
    // Makes the first list current. The table is still empty here, which is why mListChosen must
    // still be false: ApplyDeletions would take every entry for deleted.
    ChooseList();
    LCommander::SwitchTarget(mTable);
    UpdateDeleteButton();
    {
        const StStopBroadcasting quiet(*mListPopup);
        mListPopup->SetValue(GetCurrentKind());
    }
    // Listening starts only now, so that setting up the menu does not choose a list a second time.
    mListPopup->AddListener(this);
}

void OMSmartTypeSheet::ShowOptions(ResIDT panel)
{
    LView* options = OptionsPanel();
    if (panel != kOptionsPanel || !options)
        return;
    // Setting the boxes must not come back as if the user had clicked them.
    const StStopListening deaf(*this);
    const OBSmartTypePrefs& prefs = OBSmartTypeMgr::Prefs();
    for (const auto& [paneID, option] : kOptionBoxes)
        SmartTypePaneIn<LControlPane>(*options, paneID).SetValue(prefs.*option ? 1 : 0);
    SmartTypePaneIn<LColorSwatch>(*options, kColorID).SetSwatchColor(prefs.mColor);
}

// Does nothing for another panel, so Accept can pass whichever is current: if that is Lists, the
// options were already saved when their panel was hidden.
void OMSmartTypeSheet::SaveOptions(ResIDT panel)
{
    LView* options = OptionsPanel();
    if (panel != kOptionsPanel || !options)
        return;
    OBSmartTypePrefs& prefs = OBSmartTypeMgr::Prefs();
    for (const auto& [paneID, option] : kOptionBoxes)
        prefs.*option = SmartTypePaneIn<LControlPane>(*options, paneID).GetValue() != 0;
    prefs.mColor = SmartTypePaneIn<LColorSwatch>(*options, kColorID).GetSwatchColor();
    OBSmartTypeMgr::Get().SavePreferences();
}

void OMSmartTypeSheet::ChooseList()
{
    // Must come before the kind changes, or the old list's rows would be compared with the new
    // list's entries.
    if (mListChosen)
        ApplyDeletions();
    SetCurrentKind(mListPopup->GetValue());
    mListChosen = true;
    ReloadTable();
    UpdateFields();
}

// Restores the match of row IDs and indices: three entries give IDs 0, 1 and 2. The selection is
// made quietly, so callers follow with UpdateFields to show it.
void OMSmartTypeSheet::ReloadTable()
{
    const std::size_t count = GetListCount();
    OMFillIDTable(*mTable, count);
    if (count > 0)
        OMSelectIDQuietly(*mTable, 0);
}

void OMSmartTypeSheet::UpdateFields()
{
    const StStopListening deaf(*this);
    if (CurrentPanel() == kListsPanel && HasListsPanel()) {
        std::string name;
        // Without a selected entry the name field is emptied. In an all-caps list only this copy
        // is put in capitals, not the entry.
        if (const OBNameObject* entry = EntryAt(mTable->GetSelectedID())) {
            name = entry->GetName();
            if (IsCurrentListAllCaps())
                OBStringUtil::MakeUpper(name.begin(), name.end());
        }
        mNameField->SetDescriptor(name);
        UpdateNameFilter();
        const std::int32_t kind = GetCurrentKind();
        const bool hasSeparator = kind == OBSmartTypeLists::kSceneIntros || kind == OBSmartTypeLists::kTimesOfDay;
        if (hasSeparator) {
            mSeparatorGroup->Show();
            mSeparatorField->SetDescriptor(kind == OBSmartTypeLists::kSceneIntros ? mSceneIntroSeparator
                                                                                   : mTimeOfDaySeparator);
        } else {
            mSeparatorGroup->Hide();
        }
    }
    if (HasListsPanel())
        UpdateDeleteButton();
}

void OMSmartTypeSheet::UpdateNameFilter()
{
    const bool wanted = IsCurrentListAllCaps();
    // The filter is added or removed only on a change, so it is never attached twice nor removed
    // when absent. The destructor relies on the same flag.
    if (wanted == mFilterInstalled)
        return;
    if (wanted)
        mNameField->AddAttachment(*mUpperCase);
    else
        mNameField->RemoveAttachment(*mUpperCase);
    mFilterInstalled = wanted;
}

void OMSmartTypeSheet::UpdateDeleteButton()
{
    if (!HasListsPanel())
        return;
    if (LPane* button = mPanels->GetPanel(kListsIndex)->FindPaneByID(kDeleteID))
        OMEnableWhen(*button, mTable->GetSelectedID() >= 0);
}

void OMSmartTypeSheet::NewEntry()
{
    AppendToCurrentList(OBOmbrelString(kNewEntryString));
    // The new entry is last in the list, whatever rows are gone: with four entries and row 1
    // deleted, the rows are 0, 2 and 3 and the new one gets ID 4, its true index.
    const auto added = static_cast<SInt32>(GetListCount()) - 1;
    {
        const StStopBroadcasting quiet(*mTable);
        mTable->AppendID(added);
    }
    OMSelectIDQuietly(*mTable, added);
    UpdateFields();
    LCommander::SwitchTarget(mNameField);
    // With the whole name selected, typing replaces the placeholder.
    mNameField->SelectAll();
}

void OMSmartTypeSheet::RenameEntry()
{
    const SInt32 selected = mTable->GetSelectedID();
    OBNameObject* entry = EntryAt(selected);
    if (!entry)
        return;
    const std::string name = mNameField->GetDescriptor();
    if (name == entry->GetName())
        return;
    // Changes the list's own entry, so only its row needs redrawing; the order stays until the
    // list is sorted.
    entry->SetName(name);
    mTable->RefreshID(selected);
}

void OMSmartTypeSheet::DeleteEntry()
{
    const SInt32 selected = mTable->GetSelectedID();
    if (selected < 0)
        return;
    {
        const StStopBroadcasting quiet(*mTable);
        // The entry stays in the list so that the other rows keep their indices: after row 1 of
        // four goes, ID 2 still finds the third entry.
        mTable->RemoveID(selected);
        mTable->Refresh();
    }
    UpdateFields();
}

// Leaves the row IDs out of step with the list. With rows 0, 2 and 3 of four entries, entry 1 goes
// and three remain; a second run on the same table would find no row 1 and remove another entry.
// SortList and ChooseList therefore reload the table, and Accept closes the sheet.
void OMSmartTypeSheet::ApplyDeletions()
{
    if (!HasListsPanel())
        return;
    // From the last, so that the indices still to be looked at stay those of their rows.
    for (auto index = static_cast<SInt32>(GetListCount()) - 1; index >= 0; --index)
        if (mTable->FindCellForID(index).IsNull())
            RemoveFromCurrentList(index);
}

void OMSmartTypeSheet::SeparatorChanged()
{
    // Kept in the sheet's own copies, which Accept writes to the script; Cancel has nothing to
    // undo for them.
    const std::string separator = mSeparatorField->GetDescriptor();
    switch (GetCurrentKind()) {
    case OBSmartTypeLists::kSceneIntros: mSceneIntroSeparator = separator; break;
    case OBSmartTypeLists::kTimesOfDay: mTimeOfDaySeparator = separator; break;
    default: OBShowAlert(OBOmbrelString(kNoSeparatorString), {}, 0, OBDialogTypeNote); break;
    }
}

void OMSmartTypeSheet::SortList()
{
    const OBWaitCursor wait;
    // Sorting moves the entries, after which a missing row would no longer point at the deleted
    // one.
    ApplyDeletions();
    SortCurrentList();
    ReloadTable();
    UpdateFields();
}

void OMSmartTypeSheet::RebuildList()
{
    // Deleted rows are not applied first: the reload gives a row to each entry the rebuilt list
    // holds.
    RebuildCurrentList();
    ReloadTable();
    UpdateFields();
}

void OMSmartTypeSheet::Accept()
{
    // If the Lists panel was never made, no list is current and there are no rows to compare.
    if (mListChosen)
        ApplyDeletions();
    SaveOptions(CurrentPanel());
    TidyLists();
    OBSPTextData::Stored& stored = mDocument.GetSPText()->Data().Data();
    // Compared before the stored values are overwritten below; afterwards they would always be
    // equal.
    const bool separatorsChanged =
        stored.mTimeOfDaySeparator != mTimeOfDaySeparator || stored.mSceneIntroSeparator != mSceneIntroSeparator;
    stored.mTimeOfDaySeparator = mTimeOfDaySeparator;
    stored.mSceneIntroSeparator = mSceneIntroSeparator;
    // The lists were edited in place; nothing else would ask for them to be saved.
    if (separatorsChanged || ListsChanged())
        mDocument.SetModified(true);
    mShown.reset();
}

void OMSmartTypeSheet::Cancel()
{
    RestoreLists();
    // Ends the showing, and IsOpen turns false; the sheet object itself remains for its owner to
    // destroy.
    mShown.reset();
}
