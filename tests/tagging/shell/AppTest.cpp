// The application object: start-up, the menu state through a document's life, the menu commands, quitting
// with and without changes, unhandled errors and the current selection.
#include "tests/tagging/shell/ShellTestSupport.h"

#include "platform/rbframework/Window.h"
#include "tagging/model/CurrentSelectionObserver.h"
#include "tagging/reports/PrintDialog.h"
#include "tagging/shell/ConfirmExitWindow.h"

#include <QTest>

#include <map>

namespace {

using Kind = OBQuestion::Kind;
using EnabledItems = std::map<std::string, bool>;

// Both the state read from the menus and the expected state are built from this list, so an item
// missing here goes unchecked.
const char* const kItems[] = {"FileOpenOBX",    "FileSaveOBX",      "FileSaveAs",       "FileClose",
                              "FileImportTagFile", "PreferenceMenu", "FileExportToZAZ", "FileQuit",
                              "PrintSceneReport", "PrintElementReport", "AppleAbout"};

// Reads the enabled state of the menu items into a map, so that one comparison covers the whole
// list and a failure shows which items differ.
class AppTest : public ShellTest {
protected:
    // The items' state as the user sees it when a menu opens.
    EnabledItems Enabled()
    {
        app.GetMenu().RunEnableMenuItems();
        return EnabledNow();
    }
    // Reads the state without refreshing it first, so a test can see what a change did by itself
    // before a menu opens.
    EnabledItems EnabledNow()
    {
        EnabledItems enabled;
        for (const char* name : kItems)
            enabled[name] = app.GetMenu().Item(name).Enabled();
        return enabled;
    }
    // Begins with the listed items off, so the map has the same keys as the one read from the
    // menus. A misspelt name would add a key and make the comparison fail.
    static EnabledItems Only(std::initializer_list<std::string> names)
    {
        EnabledItems enabled;
        for (const char* name : kItems)
            enabled[name] = false;
        for (const std::string& name : names)
            enabled[name] = true;
        return enabled;
    }
    // Runs the item's action directly, without the refresh that comes when a menu opens.
    void Choose(const char* item) { app.GetMenu().Item(item).Action(); }
};

// Each row joins an item's text and key with a bar. A separator is an item with the text "-" and
// no key, so it reads "-|".
TEST_F(AppTest, TheMenusHoldTheirItemsInOrderWithTheirKeys)
{
    std::vector<std::string> rows;
    for (const auto& menu : app.GetMenu().Item("FileMenu").Items())
        rows.push_back(menu->Text() + "|" + menu->Key());
    for (const auto& menu : app.GetMenu().Item("PrintMenu").Items())
        rows.push_back(menu->Text() + "|" + menu->Key());
    EXPECT_EQ(rows, (std::vector<std::string>{"Open File...|Cmd+O", "Save|Cmd+S", "Save As...|Cmd+Shift+s",
                                              "Close|Cmd+W", "-|", "Import Tag File...|Cmd+I", "-|",
                                              "Preferences...|", "Export to Schedule...|Cmd+E", "Quit|Cmd+Q",
                                              "Scene Report|", "Element Report|", "About Quendar|"}));
    EXPECT_EQ(app.GetMenu().Item("FileMenu").Text(), "&File");
}

TEST_F(AppTest, TheStartUpSetsTheStateBeforeTheMainWindowIsMade)
{
    // These checks run when the application first asks for its window, inside Event_Open, and so
    // see the state at that moment. The "made" entry proves that they ran, and ran once.
    app.SetMainWindow([this]() -> MainWindowCommands& {
        EXPECT_EQ(app.Prefs().MainWindowWidth, 1000);
        EXPECT_EQ(app.TagFileType, TagFileType::TG2);
        EXPECT_FALSE(app.Doc().FileDirty());
        mainWindow.calls.push_back("made");
        return mainWindow;
    });
    app.Event_Open();
    EXPECT_TRUE(app.AutoQuit);
    EXPECT_FALSE(app.QuendarDebug);
    EXPECT_EQ(mainWindow.calls, std::vector<std::string>{"made"});
    EXPECT_EQ(Enabled(), Only({"FileOpenOBX", "PreferenceMenu", "FileQuit", "AppleAbout"}));
}

TEST_F(AppTest, TheItemsFollowTheDocumentThroughOpenChangeSaveAndClose)
{
    app.Event_Open();
    // With a script open and unchanged, Open is off, because this script must be closed first, and
    // Save is off, because there is nothing to save.
    const EnabledItems open = Only({"FileSaveAs", "FileClose", "FileImportTagFile", "PreferenceMenu",
                                    "FileExportToZAZ", "FileQuit", "PrintSceneReport", "PrintElementReport",
                                    "AppleAbout"});
    app.Event_OpenDocument(FolderItem("/scripts/Pilot.obx"));
    EXPECT_EQ(Enabled(), open);

    // A change enables Save at once, before any menu opens.
    app.Doc().SetDirty(true);
    EnabledItems changed = open;
    changed["FileSaveOBX"] = true;
    EXPECT_EQ(EnabledNow(), changed);

    // The menu state afterwards equals that of the freshly opened script, so a save must also
    // clear the changed flag.
    Choose("FileSaveOBX");
    EXPECT_EQ(Enabled(), open);

    // Closes with a change pending. The command passes this on as CloseFile, and the menus return
    // to the state they have with no document.
    app.Doc().SetDirty(true);
    Choose("FileClose");
    EXPECT_EQ(Enabled(), Only({"FileOpenOBX", "PreferenceMenu", "FileQuit", "AppleAbout"}));
    EXPECT_EQ(mainWindow.calls, (std::vector<std::string>{"OpenDroppedFile /scripts/Pilot.obx", "SaveOBXDocument",
                                                          "CloseFile"}));
}

TEST_F(AppTest, TheFileCommandsGoToTheMainWindow)
{
    app.Event_Open();
    // No document is open here, yet import and export reach the main window, because Choose skips
    // the refresh that would turn them off.
    for (const char* item : {"FileOpenOBX", "FileImportTagFile", "FileExportToZAZ", "PreferenceMenu"})
        Choose(item);
    EXPECT_EQ(mainWindow.calls,
              (std::vector<std::string>{"OpenOBXDocument", "ImportTagFile", "ExportToZAZ", "PreferencesTrigger"}));
}

TEST_F(AppTest, TheReportItemsOpenTheReportsDialogForTheirReportOverTheMainWindow)
{
    app.Event_Open();
    // Both items use the one shared dialog, so the second choice must change the report and title
    // that the first one set.
    Choose("PrintSceneReport");
    EXPECT_EQ(PrintDialog::Shared().WhichReport(), PrintDialog::kSceneReport);
    EXPECT_EQ(PrintDialog::Shared().Title(), "Print Scene Report");
    EXPECT_EQ(PrintDialog::Shared().Left(), mainWindow.left);
    EXPECT_EQ(PrintDialog::Shared().Top(), mainWindow.top);
    Choose("PrintElementReport");
    EXPECT_EQ(PrintDialog::Shared().WhichReport(), PrintDialog::kElementReport);
    EXPECT_EQ(PrintDialog::Shared().Title(), "Print Element Report");
    // The dialog is shared and would otherwise stay open into later tests.
    PrintDialog::Shared().Close();
}

TEST_F(AppTest, QuittingUnmodifiedAsksNothingAndWritesThePreferences)
{
    app.Event_Open();
    Choose("FileQuit");
    EXPECT_TRUE(user.Asked().empty());
    EXPECT_TRUE(app.ExitProgram);
    // Only the length of the file is checked, which is enough to show that the preferences were
    // written on the way out.
    EXPECT_EQ(TemporaryFolder::Read(PreferencesFile().Path()).size(), 24U);
}

TEST_F(AppTest, TheQuitKeyQuitsFromAWindowShowingTheMenus)
{
    app.Event_Open();
    Window window;
    window.SetMenuBar(&app.GetMenu());
    // Sends a real key press through Qt, so the window's menu bar has to turn it into the Quit
    // item, whose key is written Cmd+Q. Quitting must close the window too.
    QTest::keyClick(window.FrameWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(app.ExitProgram);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(TemporaryFolder::Read(PreferencesFile().Path()).size(), 24U);
}

TEST_F(AppTest, QuittingModifiedAsksAndFollowsTheAnswer)
{
    app.Event_Open();
    app.Event_OpenDocument(FolderItem("/scripts/Pilot.obx"));
    app.Doc().FileName = "Pilot.obx";
    app.Doc().SetDirty(true);

    // Then lines up the answer to a coming question, so it has to be called first.
    // Event_CancelClose returns true to stop the quit and false to let it go on.
    user.Then(Kind::SaveChanges, OBAnswer::kCancel);
    EXPECT_TRUE(app.Event_CancelClose());
    const OBQuestion& asked = user.LastAsked();
    EXPECT_EQ(asked.mMessage, ConfirmExitWindow::kText);
    EXPECT_EQ(asked.mText, "Pilot.obx");
    EXPECT_EQ(asked.mOKText, "Save");
    EXPECT_EQ(asked.mOtherText, "No");
    EXPECT_EQ(asked.mCancelText, "Cancel");
    EXPECT_FALSE(app.ExitProgram);

    // A failed save keeps the program running with its changes.
    mainWindow.saveSucceeds = false;
    user.Then(Kind::SaveChanges, OBAnswer::kOK);
    EXPECT_TRUE(app.Event_CancelClose());
    EXPECT_TRUE(app.Doc().FileDirty());

    // The other button is labelled No: the changes are given up, so the flag is cleared and the
    // quit goes on.
    user.Then(Kind::SaveChanges, OBAnswer::kOther);
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_FALSE(app.Doc().FileDirty());
    // One question for each attempt so far: cancelled, failed save, No.
    EXPECT_EQ(user.Asked().size(), 3U);
    // Agreed once, the quit goes on without asking again.
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_EQ(user.Asked().size(), 3U);
}

TEST_F(AppTest, ASaveThatSucceedsLetsTheQuitGoOn)
{
    app.Event_Open();
    app.Doc().SetDirty(true);
    // OK stands for Save here. The recorded call shows that the save was really asked of the main
    // window before the quit went on.
    user.Then(Kind::SaveChanges, OBAnswer::kOK);
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_EQ(mainWindow.calls, std::vector<std::string>{"SaveOBXDocument"});
}

TEST_F(AppTest, AnErrorIsShownAndTheProgramGoesOnUnlessItCameAtStartUp)
{
    mainWindow.onOpen = [] { throw RuntimeException("OutOfBoundsException"); };
    // Three alerts will come: one for each script that fails to open, and one for the direct call
    // at the end.
    for (int shown = 0; shown < 3; ++shown)
        user.Then(Kind::Alert, OBAnswer::kOK);
    app.SetMainWindow([this]() -> MainWindowCommands& {
        // One recorded call means that the first script has been tried and the second has not.
        // Asking to quit at that point lets Run return once both are done.
        if (mainWindow.calls.size() == 1)
            app.Quit();
        return mainWindow;
    });
    EXPECT_EQ(app.Run({"/scripts/One.obx", "/scripts/Two.obx"}), 0);
    // Both scripts were tried: the first one's error did not end the program.
    EXPECT_EQ(mainWindow.calls, (std::vector<std::string>{"OpenDroppedFile /scripts/One.obx",
                                                          "OpenDroppedFile /scripts/Two.obx"}));
    EXPECT_EQ(user.Asked()[0].mMessage,
              "The program has encountered an unhandled exception of type OutOfBoundsException");

    // Without a type the message leaves it out and says that the program will close. The result
    // true means the error was dealt with.
    EXPECT_TRUE(app.Event_UnhandledException(RuntimeException("")));
    EXPECT_EQ(user.LastAsked().mMessage, "The program has encountered an unhandled exception and will close.");
}

TEST_F(AppTest, AFailedStartEndsTheProgram)
{
    user.Then(Kind::Alert, OBAnswer::kOK);
    // Here the window itself cannot be made, so there is nothing to go on with and Run returns 1,
    // where errors from opening scripts gave 0.
    app.SetMainWindow([]() -> MainWindowCommands& { throw RuntimeException("NilObjectException"); });
    EXPECT_EQ(app.Run({}), 1);
}

// Notes the fields it is told were left, in order, so a test can check both which were reported
// and which were not.
class RecordingScriptView : public CurrentSelectionObserver {
public:
    void SelectionDidLeaveField(std::int32_t field) override { cleared.push_back(field); }
    std::vector<std::int32_t> cleared;
};

TEST_F(AppTest, ASelectionInAnotherFieldCollapsesTheOneItLeft)
{
    app.Event_Open();
    RecordingScriptView view;
    app.CurrentSelection().SetObserver(&view);
    app.CurrentSelection().SetElementText("KNIFE");
    app.SetCurrentSelection(5, 12, 3, 4, "COAT");
    app.SetCurrentSelection(7, 14, 0, 5, "KNIFE");
    // Still field 7, so nothing is reported. The first call left field 0, the starting value, and
    // the second left field 5, which gives the expected 0 and 5.
    app.SetCurrentSelection(7, 14, 1, 2, "NI");
    EXPECT_EQ(view.cleared, (std::vector<std::int32_t>{0, 5}));
    const CurrentSelectionData& selection = app.CurrentSelection();
    EXPECT_EQ(selection.GetWhichField(), 7);
    EXPECT_EQ(selection.GetParagraphID(), 14);
    EXPECT_EQ(selection.GetSelStart(), 1);
    EXPECT_EQ(selection.GetSelLength(), 2);
    EXPECT_EQ(selection.GetSelText(), "NI");
    // The element text is set on its own: choosing "NI", two letters from position 1, leaves KNIFE
    // in place.
    EXPECT_EQ(selection.GetElementText(), "KNIFE");
}

} // namespace
