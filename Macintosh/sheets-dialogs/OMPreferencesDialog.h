// The application's preferences: general settings (1501), autosave and backups (1502) and printing (1503). The
// panels keep what the user changed until OK, which writes every setting at once; Cancel leaves them all as they
// were, in memory and on disk.
#pragma once

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/streams/OBMemObject.h"
#include "platform/framework/LPane.h"
#include "platform/framework/StDialogHandler.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>

class LControlPane;
class LView;
class OBAutoSaveMgr;
class OMMultiPanelView;
class OMRecentOpenedMgr;

class OMPreferencesDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("PreF");
    static constexpr ResIDT kViewID = 1500;
    static constexpr ResIDT kGeneralPanel = 1501;
    static constexpr ResIDT kBackupPanel = 1502;
    static constexpr ResIDT kPrintPanel = 1503;
    static constexpr PaneIDT kPanelsID = FourCC("MPVW");
    static constexpr PaneIDT kTabsID = FourCC("TABS");

    static constexpr PaneIDT kUndoLevelsID = 1;
    static constexpr PaneIDT kFontMenuID = 2;
    static constexpr PaneIDT kHoldMenusID = FourCC("CMMC");
    static constexpr PaneIDT kNavigationKeysID = FourCC("SCRL");
    static constexpr PaneIDT kCapitaliseID = FourCC("CAPT");
    static constexpr PaneIDT kRecentFilesID = 4;
    static constexpr PaneIDT kNewDocumentID = 5;
    static constexpr PaneIDT kWorkspaceID = 6;

    static constexpr PaneIDT kAutoSaveID = 1;
    static constexpr PaneIDT kIntervalID = 2;
    static constexpr PaneIDT kAskFirstID = 3;
    static constexpr PaneIDT kBackupActiveID = 4;
    static constexpr PaneIDT kBackupMaximumID = 5;
    static constexpr PaneIDT kBackupFolderID = 6;
    static constexpr PaneIDT kChooseFolderID = 7;
    static constexpr MessageT kChooseFolderMessage = 1000;

    static constexpr PaneIDT kRunAssistantID = 0;
    static constexpr PaneIDT kAskAssistantID = 1;

    // Shown for a backup folder that has gone, once the panel has been shown.
    static constexpr const char* kFolderLostText = "BACKUP FOLDER COULD NOT BE FOUND - PLEASE CHOOSE A NEW ONE";

    // Either manager may be missing; its settings are then left out. Throws OBException when the dialog is missing
    // from the program's layouts.
    OMPreferencesDialog(OBAutoSaveMgr* autoSave, OMRecentOpenedMgr* recentFiles);
    ~OMPreferencesDialog();
    OMPreferencesDialog(const OMPreferencesDialog&) = delete;
    OMPreferencesDialog& operator=(const OMPreferencesDialog&) = delete;

    // Asks the user through the interaction service; true when the settings were changed with OK. When they cannot
    // be written the user is told why and the dialog is asked again, its panels as the user left them.
    bool Run();

private:
    void ListenToMessage(MessageT message, void* parameter);
    void LoadPanel(ResIDT panel);
    void LoadGeneralPanel();
    void LoadBackupPanel();
    void LoadPrintPanel();
    void StoreGeneralPanel();
    void StoreBackupPanel();
    void StorePrintPanel();
    // The folder's path, or the text saying it is missing.
    void ShowBackupFolder(const char* missingText);
    void ChooseBackupFolder();
    // False when the settings could not be written: everything is then as at opening and the user was told why.
    bool Apply();
    void TakeSnapshot();
    void Revert();
    void ApplyUndoLevels() const;
    LView* Panel(ResIDT panel) const;
    // Null while the panel has not been made.
    LControlPane* Control(ResIDT panel, PaneIDT id) const;
    void SetValue(ResIDT panel, PaneIDT id, std::int32_t value);
    // 0 for a control the panel lacks.
    std::int32_t GetValue(ResIDT panel, PaneIDT id) const;
    bool IsOn(ResIDT panel, PaneIDT id) const { return GetValue(panel, id) != 0; }

    OBAutoSaveMgr* mAutoSaveMgr;
    OMRecentOpenedMgr* mRecentFiles;
    StDialogHandler mHandler;
    OMMultiPanelView* mPanelView = nullptr;
    OBMemObject mSnapshot;
    OBDirectory mBackupFolder;
    // Only a folder chosen here is written back, so that the default folder stays the default.
    bool mBackupFolderChosen = false;
};

// The Preferences command: the dialog over the application's managers.
void ShowPreferencesDialog();
