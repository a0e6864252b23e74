// The tagging program's application object: its start-up and quit, the program-wide state every window
// reads (the open document, the preferences, the current selection, the autosave timer, the answers of the
// modal dialogs), the menu bar and its commands, and the small conversions the program shares.
#pragma once

#include "platform/rbframework/RBApplication.h"
#include "tagging/files/FileProgress.h"
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/DocumentObserver.h"
#include "tagging/model/TagFileType.h"
#include "tagging/shell/AutoSaveTimer.h"
#include "tagging/shell/AutosaveHold.h"
#include "tagging/shell/DebugClass.h"
#include "tagging/shell/Menu.h"
#include "tagging/shell/PreferenceClass.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Document;
class EditField;
class MainWindowCommands;
class OBXFileIO;
class ScheduleExporter;
class StaticText;
class TagFileIO;

class App : public RBApplication, private DocumentObserver {
public:
    static constexpr std::int32_t kMainWindowMinWidth = 1000;
    static constexpr std::int32_t kMainWindowMinHeight = 650;

    // The information file shipped beside the program and the user's preferences folder.
    App();
    App(FolderItem infoFile, FolderItem preferencesFolder);
    ~App() override;

    // Info.json of the program's resources.
    static FolderItem ShippedInfoFile();
    // The application object of the running program. Throws RuntimeException before one is made.
    static App& Current();

    // The main window's accessor, which makes the window, and raises its Open, on first use.
    void SetMainWindow(std::function<MainWindowCommands&()> accessor) { mMainWindow = std::move(accessor); }
    // Throws RuntimeException while none is set.
    MainWindowCommands& MainWindow() const;
    // Shows the preferences window modally; until one is set the Preferences command only applies them.
    void SetPreferencesWindow(std::function<void()> show) { mShowPreferences = std::move(show); }
    // The diagnostic mode, which Init then turns on: the log, the message and selection windows, test mode.
    void SetDiagnostics(bool on) { mDiagnostics = on; }

    // The start-up: Init, then the main window.
    void Event_Open();
    void Event_OpenDocument(const FolderItem& item);
    // True keeps the program running: the user cancelled, or the save they asked for failed.
    bool Event_CancelClose();
    // Writes the preferences; a failure goes to the error stream, as no window is left to show it.
    void Event_Close();
    // Shows the error; true, so the program goes on, unless it came while the program started.
    bool Event_UnhandledException(const RuntimeException& error);
    void Event_EnableMenuItems() { mMenu.ApplyTags(); }

    // The menu commands; each answers whether it handled the command.
    bool _FileExportToZAZ_Action();
    bool _AppleAbout_Action();
    bool _FileQuit_Action() { return false; }
    bool _FileClose_Action();
    bool _FileSaveAs_Action();
    bool _PreferenceMenu_Action();
    bool _PrintSceneReport_Action();
    bool _PrintElementReport_Action();
    void ShowReportsDialog(std::int32_t report);
    bool _FileOpenOBX_Action();
    bool _FileSaveOBX_Action();
    bool _FileImportTagFile_Action();

    void Init();
    // Saves the open script through the main window when it is modified. A failure has been shown by the
    // save; the timer then holds off until the script is saved some other way, so it is shown once.
    void AutoSave();
    // Asks a page setup and holds it for the reports when the user accepts; true then.
    bool DoPageSetup();

    // The preferences anew: defaults, then the file's, when there is one to read.
    void ReadPreferences();
    // Replaces the file whole or not at all; the reason when it could not be written.
    [[nodiscard]] std::optional<std::string> WritePreferences() const;
    FolderItem PreferencesFile() const;

    // The menu state with no document (true) or with one.
    void EnableMenus(bool noDocument);
    void SetSaveMenu(bool dirty);
    // Records a new selection; the script view, the selection's observer, collapses the field it left.
    void SetCurrentSelection(std::int32_t field, std::int32_t paragraph, std::int32_t start, std::int32_t length,
                             std::string_view text);

    // In the diagnostic mode, the text as a line of the message window; nothing otherwise.
    void DebugMessage(const std::string& text);
    void DebugMethod() {}
    void debugObjects(std::int32_t /*count*/) {}

    static std::int32_t BoolToInt(bool value) { return value ? 1 : 0; }
    static bool IntToBool(std::int32_t value) { return value != 0; }
    // The colour and style of the category with the ID (the first category when none has it); the control
    // stays as it was when the document has no category.
    void SetTextStyle(StaticText& control, std::int32_t categoryID) const;
    void SetTextStyle(EditField& control, std::int32_t categoryID) const;
    // A scene's length, as "1 3/8", "3/8" or "2", in eighths of a page.
    static std::int32_t ConvertPageCount(std::string_view pages);
    static std::string PurgeSmartQuotes(std::string_view text) { return std::string(text); }
    static std::string FilterTextForXML(std::string_view text);
    static void SplitSceneText(std::string_view heading, std::string& intExt, std::string& location,
                               std::string& dayNight);

    Document& Doc() const { return *mDoc; }
    // The new document replaces the open one; its modified flag drives the Save item from then on.
    void SetDoc(std::unique_ptr<Document> document);
    PreferenceClass& Prefs() { return mPrefs; }
    CurrentSelectionData& CurrentSelection() { return *mCurrentSelection; }
    AutoSaveTimer& AutosaveTimer() { return *mAutosaveTimer; }
    Menu& GetMenu() { return mMenu; }
    // Shows the progress of the program's long operations in the progress window.
    FileProgress& Progress() { return *mProgress; }

    std::unique_ptr<TagFileIO> TagFile;
    std::unique_ptr<ScheduleExporter> SE;
    std::unique_ptr<OBXFileIO> OBXFile;
    // Made by Init; null once the program has closed.
    std::unique_ptr<DebugClass> Debugger;
    bool AutoQuit = false;
    bool TestMode = false;
    bool ExitProgram = false;
    bool AddElementConfirmed = false;
    bool AbortElementSearch = false;
    bool QuendarDebug = false;
    std::int32_t MainWindowMinWidth = 0;
    std::int32_t MainWindowMinHeight = 0;
    ::TagFileType TagFileType = ::TagFileType::TG2;
    std::int32_t ClearElementType = 0;

protected:
    void Open() override { Event_Open(); }
    void OpenDocument(const FolderItem& item) override { Event_OpenDocument(item); }
    bool CancelClose() override { return Event_CancelClose(); }
    void Close() override { Event_Close(); }
    bool UnhandledException(const RuntimeException& error) override { return Event_UnhandledException(error); }

private:
    void DocumentDirtyDidChange(bool dirty) override;
    void ElementSceneIndexesAsked() override;
    void NegativeParagraphIDGiven(std::int32_t id) override;
    void BindMenuHandlers();
    void StartDiagnostics();

    FolderItem mPreferencesFolder;
    Menu mMenu;
    std::unique_ptr<FileProgress> mProgress;
    PreferenceClass mPrefs{kMainWindowMinWidth, kMainWindowMinHeight};
    std::unique_ptr<CurrentSelectionData> mCurrentSelection = std::make_unique<CurrentSelectionData>();
    std::unique_ptr<AutoSaveTimer> mAutosaveTimer;
    // Held from a failed timed save until the script is no longer modified.
    std::optional<AutosaveHold> mFailedAutosaveHold;
    std::unique_ptr<Document> mDoc;
    std::function<MainWindowCommands&()> mMainWindow;
    std::function<void()> mShowPreferences;
    bool mStarted = false;
    bool mDiagnostics = false;
};
