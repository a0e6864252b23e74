/*
 * Edits application-wide settings and treats OK as a single transaction. Panels are filled from
 * the managers when they are made and read back in Apply, which skips those never made, saves the
 * result and then passes the undo limit to the open documents. The snapshot taken in the
 * constructor lets Revert restore the preferences, autosave and recent file objects, both on
 * Cancel and after a failed save. A failed save returns to the same dialog, so the user can change
 * something and try again.
 */
#include "Macintosh/sheets-dialogs/OMPreferencesDialog.h"

#include "Common/reports/OBPrintOptions.h"
#include "Core/Common/base/OBApp.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/documents/OBBackupMgr.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/prefs/StPreferenceChanges.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using PreferenceTable = std::array<std::int32_t, 6>;

// The order must match the items of the popups in the layout, since only positions are exchanged:
// an undo level of 5 is item 4, and item 4 is stored as 5. A level of 7 shows item 0, and storing
// item 0 leaves the 7 in place.
constexpr PreferenceTable kUndoLevelChoices = {0, 1, 3, 5, 10, 20};
constexpr PreferenceTable kRecentFileChoices = {1, 5, 10, 15, 30, 60};
constexpr PreferenceTable kIntervalChoices = {3, 5, 10, 15, 30, 60};

// The popup item showing the value, from 1; 0 when the table lacks it.
std::int32_t ItemShowing(const PreferenceTable& table, std::int64_t value)
{
    const auto found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? 0 : static_cast<std::int32_t>(found - table.begin()) + 1;
}

// Nothing for a popup that shows no item, so that a value from outside the table is kept.
std::optional<std::int32_t> ValueOfItem(const PreferenceTable& table, std::int32_t item)
{
    if (item < 1 || item > static_cast<std::int32_t>(table.size()))
        return std::nullopt;
    return table[static_cast<std::size_t>(item - 1)];
}

} // namespace

OMPreferencesDialog::OMPreferencesDialog(OBAutoSaveMgr* autoSave, OMRecentOpenedMgr* recentFiles)
    : mAutoSaveMgr(autoSave),
      mRecentFiles(recentFiles),
      mHandler(kViewID, LApplication::GetCurrent()),
      mBackupFolder(OBDirectorySpec())
{
    // Taken before panel messages start, so the snapshot holds the settings as they were at
    // opening.
    TakeSnapshot();
    mHandler.SetMessageHandler([this](MessageT message, void* parameter) { ListenToMessage(message, parameter); });
    mPanelView = &OMMultiPanelView::HeardBy(mHandler, kPanelsID, "preferences dialog");
    mPanelView->StartPanelMessages();
}

OMPreferencesDialog::~OMPreferencesDialog() = default;

bool OMPreferencesDialog::Run()
{
    // Apply reverts the settings itself when it fails but leaves the controls alone, so asking
    // again shows the user's choices. Only Cancel leaves the loop without success.
    while (mHandler.Ask()) {
        if (Apply())
            return true;
    }
    Revert();
    return false;
}

void OMPreferencesDialog::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case OMMultiPanelView::msg_PanelInitialised: LoadPanel(*static_cast<ResIDT*>(parameter)); break;
    case OMMultiPanelView::msg_PanelShown:
        // The folder can vanish while another panel is in view, so it is checked again whenever
        // this panel is shown, now with the text for a lost folder.
        if (*static_cast<ResIDT*>(parameter) == kBackupPanel)
            ShowBackupFolder(kFolderLostText);
        break;
    case kTabsID:
        if (parameter)
            mPanelView->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter)));
        break;
    case kChooseFolderMessage: ChooseBackupFolder(); break;
    default: break;
    }
}

LView* OMPreferencesDialog::Panel(ResIDT panel) const
{
    for (UInt16 index = 1; index <= mPanelView->GetPanelCount(); ++index)
        if (mPanelView->GetPanelResID(index) == panel)
            return mPanelView->GetPanel(index);
    return nullptr;
}

LControlPane* OMPreferencesDialog::Control(ResIDT panel, PaneIDT id) const
{
    LView* view = Panel(panel);
    return view ? dynamic_cast<LControlPane*>(view->FindPaneByID(id)) : nullptr;
}

void OMPreferencesDialog::SetValue(ResIDT panel, PaneIDT id, std::int32_t value)
{
    if (LControlPane* control = Control(panel, id))
        control->SetValue(value);
}

std::int32_t OMPreferencesDialog::GetValue(ResIDT panel, PaneIDT id) const
{
    const LControlPane* control = Control(panel, id);
    // Zero also reads as an unchecked box, which is why the Store methods first make sure their
    // panel exists.
    return control ? control->GetValue() : 0;
}

void OMPreferencesDialog::LoadPanel(ResIDT panel)
{
    LView* view = Panel(panel);
    if (!view)
        return;
    // Linking lets the controls' messages reach ListenToMessage; listening is stopped right after
    // it, so that filling the panel is not taken for the user's clicks.
    mHandler.LinkBroadcasters(*view, panel);
    const StStopListening quiet(mHandler);
    switch (panel) {
    case kGeneralPanel: LoadGeneralPanel(); break;
    case kBackupPanel: LoadBackupPanel(); break;
    case kPrintPanel: LoadPrintPanel(); break;
    default: break;
    }
}

void OMPreferencesDialog::LoadGeneralPanel()
{
    const OBAppPrefs& prefs = OBAppPrefs::Instance();
    SetValue(kGeneralPanel, kUndoLevelsID, ItemShowing(kUndoLevelChoices, prefs.GetUndoLevels()));
    SetValue(kGeneralPanel, kFontMenuID, prefs.mWysiwygFontMenu);
    SetValue(kGeneralPanel, kHoldMenusID, prefs.mPressAndHoldMenus);
    SetValue(kGeneralPanel, kNavigationKeysID, OBAppPrefs::GetBoolPref());
    SetValue(kGeneralPanel, kCapitaliseID, prefs.mCaptSetting);
    if (mRecentFiles)
        SetValue(kGeneralPanel, kRecentFilesID, ItemShowing(kRecentFileChoices, mRecentFiles->GetMaxCount()));
    else if (LControlPane* recent = Control(kGeneralPanel, kRecentFilesID))
        recent->Disable();
    // The two controls are set as opposites, so StoreGeneralPanel needs to read back just the
    // workspace one.
    const bool reopen = OBAppPrefs::GetWorkspace();
    SetValue(kGeneralPanel, kWorkspaceID, reopen);
    SetValue(kGeneralPanel, kNewDocumentID, !reopen);
}

void OMPreferencesDialog::LoadBackupPanel()
{
    if (mAutoSaveMgr) {
        SetValue(kBackupPanel, kAutoSaveID, mAutoSaveMgr->IsEnabled());
        SetValue(kBackupPanel, kAskFirstID, mAutoSaveMgr->GetAskFirst());
        SetValue(kBackupPanel, kIntervalID, ItemShowing(kIntervalChoices, mAutoSaveMgr->GetInterval()));
    } else {
        for (const PaneIDT id : {kAutoSaveID, kAskFirstID, kIntervalID})
            if (LControlPane* control = Control(kBackupPanel, id))
                control->Disable();
    }
    SetValue(kBackupPanel, kBackupActiveID, OBBackupMgr::IsActive());
    SetValue(kBackupPanel, kBackupMaximumID, OBBackupMgr::GetMaximumFiles());
    mBackupFolder = OBBackupMgr::GetDirectory();
    // A null text selects the general message for having no folder, as the panel is only being
    // filled; the warning about a lost folder can follow when the panel is shown.
    ShowBackupFolder(nullptr);
}

void OMPreferencesDialog::LoadPrintPanel()
{
    SetValue(kPrintPanel, kRunAssistantID, OBPrintOptions::GetRunFormatAssistant());
    SetValue(kPrintPanel, kAskAssistantID, OBPrintOptions::GetRunFormatAssistantAsk());
}

void OMPreferencesDialog::ShowBackupFolder(const char* missingText)
{
    LControlPane* text = Control(kBackupPanel, kBackupFolderID);
    if (!text)
        return;
    if (mBackupFolder.GetDirectorySpec().Exists())
        text->SetDescriptor(mBackupFolder.GetPath());
    else
        text->SetDescriptor(missingText ? std::string(missingText) : OBGetXMLString("kNoBackupFolder"));
}

void OMPreferencesDialog::ChooseBackupFolder()
{
    // Cancelling, or choosing a folder that does not exist, leaves the previous folder and the
    // flag as they were. The backup manager learns of a new folder only in StoreBackupPanel, after
    // OK.
    OMNavFileChooser chooser(OBGetXMLString("kChooseBackupFolderPrompt"));
    if (!chooser.ChooseFolder(mBackupFolder.GetDirectorySpec()))
        return;
    const OBDirectorySpec chosen = chooser.GetChosenFolder();
    if (!chosen.Exists())
        return;
    mBackupFolder = OBDirectory(chosen);
    mBackupFolderChosen = true;
    ShowBackupFolder(kFolderLostText);
}

void OMPreferencesDialog::StoreGeneralPanel()
{
    // A panel that was never made has no controls, and reading them as 0 would switch off settings
    // the user never saw.
    if (!Panel(kGeneralPanel))
        return;
    OBAppPrefs& prefs = OBAppPrefs::Instance();
    if (const auto levels = ValueOfItem(kUndoLevelChoices, GetValue(kGeneralPanel, kUndoLevelsID)))
        prefs.SetUndoLevels(static_cast<std::uint32_t>(*levels));
    prefs.mWysiwygFontMenu = IsOn(kGeneralPanel, kFontMenuID);
    prefs.mPressAndHoldMenus = IsOn(kGeneralPanel, kHoldMenusID);
    prefs.mCaptSetting = IsOn(kGeneralPanel, kCapitaliseID);
    OBAppPrefs::SetNavigationKeysMimicWord(IsOn(kGeneralPanel, kNavigationKeysID));
    if (const auto count = ValueOfItem(kRecentFileChoices, GetValue(kGeneralPanel, kRecentFilesID)); count && mRecentFiles)
        mRecentFiles->SetMaxCount(static_cast<std::uint32_t>(*count));
    OBAppPrefs::SetWorkspace(GetValue(kGeneralPanel, kWorkspaceID) == 1);
}

void OMPreferencesDialog::StoreBackupPanel()
{
    if (!Panel(kBackupPanel))
        return;
    if (mAutoSaveMgr) {
        mAutoSaveMgr->SetEnabled(IsOn(kBackupPanel, kAutoSaveID));
        mAutoSaveMgr->SetAskFirst(IsOn(kBackupPanel, kAskFirstID));
        if (const auto minutes = ValueOfItem(kIntervalChoices, GetValue(kBackupPanel, kIntervalID)))
            mAutoSaveMgr->SetInterval(*minutes);
    }
    OBBackupMgr::SetActive(IsOn(kBackupPanel, kBackupActiveID));
    // The newest copy is always kept, so fewer than one cannot be meant.
    OBBackupMgr::SetMaximumFiles(std::max(1, GetValue(kBackupPanel, kBackupMaximumID)));
    if (mBackupFolderChosen)
        OBBackupMgr::SetDirectory(mBackupFolder);
}

void OMPreferencesDialog::StorePrintPanel()
{
    if (!Panel(kPrintPanel))
        return;
    OBPrintOptions::SetRunFormatAssistant(IsOn(kPrintPanel, kRunAssistantID));
    OBPrintOptions::SetRunFormatAssistantAsk(IsOn(kPrintPanel, kAskAssistantID));
}

bool OMPreferencesDialog::Apply()
{
    try {
        // The Store methods change the objects in memory and the writes follow, so Commit must
        // come last, once all of them have succeeded. On an exception this object is destroyed
        // uncommitted before the handler below runs.
        StPreferenceChanges changes;
        StoreGeneralPanel();
        StoreBackupPanel();
        StorePrintPanel();
        OBAppPrefs::Instance().Save();
        if (mAutoSaveMgr)
            OBPrefsDataStore::Get().Write(*mAutoSaveMgr, OBAutoSaveMgr::kPreferenceKey);
        changes.Commit();
    } catch (const OBException& error) {
        // Reverting comes before the alert, so the objects in the snapshot are back to their
        // opening state while the user reads why.
        Revert();
        OBShowAlert(OBGetXMLString("kPreferencesNotSaved"), error.GetMessage(), 0, OBDialogTypeStop);
        return false;
    }
    // Open documents take the new limit only after the save has succeeded, so a failed save leaves
    // their limits untouched.
    ApplyUndoLevels();
    return true;
}

void OMPreferencesDialog::ApplyUndoLevels() const
{
    const std::uint32_t levels = OBAppPrefs::Instance().GetUndoLevels();
    for (OBDocument* document : OBDocument::GetDocumentList())
        document->SetLimit(levels);
}

void OMPreferencesDialog::TakeSnapshot()
{
    OBOStream stream(mSnapshot);
    // The order and the conditions must be the same in Revert, because the stream is read back in
    // sequence. The manager pointers do not change after construction, so both sides agree on what
    // is there.
    if (mAutoSaveMgr)
        stream.WriteObject(*mAutoSaveMgr);
    stream.WriteObject(OBAppPrefs::Instance());
    if (mRecentFiles)
        stream.WriteObject(*mRecentFiles);
}

void OMPreferencesDialog::Revert()
{
    // Going back to the start lets one snapshot be read more than once, as happens when saving
    // fails and the user then cancels.
    mSnapshot.SetPosition(0);
    OBIStream stream(mSnapshot);
    if (mAutoSaveMgr)
        stream.ReadObject(*mAutoSaveMgr);
    stream.ReadObject(OBAppPrefs::Instance());
    if (mRecentFiles)
        stream.ReadObject(*mRecentFiles);
}

void ShowPreferencesDialog()
{
    const OBApp* application = OBApp::GetInstance();
    // With no application object the autosave controls are disabled. The result of Run is not
    // needed, since the dialog has by then applied or reverted the settings itself.
    OMPreferencesDialog dialog(application ? application->GetAutoSaveMgr() : nullptr, OMRecentOpenedMgr::Get());
    dialog.Run();
}
