// The preferences dialog as a user drives it: what each panel shows, Cancel changing nothing anywhere, OK writing
// every setting at once, a write that fails, the backup folder and the menus while the dialog is up.
#include "Macintosh/sheets-dialogs/OMPreferencesDialog.h"

#include "Common/reports/OBPrintOptions.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/documents/OBBackupMgr.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LView.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"
#include "tests/support/UndoableEdits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Step = ScriptedResponder::DialogStep;
using Preferences = OMPreferencesDialog;

// The settings as the program keeps them, in the test's own settings file.
class OMPreferencesDialogTest : public ScriptDocumentFixture {
protected:
    // Gives every test the same start: a fresh settings store, known values in the program's
    // record, and managers built on that store. The store is replaced before the managers are
    // made, because an OBAutoSaveMgr takes its settings from there when it is constructed.
    void SetUp() override
    {
        ScriptDocumentFixture::SetUp();
        // The old store goes first and the new one isn't kept in a variable, since it is reached
        // through Instance() from then on. Values held by the old store thus don't carry over into
        // this test.
        delete OBPrefsDataStore::Instance();
        new OBPreferenceDataStore;
        OBAppPrefs& prefs = OBAppPrefs::Instance();
        // The record is streamed into memory before the lines below change it. TearDown reads it
        // back from there.
        OBOStream(mSavedPrefs).WriteObject(prefs);
        // These values differ from those that ChangeEveryPanel sets, so a setting that was wrongly
        // written, or wrongly left alone, can be told from its start.
        prefs.SetUndoLevels(5);
        prefs.mWysiwygFontMenu = false;
        prefs.mPressAndHoldMenus = true;
        prefs.mCaptSetting = true;
        // The function that lists the open documents returns none, so the manager serves for its
        // settings and has nothing to save.
        mAutoSave = std::make_unique<OBAutoSaveMgr>([] { return std::vector<OBAutoSaveMgr::Document*>{}; });
        mRecentFiles = std::make_unique<OMRecentOpenedMgr>();
        mRecentFiles->SetMaxCount(15);
    }
    // Undoes SetUp in reverse: the managers go first, then the record gets its old values, and the
    // base fixture is taken down last.
    void TearDown() override
    {
        mRecentFiles.reset();
        mAutoSave.reset();
        // The one record of the program goes on to the tests after this one.
        mSavedPrefs.SetPosition(0);
        // Reading has to start at position 0, as the write in SetUp left the position behind the
        // record.
        OBIStream(mSavedPrefs).ReadObject(OBAppPrefs::Instance());
        ScriptDocumentFixture::TearDown();
    }

    // Builds a new dialog each time and lends it the two managers, which stay with the fixture.
    // True stands for OK and false for Cancel. The steps and the answers to questions must be
    // queued before the call, since Run comes back only when the dialog has ended.
    bool Ask()
    {
        Preferences dialog(mAutoSave.get(), mRecentFiles.get());
        return dialog.Run();
    }
    // The text is joined without a slash of its own, because Path() already ends with one.
    std::string SettingsPath() const { return mTemporary.Path() + "config/ombrel/preferences"; }
    std::string SettingsText() const { return TemporaryFolder::Read(SettingsPath()); }
    static bool Key(const std::string& key)
    {
        bool value = false;
        OBPreference().GetBool(key, value);
        return value;
    }
    // Panels share pane IDs, so a control is found inside its panel.
    static LControlPane& Control(const OBModalDialog& dialog, ResIDT panel, PaneIDT id)
    {
        // The panes hang below the real window, which only the StDialogHandler side of the dialog
        // gives out. From there the way goes to the panel and then to the control.
        const auto& handler = dynamic_cast<const StDialogHandler&>(dialog);
        auto* panels = dynamic_cast<LView*>(handler.GetDialog().FindPaneByID(Preferences::kPanelsID));
        auto* view = dynamic_cast<LView*>(panels->FindPaneByID(panel));
        return dynamic_cast<LControlPane&>(*view->FindPaneByID(id));
    }
    // Tabs count from 1: general, backup and printing. The value alone is not enough; the message
    // that follows makes the dialog change the panel.
    static Step ShowPanel(std::int32_t tab) { return Step().Value(Preferences::kTabsID, tab).Send(Preferences::kTabsID); }
    // The answer to a folder question carries both the choice and the path, here OK with a single
    // folder.
    static OBAnswer ChosenFolder(const std::string& path)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPaths = {path};
        return answer;
    }
    // Every control of the three panels moved away from the values SetUp gives.
    static std::vector<Step> ChangeEveryPanel()
    {
        // Popups take an item number and boxes take 0 or 1. Item 2 of the undo levels stands for 1
        // level and item 3 for 3 levels, so item and level aren't the same number. kNewDocumentID
        // set to 1 is the opposite of the workspace setting, which turns false with it.
        const auto general = [](const OBModalDialog& dialog) {
            Control(dialog, Preferences::kGeneralPanel, Preferences::kUndoLevelsID).SetValue(2);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kFontMenuID).SetValue(1);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kHoldMenusID).SetValue(0);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kNavigationKeysID).SetValue(0);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kCapitaliseID).SetValue(0);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kRecentFilesID).SetValue(1);
            Control(dialog, Preferences::kGeneralPanel, Preferences::kNewDocumentID).SetValue(1);
        };
        // Item 1 of the interval popup stands for 3, while the backup maximum is read back as the
        // number set here, 2.
        const auto backup = [](const OBModalDialog& dialog) {
            Control(dialog, Preferences::kBackupPanel, Preferences::kAutoSaveID).SetValue(0);
            Control(dialog, Preferences::kBackupPanel, Preferences::kIntervalID).SetValue(1);
            Control(dialog, Preferences::kBackupPanel, Preferences::kAskFirstID).SetValue(0);
            Control(dialog, Preferences::kBackupPanel, Preferences::kBackupActiveID).SetValue(0);
            Control(dialog, Preferences::kBackupPanel, Preferences::kBackupMaximumID).SetValue(2);
        };
        const auto print = [](const OBModalDialog& dialog) {
            Control(dialog, Preferences::kPrintPanel, Preferences::kRunAssistantID).SetValue(0);
            Control(dialog, Preferences::kPrintPanel, Preferences::kAskAssistantID).SetValue(0);
        };
        // Each step changes its panel before the next one moves on, so the dialog has to remember
        // panels that are no longer shown. The folder message raises a question, for which the
        // caller must queue a ChooseFolder answer. Sending 0 leaves the dialog up, and the caller
        // adds the step that ends it with OK or Cancel.
        return {Step().Look(general).Value(Preferences::kTabsID, 2).Send(Preferences::kTabsID),
                Step().Look(backup).Send(Preferences::kChooseFolderMessage), ShowPanel(3), Step().Look(print).Send(0)};
    }

    // Members are destroyed from the last to the first, so the folder goes after everything
    // declared below it.
    TemporaryFolder mTemporary;
    OBMemObject mSavedPrefs;
    std::unique_ptr<OBAutoSaveMgr> mAutoSave;
    std::unique_ptr<OMRecentOpenedMgr> mRecentFiles;
};

TEST_F(OMPreferencesDialogTest, EachPanelShowsItsSettingsAndAValueOutsideItsTableIsKept)
{
    // 7 is in neither popup's table, for the undo levels here and for the recent files below. Both
    // popups therefore show item 0, and OK must leave the 7 alone instead of storing some nearby
    // item.
    OBAppPrefs::Instance().SetUndoLevels(7);
    OBAppPrefs::Instance().mWysiwygFontMenu = true;
    mRecentFiles->SetMaxCount(7);
    // An interval of 30 is in the table, as item 5.
    mAutoSave->SetInterval(30);
    // One setting shows in two controls: with the workspace off, kNewDocumentID is 1 and
    // kWorkspaceID is 0.
    OBAppPrefs::SetWorkspace(false);
    // With the key gone from the store the setting counts as on, so its box is expected to show 1.
    OBPreference().Remove("Navigation Keys Mimic Word");
    OBBackupMgr::SetMaximumFiles(3);
    OBPrintOptions::SetRunFormatAssistantAsk(false);
    // One expected control: the panel is needed beside the ID, because the ID alone can name panes
    // in several panels.
    struct Shown {
        ResIDT panel;
        PaneIDT id;
        std::int32_t value;
    };
    // Makes a Look from a table of rows. The rows are captured by copy, since the Look runs inside
    // Ask, long after this call and its argument are gone.
    const auto expect = [](std::vector<Shown> rows) {
        return [rows](const OBModalDialog& dialog) {
            for (const Shown& row : rows)
                EXPECT_EQ(Control(dialog, row.panel, row.id).GetValue(), row.value) << row.panel << " " << row.id;
        };
    };
    // Each step looks at the panel on show and then moves to the next tab, so the last one sends
    // OK from the printing panel. Nothing is changed on the way.
    mResponder.ThenDialog(
        {Step()
             .Look(expect({{Preferences::kGeneralPanel, Preferences::kUndoLevelsID, 0},
                           {Preferences::kGeneralPanel, Preferences::kFontMenuID, 1},
                           {Preferences::kGeneralPanel, Preferences::kHoldMenusID, 1},
                           {Preferences::kGeneralPanel, Preferences::kNavigationKeysID, 1},
                           {Preferences::kGeneralPanel, Preferences::kCapitaliseID, 1},
                           {Preferences::kGeneralPanel, Preferences::kRecentFilesID, 0},
                           {Preferences::kGeneralPanel, Preferences::kNewDocumentID, 1},
                           {Preferences::kGeneralPanel, Preferences::kWorkspaceID, 0}}))
             .Value(Preferences::kTabsID, 2)
             .Send(Preferences::kTabsID),
         Step()
             .Look(expect({{Preferences::kBackupPanel, Preferences::kAutoSaveID, 1},
                           {Preferences::kBackupPanel, Preferences::kIntervalID, 5},
                           {Preferences::kBackupPanel, Preferences::kAskFirstID, 1},
                           {Preferences::kBackupPanel, Preferences::kBackupActiveID, 1},
                           {Preferences::kBackupPanel, Preferences::kBackupMaximumID, 3}}))
             .Value(Preferences::kTabsID, 3)
             .Send(Preferences::kTabsID),
         Step()
             .Look(expect({{Preferences::kPrintPanel, Preferences::kRunAssistantID, 1},
                           {Preferences::kPrintPanel, Preferences::kAskAssistantID, 0}}))
             .Send(OBModalDialog::kOK)});
    EXPECT_TRUE(Ask());
    EXPECT_EQ(OBAppPrefs::Instance().GetUndoLevels(), 7u) << "a popup showing no item stores nothing";
    EXPECT_EQ(mRecentFiles->GetMaxCount(), 7u);
}

TEST_F(OMPreferencesDialogTest, CancelAfterChangesOnEveryPanelChangesNothingInMemoryOrOnDisk)
{
    // Writes the settings file, so that there is one to compare afterwards, and turns the
    // workspace on, which ChangeEveryPanel moves to off.
    OBPreference().SetBool("Workspace", true);
    const std::string before = SettingsText();
    ASSERT_FALSE(before.empty());
    // The file gets the time that a default file_time_type stands for. A dialog that wrote the
    // same text again would leave the text equal but move the time, and the check below would
    // catch it.
    std::filesystem::last_write_time(SettingsPath(), std::filesystem::file_time_type());
    std::vector<Step> steps = ChangeEveryPanel();
    // Cancel comes from the first panel after all three were changed and left, so changes taken
    // over on a switch of tabs must be dropped too.
    steps.push_back(ShowPanel(1));
    steps.push_back(Step().Send(OBModalDialog::kCancel));
    mResponder.ThenDialog(steps);
    // Asked in the middle of the dialog's steps.
    mResponder.Then(OBQuestion::Kind::ChooseFolder, ChosenFolder(mTemporary.Path()));
    EXPECT_FALSE(Ask());

    EXPECT_EQ(SettingsText(), before);
    EXPECT_EQ(std::filesystem::last_write_time(SettingsPath()), std::filesystem::file_time_type()) << "not rewritten";
    const OBAppPrefs& prefs = OBAppPrefs::Instance();
    // From here on the values are those of SetUp, or the defaults of the fresh store for what
    // SetUp doesn't set.
    EXPECT_EQ(prefs.GetUndoLevels(), 5u);
    EXPECT_FALSE(prefs.mWysiwygFontMenu);
    EXPECT_TRUE(prefs.mPressAndHoldMenus);
    EXPECT_TRUE(prefs.mCaptSetting);
    EXPECT_EQ(mRecentFiles->GetMaxCount(), 15u);
    EXPECT_TRUE(mAutoSave->IsEnabled());
    EXPECT_TRUE(mAutoSave->GetAskFirst());
    EXPECT_EQ(mAutoSave->GetInterval(), OBAutoSaveMgr::kDefaultInterval);
    EXPECT_TRUE(OBAppPrefs::GetWorkspace());
    EXPECT_TRUE(OBAppPrefs::GetBoolPref());
    EXPECT_TRUE(OBBackupMgr::IsActive());
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistant());
}

TEST_F(OMPreferencesDialogTest, OKWritesEverySettingAndARestartReadsThemBack)
{
    const std::string chosen = mTemporary.Path() + "backups";
    // The folder has to exist, as the comparison at the end of the test asks the file system about
    // it.
    std::filesystem::create_directory(chosen);
    std::vector<Step> steps = ChangeEveryPanel();
    steps.push_back(Step().Send(OBModalDialog::kOK));
    mResponder.ThenDialog(steps).Then(OBQuestion::Kind::ChooseFolder, ChosenFolder(chosen));
    // Set up with 3 edits while the limit is still 5. The undo popup's item 2 means 1 level, so
    // the count of 1 after OK shows that the open script was cut down at once, not just from its
    // next edit on.
    UndoableEdits edits(Script(), 3);
    EXPECT_TRUE(Ask());
    EXPECT_EQ(edits.CountUndoable(), 1) << "applied to the open documents";
    EXPECT_EQ(mRecentFiles->GetMaxCount(), 1u);

    // As the program finds them at its next start.
    delete OBPreferencesFactory::Instance();
    // The old factory is deleted first, so that what follows is read from the file and not from
    // values still in memory. The name must be the one in SettingsPath, or the new factory would
    // look in another place.
    new OBFilePreferencesFactory("ombrel");
    // A record of its own, built after the factory was replaced. OBAppPrefs::Instance() would only
    // show what the dialog left in memory.
    OBAppPrefs restarted;
    EXPECT_EQ(restarted.GetUndoLevels(), 1u);
    EXPECT_TRUE(restarted.mWysiwygFontMenu);
    EXPECT_FALSE(restarted.mPressAndHoldMenus);
    EXPECT_FALSE(restarted.mCaptSetting);
    // A second manager for the same reason: it takes its settings from the store when constructed,
    // while mAutoSave already had them from the dialog.
    const OBAutoSaveMgr autoSave([] { return std::vector<OBAutoSaveMgr::Document*>{}; });
    EXPECT_FALSE(autoSave.IsEnabled());
    EXPECT_FALSE(autoSave.GetAskFirst());
    // Item 1 of the interval popup, as set on the backup panel.
    EXPECT_EQ(autoSave.GetInterval(), 3);
    EXPECT_FALSE(OBAppPrefs::GetWorkspace());
    EXPECT_FALSE(OBAppPrefs::GetBoolPref());
    EXPECT_FALSE(OBBackupMgr::IsActive());
    EXPECT_EQ(OBBackupMgr::GetMaximumFiles(), 2);
    // Asks the file system whether both names mean the same folder, so a different spelling of the
    // path, such as a slash at the end, doesn't matter.
    EXPECT_TRUE(std::filesystem::equivalent(OBBackupMgr::GetDirectory().GetPath(), chosen));
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistantAsk());
}

TEST_F(OMPreferencesDialogTest, OKWithThePrintingPanelShownStillAppliesTheUndoLevelsToEveryOpenDocument)
{
    // The undo levels are changed on the first panel only, and OK is sent with the third one on
    // show. Item 3 stands for 3 levels.
    mResponder.ThenDialog({Step()
                               .Look([](const OBModalDialog& dialog) {
                                   Control(dialog, Preferences::kGeneralPanel, Preferences::kUndoLevelsID).SetValue(3);
                               })
                               .Value(Preferences::kTabsID, 3)
                               .Send(Preferences::kTabsID),
                           Step().Send(OBModalDialog::kOK)});
    // 5 edits just fit the limit of 5 from SetUp, so the drop to 3 can only come from the dialog.
    UndoableEdits edits(Script(), 5);
    EXPECT_TRUE(Ask());
    EXPECT_EQ(OBAppPrefs::Instance().GetUndoLevels(), 3u);
    EXPECT_EQ(edits.CountUndoable(), 3);
}

TEST_F(OMPreferencesDialogTest, AMissingBackupFolderIsSaidSoUntilAnotherIsChosen)
{
    const std::string gone = mTemporary.Path() + "gone";
    // The folder exists while it is made the backup directory and is removed afterwards, which
    // leaves a setting that points to nothing.
    std::filesystem::create_directory(gone);
    OBBackupMgr::SetDirectory(OBDirectory(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(gone))));
    std::filesystem::remove(gone);
    // The expected text is taken and captured by value, because the Look runs later, inside Ask.
    const auto folderText = [](std::string expected) {
        return [expected](const OBModalDialog& dialog) {
            EXPECT_EQ(Control(dialog, Preferences::kBackupPanel, Preferences::kBackupFolderID).GetDescriptor(), expected);
        };
    };
    // The first visit to the backup panel shows the text for no folder. After going to the first
    // panel and back, the text for a lost folder is shown. Then the folder message asks the
    // question answered below, and the new folder takes the place of the text.
    mResponder.ThenDialog({ShowPanel(2), Step().Look(folderText(OBGetXMLString("kNoBackupFolder"))).Send(0),
                           ShowPanel(1), ShowPanel(2), Step().Look(folderText(Preferences::kFolderLostText)).Send(0),
                           Step().Send(Preferences::kChooseFolderMessage),
                           Step()
                               .Look([this](const OBModalDialog& dialog) {
                                   const std::string shown =
                                       Control(dialog, Preferences::kBackupPanel, Preferences::kBackupFolderID).GetDescriptor();
                                   // The pane shows a path that may be spelled differently from
                                   // Path(), so the two are compared as folders and not as text.
                                   EXPECT_TRUE(std::filesystem::equivalent(shown, mTemporary.Path())) << shown;
                               })
                               .Send(OBModalDialog::kOK)})
        .Then(OBQuestion::Kind::ChooseFolder, ChosenFolder(mTemporary.Path()));
    EXPECT_TRUE(Ask());
    EXPECT_TRUE(OBBackupMgr::GetDirectory().GetDirectorySpec().Exists());
}

TEST_F(OMPreferencesDialogTest, SettingsThatCannotBeWrittenAreSaidWhyAndPutBackAndTheDialogAskedAgain)
{
    // Makes true the stored value, so the 0 set in the dialog is a real change that has to be
    // taken back.
    OBBackupMgr::SetActive(true);
    const std::string before = SettingsText();
    // The settings' folder becomes a file, so that nothing can be written inside it.
    std::filesystem::remove_all(mTemporary.Path() + "config");
    // A file now holds the name that the settings' folder needs, so the folder can't be made again
    // and the write fails.
    mTemporary.Write("config", "not a folder");
    mResponder
        .ThenDialog({Step().Look([](const OBModalDialog& dialog) {
                               // Changes go to the record, the auto save manager and the backup
                               // settings, so putting back is checked in all three places.
                               Control(dialog, Preferences::kGeneralPanel, Preferences::kUndoLevelsID).SetValue(6);
                           }).Send(0),
                     ShowPanel(2), Step().Look([](const OBModalDialog& dialog) {
                                                Control(dialog, Preferences::kBackupPanel, Preferences::kBackupActiveID).SetValue(0);
                                                Control(dialog, Preferences::kBackupPanel, Preferences::kIntervalID).SetValue(6);
                                            }).Send(OBModalDialog::kOK)})
        .Then(OBQuestion::Kind::Alert, OBAnswer::kOK)
        .ThenDialog({Step()
                         .Look([](const OBModalDialog& dialog) {
                             // The failed OK brings the alert and then the dialog again, for which
                             // these second steps are queued. The box still shows the user's 0,
                             // although the setting itself is active again.
                             EXPECT_EQ(Control(dialog, Preferences::kBackupPanel, Preferences::kBackupActiveID).GetValue(), 0)
                                 << "the user's choices are still there";
                         })
                         .Send(OBModalDialog::kCancel)});
    // The answer is that of the second round, which ends with Cancel; the first OK doesn't count.
    EXPECT_FALSE(Ask());
    // Questions are recorded in the order asked, and the dialog itself is one of them. It is at 0,
    // and the alert is at 1.
    const OBQuestion& alert = mResponder.Asked()[1];
    EXPECT_EQ(alert.mMessage, OBGetXMLString("kPreferencesNotSaved"));
    // Only the start of the reason is compared. What follows the colon is left open.
    EXPECT_NE(alert.mExplanation.find("cannot be written: "), std::string::npos) << alert.mExplanation;
    EXPECT_EQ(OBAppPrefs::Instance().GetUndoLevels(), 5u);
    EXPECT_EQ(mAutoSave->GetInterval(), OBAutoSaveMgr::kDefaultInterval);
    EXPECT_TRUE(OBBackupMgr::IsActive());
    EXPECT_EQ(TemporaryFolder::Read(mTemporary.Path() + "config"), "not a folder");
}

TEST_F(OMPreferencesDialogTest, WhileTheDialogIsUpOnlyAboutIsEnabled)
{
    mResponder.ThenDialog({Step()
                               .Look([](const OBModalDialog& dialog) {
                                   // Commands are asked about from the dialog's own window, the
                                   // place where the menus start while it is in front.
                                   LWindow& window = dynamic_cast<const StDialogHandler&>(dialog).GetDialog();
                                   EXPECT_TRUE(Enabled(window, kCmdAbout));
                                   // Preferences is among the disabled ones, so the menu can't put
                                   // a second dialog on top of this one.
                                   for (const CommandT command : {kCmdPreferences, kCmdNew, kCmdOpen, cmd_Quit})
                                       EXPECT_FALSE(Enabled(window, command)) << command;
                               })
                               .Send(OBModalDialog::kCancel)});
    EXPECT_FALSE(Ask());
}

} // namespace
