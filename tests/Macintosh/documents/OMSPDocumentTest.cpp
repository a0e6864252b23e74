/*
 * Drives script documents the way a user does, through key events, mouse presses, menu commands
 * and scripted answers to prompts, then checks the text, the state of the commands and the files
 * written. The fixture makes one untitled document before a test and closes whatever is open
 * afterwards. Dialogs are either logged by a recording provider or opened for real as the
 * program's sheets. Answers have to be queued on the responder before the command that asks for
 * them is sent. The text reports typing to its document at idle, so checks of the modified flag
 * dispatch the time handler first. Two tests also compare shipped template files with freshly
 * built ones.
 */
#include "tests/support/TestPaths.h"
#include "Macintosh/documents/OMSPDocument.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementDefaults.h"
#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBOBRFormat.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Common/script-document/OBSaveAsFormatLists.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "Macintosh/export/OMAvidXMLExportFactory.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/sheets-dialogs/OMMoreContinuedSheet.h"
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"
#include "Core/Macintosh/controls/OMThemeTextBox.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/sheets-dialogs/OMRevisionsSheet.h"
#include "Macintosh/documents/OMSaveAsFormatPromptFactory.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Macintosh/sheets-dialogs/OMScriptNotesSheet.h"
#include "Macintosh/sheets-dialogs/OMMacrosSheet.h"
#include "Macintosh/sheets-dialogs/OMSmartTypeSheet.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtScrapTypes.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/URegistrar.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = OMSPDocumentDialogs::Entry;
using Kind = OBQuestion::Kind;

// Records what the document opened, and offers everything.
class RecordingDialogs : public OMSPDocumentDialogs {
public:
    // Lives outside the provider because installing the provider gives its ownership away; a test
    // reads the results here instead.
    struct Log {
        // Each entry comes with the command that opened it. Exports are logged with 0, since they
        // are made without a command number.
        std::vector<std::pair<Entry, std::int32_t>> opened;
        std::vector<std::string> exportedTo;
        // Making and showing are counted apart, so that a page brought back can be told from a
        // page built again.
        int titlePagesMade = 0;
        int titlePagesShown = 0;
        int inspectorSteps = 0;
    };
    explicit RecordingDialogs(Log& log) : mLog(log) {}

    // With this provider installed, a disabled command is disabled by the state of the document
    // and not by a dialog it lacks.
    bool Offers(Entry) const override { return true; }
    void Open(Entry entry, OMSPDocument&, std::int32_t command) override { mLog.opened.emplace_back(entry, command); }
    // Nothing is logged when the writer is made, only when it is called with a folder, so a
    // cancelled folder choice leaves no trace. The writer captures this provider, which therefore
    // has to stay installed until the writer has run.
    ExportWriter MakeExport(Entry entry, OMSPDocument&) override
    {
        return [this, entry](const OBDirectorySpec& folder) {
            mLog.opened.emplace_back(entry, 0);
            mLog.exportedTo.push_back(folder.GetPath());
        };
    }
    // The page is given the log and not the provider, so it stays usable if another provider is
    // installed while the document still holds it.
    std::shared_ptr<Dialog> MakeTitlePage(OMSPDocument&) override
    {
        ++mLog.titlePagesMade;
        return std::make_shared<TitlePage>(mLog);
    }
    void StorePendingInspectorEdits(OMSPDocument&) override { ++mLog.inspectorSteps; }

private:
    class TitlePage : public Dialog {
    public:
        explicit TitlePage(Log& log) : mLog(log) {}
        void Show() override { ++mLog.titlePagesShown; }

    private:
        Log& mLog;
    };

    Log& mLog;
};

// Holds the application, the scripted answers and one open document, with helpers that act on
// whatever mDocument points at. A test that opens another script can repoint mDocument to use the
// same helpers on it.
class OMSPDocumentTest : public MacEngineFixture {
protected:
    // The order matters: preferences go to memory before anything can read or write them, and the
    // pane, dialog and window classes are registered before the first window is built from them.
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        InstallMemoryPrefs();
        // Made only when there is none, so that tests sharing a process do not make one factory
        // each.
        if (OBSaveAsFormatPromptFactory::Instance() == nullptr)
            new OMSaveAsFormatPromptFactory;
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        OMSinglePanelWindow::RegisterClasses();
        // Lets code that knows only OBDocument open a file as a script window. The function
        // captures this fixture, so TearDown has to replace it before the fixture goes.
        OBDocument::SetFileOpener([this](const OBFileSpec& file) { OMSPDocument::Make(&mApp, file); });
        // An empty file specification gives a new untitled script.
        mDocument = OMSPDocument::Make(&mApp, {});
    }
    // The provider goes first because a recording one refers to this fixture's log. Documents are
    // closed while the engine and the memory preferences still exist, and the base fixture is torn
    // down last.
    void TearDown() override
    {
        OMSPDocumentDialogs::Install(nullptr);
        // A copy of the list, because closing a document takes it out of the list that would
        // otherwise be walked.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        OBDocument::SetFileOpener({});
        // Lets work that closing put off run now, before the preferences and the engine it may use
        // are gone.
        RunLoop::Instance().RunUntilIdle();
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument->GetSPDocument(); }
    OBSPText& Text() const { return *Script().GetSPText(); }
    // Gives the text's stored data itself, so tests can plant characters or definitions without
    // going through a dialog.
    OBSPTextData::Stored& Stored() const { return Text().Data().Data(); }
    // Call this before the commands to be observed. Entries stay in the log for the whole test,
    // and installing the recorder replaces the provider that was there.
    RecordingDialogs::Log& Record()
    {
        OMSPDocumentDialogs::Install(std::make_unique<RecordingDialogs>(mLog));
        return mLog;
    }
    bool Enabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        mDocument->FindCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }
    // The qualified call skips the script document's override and gives the answer of its base
    // class. Comparing it with Enabled shows that a command is left to the base, whatever the base
    // decides.
    bool BaseEnabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        mDocument->OMTxeDocument::FindCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }
    // Delivers the press straight to the window's widget before returning, so its effect on the
    // text can be checked on the next line. No release is sent.
    void SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow()), &press);
    }
    // Qt numbers letter keys by their capitals, so 'a' is sent with the key code of 'A' while the
    // event's text stays 'a'. A '\r' goes as the Return key, which also picks the next paragraph's
    // element.
    void Type(const std::string& letters)
    {
        for (const char letter : letters) {
            if (letter == '\r')
                SendKey(Qt::Key_Return, "\r");
            else
                SendKey(QChar(letter).toUpper().unicode(), QString(QChar(letter)));
        }
    }
    std::string All() const { return Text().GetText(gDocumentRangeSpec, false, false); }
    // Each paragraph as its element's name, a colon and its text.
    std::vector<std::string> Paragraphs() const
    {
        std::vector<std::string> paragraphs;
        // The comparison includes the text length so that an empty last paragraph is counted. For
        // "A\r" the first paragraph ends at 1, the next start is 2, and 2 equals the length, which
        // gives the empty one. An empty script likewise gives one paragraph.
        for (std::int32_t start = 0; start <= Text().TextLength();) {
            const OBGenericRange<int> paragraph = Text().ParagraphWithoutReturn(start);
            paragraphs.push_back(Text().ElementAt(OBRangeSpec(start)).GetName() + ":" +
                                 Text().GetText(OBRangeSpec(paragraph), false, false));
            start = paragraph.mEnd + 1;
        }
        return paragraphs;
    }
    // Presses the left button at the offset's place in the text the given number of times in quick succession,
    // through the window system as a mouse does; each release comes as a separate event.
    void ClickText(std::int32_t offset, int times = 1)
    {
        QWidget* widget = GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow());
        const OMTxeTextPP& pane = *mDocument->GetSPWindow()->GetActiveTextView();
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        // One point right of the caret's edge and two below its top, so that the press falls
        // inside the line and on the character after the offset rather than on a border.
        const OBGenericPoint<int> port = pane.LocalToPort({caret.Left() + 1, caret.Top() + 2});
        // The port's height is that of the window frame, while the widget also holds what stands
        // above it. The difference moves the point down: a widget 700 high around a frame of 640
        // adds 60.
        const QPoint at(port.mX, port.mY + widget->height() - mDocument->GetSPWindow()->GetFrame().Height());
        QWindow* window = widget->windowHandle();
        // The pointer is where the button is pressed, as a mouse's is.
        QCursor::setPos(window->mapToGlobal(at));
        for (int press = 0; press < times; ++press) {
            // The release is queued before the press is sent, because a press that tracks the
            // mouse does not return until it sees the release. Sent afterwards, the release would
            // come too late to end the tracking.
            QMetaObject::invokeMethod(
                window, [window, at] { QTest::mouseRelease(window, Qt::LeftButton, {}, at); }, Qt::QueuedConnection);
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            RunLoop::Instance().RunUntilIdle();
        }
    }
    OBGenericRange<int> Selection() const { return Text().RangeOf(gSelectionRangeSpec); }
    // Asks the current command target, as a menu would, and so also shows which object has the
    // focus. A disabled item gives an empty string, whatever its name.
    std::string UndoItem() const
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        LCommander::GetTarget()->ProcessCommandStatus(kCmdUndo, enabled, usesMark, mark, name);
        return enabled ? name : "";
    }
    // A script window whose menu bar holds a menu whose items carry no commands, but for one.
    OMSPDocument* DocumentWithMenu(MenuID id, int items, MenuItemIndex commandItem, MenuCommand command)
    {
        // Set before the document is made so that its window finds the menu. The values are
        // captured by copy because the function is kept by the menu bar after this helper returns.
        mApp.GetMenuBar().SetMenuSource([=] {
            MenuRef menu = nullptr;
            CreateNewMenu(id, 0, &menu);
            for (int index = 0; index < items; ++index) {
                const CFStringRef title = CFStringCreateWithCString(nullptr, "Item", kCFStringEncodingMacRoman);
                // The insertion position counts from 0 but menu items count from 1, hence the
                // index plus one in the comparison. Items other than the chosen one get the marker
                // for commands formed from menu and item number.
                InsertMenuItemTextWithCFString(menu, title, static_cast<MenuItemIndex>(index), 0,
                                               index + 1 == commandItem ? command : kMenuItemSyntheticCommand);
                // The menu keeps its own hold on the title, so the reference made above is given
                // up here.
                CFRelease(title);
            }
            return std::vector<MenuRef>{menu};
        });
        return OMSPDocument::Make(&mApp, {});
    }

    // Answers prompts from a queue in the order they were added with Then, and remembers what was
    // asked.
    ScriptedResponder mResponder;
    LApplication mApp;
    TemporaryFolder mFolder;
    RecordingDialogs::Log mLog;
    // Not owned here. Closing or reverting ends the document, after which a test must use a
    // pointer obtained anew.
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMSPDocumentTest, ANewScriptIsAnUntitledWindowWhoseTypedLinesTakeTheElementsAndTheirIndents)
{
    ASSERT_NE(mDocument, nullptr);
    // Runs the change reports put off while the script was being set up, so the next check shows
    // that making a script does not count as a change.
    OBTimeHandler::Dispatch();
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(mDocument->GetName(), "Untitled Document");
    EXPECT_EQ(mDocument->GetFileKind(), 5);
    Type("int. house - day\rJohn waits.\r");
    // The Return above left an empty paragraph, so the shortcut turns that paragraph into a cue
    // instead of starting another.
    SendKey(Qt::Key_3, "3", Qt::ControlModifier);
    Type("john\rHello.");
    OBTimeHandler::Dispatch();
    struct Row {
        std::int32_t offset;
        const char* element;
    };
    // The lines start at 0, 17, 29 and 34, so each offset is at or just inside its own paragraph.
    // The heading, for example, has 16 characters and a return, which puts the action at 17. The
    // dialogue is not chosen by a key; it follows from the Return after the cue.
    for (const Row row : {Row{0, "Scene Heading"}, Row{18, "Action"}, Row{30, "Character"}, Row{36, "Dialogue"}}) {
        const OBElement element = Text().ElementAt(OBRangeSpec(row.offset));
        EXPECT_EQ(element.GetName(), row.element) << row.offset;
        EXPECT_EQ(Text().GetParagraphDesc(OBRangeSpec(row.offset)).GetLeftIndent(),
                  element.GetParagraphSpec().GetLeftIndent())
            << row.element;
    }
    EXPECT_TRUE(mDocument->IsModified());
}

TEST_F(OMSPDocumentTest, NewAndOpenedScriptWindowsTakeTheScriptsTabRulesFromTheKeyboard)
{
    const auto elements = [this] {
        std::string names;
        for (std::int32_t start = 0; start <= Text().TextLength(); start = Text().ParagraphWithoutReturn(start).mEnd + 1)
            names += Text().ElementAt(OBRangeSpec(start)).GetName() + "|";
        return names;
    };
    // Expects the caret in an empty action below a heading and leaves it there again, since
    // Shift+Tab takes back what Tab did. That is why it can run before the save and once more on
    // the reopened script.
    const auto expectTabRules = [&](const char* window) {
        SendKey(Qt::Key_Tab, "\t");
        EXPECT_EQ(elements(), "Scene Heading|Character|") << "Tab in an empty action of a " << window;
        SendKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        EXPECT_EQ(elements(), "Scene Heading|Action|") << "Shift+Tab in an empty cue of a " << window;
    };
    Type("int. house - day\r");
    expectTabRules("new script");

    const OBFileSpec file(mFolder.Path() + "/Pilot.obx");
    mDocument->WriteSafely(file);
    // From here the helpers act on the reopened window. The first one stays open until TearDown
    // closes it.
    mDocument = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(mDocument, nullptr);
    // Moves the caret to the empty last paragraph, the only place where the expected rules apply.
    Text().SetSelection(OBRangeSpec(Text().TextLength()), 0);
    expectTabRules("script opened from a file");
}

TEST_F(OMSPDocumentTest, TheScriptWindowRefusesDraggedScenesAndTakesDraggedText)
{
    QWidget& window = *GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow());
    const OMTxeTextPP& pane = *mDocument->GetSPWindow()->GetActiveTextView();
    // The port starts below the window's menu bar and toolbar.
    const OBGenericPoint<int> port = pane.LocalToPort({40, 20});
    // Events are placed in widget coordinates, so the height above the content is added to the
    // port's position.
    const OBGenericPoint<int> at{port.mX, port.mY + GetWindowContentTop(mDocument->GetSPWindow()->GetMacWindow())};
    // A drop counts as taken only when both the entering drag and the drop itself are accepted, as
    // the first is what tells the user that dropping is possible.
    const auto drop = [&](QMimeData& data) {
        QDragEnterEvent enter({at.mX, at.mY}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent event(QPointF(at.mX, at.mY), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        return enter.isAccepted() && event.isAccepted();
    };
    QMimeData scenes;
    scenes.setData(MimeTypeOfScrap(FourCC("SCNE")), QByteArray("scene bytes"));
    // The dragged scenes carry plain text as well, so a refusal must come from recognising the
    // scene type and not from finding nothing to insert.
    scenes.setText("INT. HOUSE - DAY");
    EXPECT_FALSE(drop(scenes));
    EXPECT_EQ(All().find("HOUSE"), std::string::npos);
    QMimeData text;
    text.setText("Bob enters.");
    EXPECT_TRUE(drop(text));
    EXPECT_NE(All().find("Bob enters."), std::string::npos);
}

TEST_F(OMSPDocumentTest, DialogCommandsReachTheirEntryAndStayDisabledWhileNoneIsProvided)
{
    // Text and a character are both needed: an empty script disables the reports, and the
    // character report stops with a notice when the script has no characters.
    Text().InsertText("INT. ROOM", gDocumentRangeSpec, false, false);
    Stored().mSmartTypeCharacters.emplace_back("BOB");
    // Three commands share the Report entry, so the command number has to reach the dialog
    // unchanged for it to know which report was meant.
    const std::pair<CommandT, Entry> routes[] = {
        {1003, Entry::Email},          {1005, Entry::PrintPreview},    {1201, Entry::ParagraphNumbers},
        {1204, Entry::Elements},       {1205, Entry::PageLayout},      {1206, Entry::MoreContinued},
        {1301, Entry::HeaderFooter},   {1304, Entry::SmartType},       {1306, Entry::Macros},
        {1412, Entry::Reformat},       {1414, Entry::FormatAssistant}, {1421, Entry::SpeechControl},
        {1423, Entry::SpeechCasting},  {2204, Entry::Revisions},
        {2301, Entry::Bookmarks},      {2403, Entry::ScriptNotes},     {2600, Entry::Report},
        {2603, Entry::Report},         {2607, Entry::Report},
    };
    // First round, without a provider: the command is disabled, yet obeying it still returns true,
    // so it counts as handled and is not passed on.
    for (const auto& [command, entry] : routes) {
        EXPECT_FALSE(Enabled(command)) << command;
        EXPECT_TRUE(mDocument->ObeyCommand(command, nullptr)) << command;
    }
    Record();
    // Second round, with the recorder: the last log entry must hold this row's entry and command.
    // The log is not cleared between rows, so only its end is compared.
    for (const auto& [command, entry] : routes) {
        ASSERT_TRUE(mDocument->ObeyCommand(command, nullptr));
        ASSERT_FALSE(mLog.opened.empty()) << command;
        EXPECT_EQ(mLog.opened.back(), std::make_pair(entry, command)) << command;
    }
    EXPECT_TRUE(Enabled(2600));
    EXPECT_TRUE(Enabled(1304));
}

TEST_F(OMSPDocumentTest, TheProgramsSheetsOpenOnTheScriptWindowAndTheDialogsItLacksStayDisabled)
{
    RegisterDialogClasses();
    OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
    // The null pointer passed as sheet serves only to name the type and is not followed. Its const
    // is stripped to get a type the cast below can use. No sheet is closed between calls, so each
    // command is sent while the previous sheet may still be up and must make its own the current
    // one.
    const auto opens = [this](CommandT command, const auto* sheet) {
        using Sheet = std::remove_cv_t<std::remove_pointer_t<decltype(sheet)>>;
        EXPECT_TRUE(Enabled(command)) << command;
        EXPECT_TRUE(mDocument->ObeyCommand(command, nullptr));
        const auto* opened = dynamic_cast<Sheet*>(mDocument->GetSheet());
        ASSERT_NE(opened, nullptr) << command;
        EXPECT_TRUE(opened->IsOpen()) << command;
        EXPECT_EQ(&opened->GetParentWindow(), mDocument->GetSPWindow()) << command;
    };
    opens(1205, static_cast<OMPageLayoutSheet*>(nullptr));
    opens(1206, static_cast<OMMoreContinuedSheet*>(nullptr));
    opens(2403, static_cast<OMScriptNotesSheet*>(nullptr));
    opens(2204, static_cast<OMRevisionsSheet*>(nullptr));
    opens(1304, static_cast<OMSmartTypeSheet*>(nullptr));
    opens(1306, static_cast<OMMacrosSheet*>(nullptr));
    EXPECT_TRUE(Enabled(1301));
    EXPECT_TRUE(Enabled(1204));
    EXPECT_TRUE(Enabled(2301));
    for (const CommandT command : {1003})
        EXPECT_FALSE(Enabled(command)) << command;
    // The provider still offers both dialogs, so it must be the lock that disables them now.
    mDocument->GetSPDocument()->SetLocked(true);
    EXPECT_FALSE(Enabled(1304));
    EXPECT_FALSE(Enabled(1306));
}

TEST_F(OMSPDocumentTest, TheNotesListIsWrittenIntoTheChosenFolderReplacingTheLastAndAFailureIsShown)
{
    OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
    Text().InsertText("INT. ROOM", gDocumentRangeSpec, false, false);
    EXPECT_TRUE(Enabled(2609));
    // The file takes the document's name with the extension changed, so the untitled script gives
    // "Untitled Document.xml".
    const std::string name = OBStringUtil::RemoveExtension(mDocument->GetName()) + ".xml";
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path()};
    // The existing file is longer than the list, so a write that did not shorten it would leave
    // old text at the end and fail the comparison.
    const std::string written = mFolder.Write(name, "older and longer than the list");
    mResponder.Then(Kind::ChooseFolder, chosen);
    mDocument->ObeyCommand(2609, nullptr);
    // The script has no notes, which leaves an empty content element inside the episode.
    EXPECT_EQ(TemporaryFolder::Read(written), "<episode name=\"" + OBStringUtil::RemoveExtension(name) +
                                                  "\">\r\n   <content>\r\n   </content>\r\n</episode>\r\n");

    // This folder is not created, so opening the file fails. The command then asks twice, first
    // for the folder and then with an alert, and both answers are queued.
    chosen.mPaths = {mFolder.Path() + "gone/"};
    mResponder.Then(Kind::ChooseFolder, chosen).Then(Kind::Alert, OBAnswer::kOK);
    mDocument->ObeyCommand(2609, nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Unable to export to file " + name);
}

TEST_F(OMSPDocumentTest, TheCharactersExportWritesTheirDocumentsAndListWithoutRecordingRecentFiles)
{
    RegisterDialogClasses();
    OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
    Text().InsertText("CAROL", gDocumentRangeSpec, false, false);
    Stored().mSmartTypeCharacters.emplace_back("CAROL");
    const OMRecentOpenedMgr recent;
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path()};
    // Run with recording on and then off, because the export must put back the state it found. One
    // that simply switched recording on afterwards would pass the first round and fail the second.
    for (const bool recording : {true, false}) {
        OMRecentOpenedMgr::Get()->SetRecording(recording);
        mResponder.Then(Kind::ChooseFolder, chosen);
        mDocument->ObeyCommand(2608, nullptr);
        EXPECT_EQ(OMRecentOpenedMgr::Get()->IsRecording(), recording);
    }
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() + "CAROL.obr"));
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() + "Enhancements_Import_1_0.dtd"));
    const std::string master = TemporaryFolder::Read(mFolder.Path() + "MASTER.xml");
    // The list refers to each character's document by a file URL built from the chosen folder, so
    // the exported folder cannot be moved without the references going stale.
    EXPECT_NE(master.find("value= \"file:///" + mFolder.Path() + "CAROL.obr\"/>"), std::string::npos);
    EXPECT_TRUE(recent.GetPaths().empty());

    chosen.mPaths = {mFolder.Path() + "gone/"};
    mResponder.Then(Kind::ChooseFolder, chosen).Then(Kind::Alert, OBAnswer::kOK);
    mDocument->ObeyCommand(2608, nullptr);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Unable to export to folder " + mFolder.Path() + "gone/");
}

TEST_F(OMSPDocumentTest, TheCharactersExportFormatWritesIntoTheFolderOfTheFileGiven)
{
    RegisterDialogClasses();
    // Has to exist before the format is looked up by name below, as the factory is what supplies
    // it.
    OMAvidXMLExportFactory factory;
    Stored().mSmartTypeCharacters.emplace_back("BOB");
    FindExportFormatByName(OBStringResource(61591).GetString())
        .Save(&Script(), OBFileSpec(mFolder.Path() + "ignored.xml"), 0);
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() + "BOB.obr"));
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() + "MASTER.xml"));
    // Only the folder of the given path is used; its file name must not appear on disk.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() + "ignored.xml"));
}

TEST_F(OMSPDocumentTest, CommandTwentySixHundredSixIsNoReportAndGoesToTheBase)
{
    // With text in the script, a disabled 2606 cannot be put down to the script being empty.
    Text().InsertText("INT. ROOM", gDocumentRangeSpec, false, false);
    Record();
    // The number lies among the report commands, so a test for a range would wrongly catch it.
    // Both calls are made in turn and their results compared, and the empty log shows that no
    // dialog was asked for.
    EXPECT_EQ(mDocument->ObeyCommand(2606, nullptr), mDocument->OMTxeDocument::ObeyCommand(2606, nullptr));
    EXPECT_TRUE(mLog.opened.empty());
    EXPECT_EQ(Enabled(2606), BaseEnabled(2606));
}

TEST_F(OMSPDocumentTest, TheCharacterReportOfAScriptWithoutCharactersStopsWithANotice)
{
    Text().InsertText("INT. ROOM", gDocumentRangeSpec, false, false);
    Record();
    // There is a heading but no character, so the command ends in this alert before any dialog is
    // opened.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mDocument->ObeyCommand(2603, nullptr);
    EXPECT_TRUE(mLog.opened.empty());
}

TEST_F(OMSPDocumentTest, AnExportWritesIntoTheChosenFolderAndACancelledChoiceWritesNothing)
{
    Record();
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path()};
    // The first command gets the folder and the second the cancellation, in the order queued. The
    // script is empty, which disables both menu items, but obeying a command does not look at that
    // state.
    mResponder.Then(Kind::ChooseFolder, chosen).Then(Kind::ChooseFolder, OBAnswer::kCancel);
    mDocument->ObeyCommand(2609, nullptr);
    mDocument->ObeyCommand(2608, nullptr);
    EXPECT_EQ(mResponder.Asked().front().mMessage, "Choose an XML Export folder.");
    // One entry for two commands: the cancelled export never called its writer.
    EXPECT_EQ(mLog.opened, (std::vector<std::pair<Entry, std::int32_t>>{{Entry::ScriptNotesExport, 0}}));
    EXPECT_EQ(mLog.exportedTo, std::vector<std::string>{mFolder.Path()});
}

TEST_F(OMSPDocumentTest, TheTitlePageIsMadeOnceAndBroughtBackUntilItCloses)
{
    Record();
    for (int time = 0; time < 3; ++time)
        mDocument->ObeyCommand(1302, nullptr);
    mDocument->ReleaseTitlePage();
    mDocument->ObeyCommand(1302, nullptr);
    // Of the four commands, the first makes the page, the next two show it, and the one after the
    // release makes another. That gives two made and two shown, so the document leaves the first
    // showing to whoever makes the page.
    EXPECT_EQ(mLog.titlePagesMade, 2);
    EXPECT_EQ(mLog.titlePagesShown, 2);
}

TEST_F(OMSPDocumentTest, ALockedScriptDisablesItsEditingCommandsAndKeepsTheOthers)
{
    Text().InsertText("INT. ROOM", gDocumentRangeSpec, false, false);
    Record();
    // Locks the script; the file kind goes from the 5 of a new script to 7.
    Script().SetFlagOnTexts(true);
    EXPECT_EQ(mDocument->GetFileKind(), 7);
    for (const CommandT command : {11, 28, 1203, 1308, 1309, 2201, 2202, 2203, 2204, 1505, 2500, 5020})
        EXPECT_FALSE(Enabled(command)) << command;
    for (const CommandT command : {1302, 2300, 2301, 2302, 2303, 2400, 2403, 2600, 2603, 2609})
        EXPECT_TRUE(Enabled(command)) << command;
    // The lock makes no difference to this command, whose state is still the base class's.
    EXPECT_EQ(Enabled(2200), BaseEnabled(2200));
}

TEST_F(OMSPDocumentTest, AnEmptyScriptDisablesTheReportsAndTheComparison)
{
    Record();
    for (const CommandT command : {1415, 10002, 2600, 2601, 2605, 2607, 2608, 2609})
        EXPECT_FALSE(Enabled(command)) << command;
    // Locking disables editing but must not bring back a report that the empty text has disabled.
    Script().SetFlagOnTexts(true);
    EXPECT_FALSE(Enabled(2600));
}

TEST_F(OMSPDocumentTest, AChoiceInTheNoteDefinitionsMenuCountsFromTheScriptNotesItem)
{
    // Eight items with the script notes command on the fifth. The position of that item, not the
    // top of the menu, is where counting starts.
    OMSPDocument* document = DocumentWithMenu(OMSPDocument::kNoteDefinitionsMenu, 8, 5, 2403);
    OBScriptNoteMgr& notes = document->GetSPDocument()->GetSPText()->Data().Data().mScriptNoteMgr;
    // A second definition, copied from the first, makes index 1 valid. Starting from 1 lets the
    // expected 0 show that the choice changed something.
    notes.GetDefinitions().push_back(notes.GetDefinitions().front());
    notes.SetCurrentDefinitionIndex(1);
    // Item 7 is two places after the script notes item at 5 and must choose definition 0.
    EXPECT_TRUE(document->ObeyCommand(LCommander::SyntheticCommand(OMSPDocument::kNoteDefinitionsMenu, 7), nullptr));
    EXPECT_EQ(notes.GetCurrentDefinitionIndex(), 0);
}

TEST_F(OMSPDocumentTest, ItemNOfTheElementsMenuAppliesElementNMinusOne)
{
    const std::vector<OBElement>& elements = Text().Elements().GetElements();
    EXPECT_TRUE(Enabled(LCommander::SyntheticCommand(OMSPDocument::kElementsMenu, 3)));
    EXPECT_TRUE(mDocument->ObeyCommand(LCommander::SyntheticCommand(OMSPDocument::kElementsMenu, 3), nullptr));
    EXPECT_EQ(Text().ElementAt(gSelectionRangeSpec).GetName(), elements[2].GetName());
    // This command takes its element number through the parameter, counted from 1 like the menu
    // items, so 5 gives elements[4]. The cast is there because the parameter is a pointer to
    // non-const data.
    const std::int32_t fifth = 5;
    mDocument->ObeyCommand(1500, const_cast<std::int32_t*>(&fifth));
    EXPECT_EQ(Text().ElementAt(gSelectionRangeSpec).GetName(), elements[4].GetName());
    // One past the last element: the command is turned down and returns false.
    EXPECT_FALSE(mDocument->ObeyCommand(
        LCommander::SyntheticCommand(OMSPDocument::kElementsMenu, static_cast<UInt16>(elements.size() + 1)), nullptr));
}

TEST_F(OMSPDocumentTest, TheElementCommandAndTheDualDialogueToggleAreOneUndoStepEachAndOffInALockedScript)
{
    Type("int. room\r");
    SendKey(Qt::Key_3, "3", Qt::ControlModifier);
    Type("john\rHi.\r");
    SendKey(Qt::Key_3, "3", Qt::ControlModifier);
    Type("mary\rBye.");
    const std::string typed = All();
    // Empties the undo history but not the text, which the comparisons below still find. Without
    // it the typing would remain as further steps and the final CanUndo check would fail.
    Script().Clear();

    // The heading has nine characters and a return, so 10 is the start of the first cue.
    Text().SetSelection(OBRangeSpec(10), 0);
    EXPECT_TRUE(Enabled(5009));
    EXPECT_TRUE(mDocument->ObeyCommand(5009, nullptr));
    // Both speeches are now inside one embedded object, which stands where the first cue began.
    EXPECT_EQ(Text().EmbeddedRefAt(10).Type(), OBEmbeddedDualDialogue::kType);
    Script().Undo();
    EXPECT_EQ(All(), typed);

    const std::vector<OBElement>& elements = Text().Elements().GetElements();
    Text().SetSelection(OBRangeSpec(0), 0);
    const std::int32_t second = 2;
    EXPECT_TRUE(Enabled(1500));
    mDocument->ObeyCommand(1500, const_cast<std::int32_t*>(&second));
    EXPECT_EQ(Text().ElementAt(OBRangeSpec(0)).GetName(), elements[1].GetName());
    Script().Undo();
    EXPECT_EQ(Text().ElementAt(OBRangeSpec(0)).GetName(), "Scene Heading");
    // Each command was undone by a single Undo and nothing is left over, so neither recorded a
    // second step.
    EXPECT_FALSE(Script().CanUndo());

    Script().SetFlagOnTexts(true);
    for (const CommandT command : {CommandT{1500}, CommandT{5009}, LCommander::SyntheticCommand(OMSPDocument::kElementsMenu, 2)})
        EXPECT_FALSE(Enabled(command)) << command;
    // Both commands are sent although their items are disabled, to show that carrying them out is
    // refused too and does not depend on the menu.
    mDocument->ObeyCommand(1500, const_cast<std::int32_t*>(&second));
    mDocument->ObeyCommand(5009, nullptr);
    EXPECT_EQ(Text().ElementAt(OBRangeSpec(0)).GetName(), "Scene Heading");
    EXPECT_EQ(All(), typed);
}

TEST_F(OMSPDocumentTest, SavingAsXMLThenOpeningGivesTheScriptBackUnderItsName)
{
    Type("int. house - day\rJohn waits.");
    Record();
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path() + "/Pilot.obx"};
    mResponder.Then(Kind::SaveAs, chosen);
    int saving = 0;
    struct Counter : OBObserver {
        int& count;
        explicit Counter(int& counted) : count(counted) {}
        void Notify(const OBNotification&) override { ++count; }
    } counter(saving);
    OBNotificationCenter::Instance().AddObserver(&counter, OMSPDocument::kDocumentBeingSaved, nullptr);
    mDocument->ObeyCommand(kCmdSaveAs, nullptr);
    // The counter is a local object, so it must be taken off the notification centre before the
    // test ends.
    OBNotificationCenter::Instance().RemoveObserver(&counter, "");
    EXPECT_EQ(saving, 1);
    EXPECT_EQ(mDocument->GetName(), "Pilot.obx");
    EXPECT_FALSE(mDocument->IsModified());
    // Read before closing, because mDocument is not to be used after AttemptClose. The script was
    // just saved, so closing has nothing to ask and no answer is queued for it.
    const std::string saved = All();
    mDocument->AttemptClose();

    OMSPDocument* reopened = OMSPDocument::Make(&mApp, OBFileSpec(mFolder.Path() + "/Pilot.obx"));
    ASSERT_NE(reopened, nullptr);
    OBTimeHandler::Dispatch();
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(reopened->GetName(), "Pilot.obx");
    EXPECT_EQ(reopened->GetSPDocument()->GetSPText()->GetText(gDocumentRangeSpec, false, false), saved);
    EXPECT_EQ(reopened->GetSPDocument()->GetSPText()->ElementAt(OBRangeSpec(18)).GetName(), "Action");

    // The dated copy left by the save is in the form its name says.
    const std::string backups = mFolder.Path() + "data/ombrel/Ombrel 8/Backup";
    ASSERT_TRUE(std::filesystem::is_directory(backups));
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backups)) {
        ++copies;
        EXPECT_EQ(entry.path().extension(), ".obx");
        // Reads the file itself, since a copy in another form could still carry the right
        // extension.
        EXPECT_TRUE(OBXMLDocument::IsScriptFile(OBFileSpec(entry.path().string()))) << entry.path();
    }
    // One save leaves one copy.
    EXPECT_EQ(copies, 1);
}

TEST_F(OMSPDocumentTest, SavingInTheOlderFormatWarnsUntilTheBoxIsTickedAndTheOtherFormatsNever)
{
    Type("int. house - day");
    const std::vector<OBSaveAsFormat> formats = Script().GetSaveAsFormats();
    const std::string obr = OBOBRFormat().GetDescription();
    // The position in the list of formats is what the Save As answer uses as its filter index. A
    // name that is missing gives the size of the list, which is no valid index.
    auto filterOf = [&](const std::string& name) {
        const auto found = std::find_if(formats.begin(), formats.end(),
                                        [&](const OBSaveAsFormat& format) { return format.GetName() == name; });
        return static_cast<std::int32_t>(found - formats.begin());
    };
    // Tells three states apart: nothing stored yet, warning still wanted (true) and warning turned
    // off (false).
    auto stored = [](const std::string& name) -> std::optional<bool> {
        bool value = true;
        if (!OBPreference().Exists("Show Export To " + name))
            return std::nullopt;
        OBPreference().GetBool("Show Export To " + name, value);
        return value;
    };
    // Without a tick value no alert answer is queued, which is how a save that must not warn is
    // expressed. With one, the alert is answered OK with the box set to that value.
    auto saveAs = [&](const std::string& file, const std::string& format, std::optional<bool> tick) {
        OBAnswer chosen;
        chosen.mChoice = OBAnswer::kOK;
        chosen.mPaths = {mFolder.Path() + "/" + file};
        chosen.mFilterIndex = filterOf(format);
        mResponder.Then(Kind::SaveAs, chosen);
        if (tick) {
            OBAnswer box;
            box.mChoice = OBAnswer::kOK;
            box.mChecked = *tick;
            mResponder.Then(Kind::Alert, box);
        }
        mDocument->ObeyCommand(kCmdSaveAs, nullptr);
    };

    // The box is left clear, so the preference stays true and the next save warns again.
    saveAs("Pilot.obr", obr, false);
    EXPECT_FALSE(mResponder.LastAsked().mCheckBoxText.empty());
    EXPECT_EQ(stored(obr), true);
    EXPECT_TRUE(OMTxeDocument::IsBinaryDocument(OBFile(OBFileSpec(mFolder.Path() + "/Pilot.obr"))));
    // The same save with the box ticked stores false; the one after it is given no alert answer.
    saveAs("Pilot.obr", obr, true);
    EXPECT_EQ(stored(obr), false);
    saveAs("Pilot.obr", obr, std::nullopt);

    const std::string xml = formats.front().GetName();
    // Nothing is stored for this format before its first save. Saving then stores false without
    // asking, unlike the older format, whose first save warns.
    EXPECT_EQ(stored(xml), std::nullopt);
    saveAs("Pilot.obx", xml, std::nullopt);
    EXPECT_EQ(stored(xml), false);
    EXPECT_EQ(mDocument->GetName(), "Pilot.obx");
}

TEST_F(OMSPDocumentTest, SavingAsOntoItsOwnFileSavesTheScriptInPlace)
{
    Type("int. house - day");
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path() + "/Pilot.obx"};
    mResponder.Then(Kind::SaveAs, chosen);
    mDocument->ObeyCommand(kCmdSaveAs, nullptr);
    Type("\rmore");
    OBTimeHandler::Dispatch();
    ASSERT_TRUE(mDocument->IsModified());

    // The same path is chosen again, now the document's own file. No answer is queued for a
    // question about replacing it.
    mResponder.Then(Kind::SaveAs, chosen);
    mDocument->ObeyCommand(kCmdSaveAs, nullptr);
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(mDocument->GetName(), "Pilot.obx");
    const std::string saved = All();
    // The comparison below reads the file again, so the added line must really have reached the
    // disk and not just cleared the modified flag.
    mDocument->AttemptClose();
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, OBFileSpec(mFolder.Path() + "/Pilot.obx"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetSPDocument()->GetSPText()->GetText(gDocumentRangeSpec, false, false), saved);
}

// Keys typed and saved before the program idled: what the text tells of them afterwards is older than the save.
TEST_F(OMSPDocumentTest, ASaveRightAfterTypingLeavesTheScriptUnchangedOnceTheProgramIdles)
{
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    // Both forms are tried, since each has its own way of writing. The second round types on in
    // the script that the first one saved.
    for (const char* name : {"Pilot.obx", "Pilot.obr"}) {
        chosen.mPaths = {mFolder.Path() + "/" + name};
        Type("int. house - day");
        mResponder.Then(Kind::SaveAs, chosen);
        mDocument->ObeyCommand(kCmdSaveAs, nullptr);
        // Runs the change report that was still waiting when the save cleared the flag; it must
        // not set the flag again.
        OBTimeHandler::Dispatch();
        EXPECT_FALSE(mDocument->IsModified()) << name;
    }
}

TEST_F(OMSPDocumentTest, ABinaryScriptOpensWhateverItsExtensionAndSavesInTheFormOfItsName)
{
    Type("int. house - day");
    // The extension names none of the script forms used here, so opening has to go by the contents
    // of the file.
    const OBFileSpec binary(mFolder.Path() + "/Pilot.backup");
    mDocument->WriteSafely(binary);
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, binary);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetSPDocument()->GetSPText()->GetText(gDocumentRangeSpec, false, false), All());
    EXPECT_EQ(reopened->GetName(), "Pilot.backup");

    // A template opens as a copy titled after the file without its extension. The copy has no file
    // of its own, so saving it cannot overwrite the template.
    const OBFileSpec templated(mFolder.Path() + "/Sitcom.obxt");
    mDocument->WriteSafely(templated);
    OMSPDocument* untitled = OMSPDocument::Make(&mApp, templated);
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->GetOMWindow()->GetTitle(), "Untitled Sitcom");
    EXPECT_FALSE(untitled->IsSpecified());
}

TEST_F(OMSPDocumentTest, RevertingReopensTheScriptAsLastSaved)
{
    Type("int. house - day");
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path() + "/Pilot.obx"};
    // Two answers, one for the save and one that confirms the revert.
    mResponder.Then(Kind::SaveAs, chosen).Then(Kind::Alert, OBAnswer::kOK);
    mDocument->ObeyCommand(kCmdSaveAs, nullptr);
    const std::string saved = All();
    Type("\rmore");
    // The text tells its document of the change when the program next idles.
    OBTimeHandler::Dispatch();
    ASSERT_TRUE(mDocument->IsModified());
    // The old document is replaced by a new one once the program idles, so mDocument is left alone
    // from here and the script is reached through the document list.
    mDocument->ObeyCommand(kCmdRevert, nullptr);
    RunLoop::Instance().RunUntilIdle();

    // Exactly one document means that the old one has closed and the new one is not an extra
    // window.
    ASSERT_EQ(OBDocument::GetDocumentList().size(), 1u);
    auto* reverted = dynamic_cast<OBSPDocument*>(OBDocument::GetDocumentList().front());
    ASSERT_NE(reverted, nullptr);
    EXPECT_EQ(reverted->GetSPText()->GetText(gDocumentRangeSpec, false, false), saved);
}

TEST_F(OMSPDocumentTest, ClosingStoresThePendingInspectorEditsFirst)
{
    Record();
    mDocument->AttemptClose();
    // The log belongs to the fixture and so can be read after the document has closed.
    EXPECT_EQ(mLog.inspectorSteps, 1);
}

} // namespace

// With OMBREL_WRITE_STATIONERY set, the test writes the shipped stationery again instead of comparing, for when a new
// script's defaults change. The script has no window, so that each new one is placed as windows are.
TEST_F(OMSPDocumentTest, TheShippedStationeryIsANewScriptSavedAsATemplate)
{
    // The stationery names the fonts themselves, whatever substitutions an application started.
    const StSingletonSetAside<OBFontMappingMgr> noSubstitutions;
    const std::string shipped = TestPaths::DataFolder() + "/../../resources/Stationery/Scripts/Screenplay.obxt";
    const std::string written = mFolder.Path() + "Screenplay.obxt";
    FakePlatformDocument platform;
    OBSPDocument script(&platform);
    script.FindSaveAsFormat("obxt").Save(&script, OBFileSpec(written), 1);
    // The copy is made before the comparison, which then reads the file just written. In a normal
    // run the files must match byte for byte, so whatever changes a new script's defaults or the
    // saved form makes this fail until the shipped file is written again.
    if (std::getenv("OMBREL_WRITE_STATIONERY"))
        std::filesystem::copy_file(written, shipped, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(TemporaryFolder::Read(shipped), TemporaryFolder::Read(written));
}

// The sample scripts that the advice links open, one of each kind laid out as that kind is, written as the
// stationery is: a template each, so that opening one makes an untitled copy and the installed file never changes.
namespace shipped_samples {

using SampleParagraphs = std::vector<std::pair<std::string, std::string>>;

// The shape runs before the paragraphs are laid in, because they may use elements that only it
// adds.
struct SampleScript {
    const char* name;
    // Shapes the new script's elements into those of the kind.
    void (*shape)(OBElementList& elements);
    // Pairs of element name and paragraph text, in script order. A name must match an element of
    // the shaped script exactly.
    SampleParagraphs paragraphs;
};

// Both indents are inches from the same left edge, so 1.5 and 7.5 leave a column six inches wide;
// stored in points, the left one is 108. The element must already be in the list.
void Indent(OBElementList& elements, const std::string& name, double left, double right,
            OBAlignment alignment = OBAlignment::Left)
{
    OBParagraphSpec& paragraph = elements.FindByName(name)->GetParagraphSpec();
    paragraph.SetLeftIndent(OBInchesToPoints(left));
    paragraph.SetRightIndent(OBInchesToPoints(right));
    paragraph.SetAlignment(alignment);
}

// Copies one definition from the import defaults into the script's own elements. The name has to
// be one of those defaults.
void AddImported(OBElementList& elements, const std::string& name)
{
    const std::span<const OBElementDefault> imported = OBImportDefaultElements();
    const auto row = std::find_if(imported.begin(), imported.end(),
                                  [&](const OBElementDefault& each) { return each.mName == name; });
    // The span covers just the row found, so a single element is appended and back() below is that
    // element.
    OBAppendDefaultElements(elements, std::span<const OBElementDefault>(row, 1));
    OBElement& added = elements.GetElements().back();
    // Drops the shortcut that came with the definition, so it cannot clash with one the script
    // already uses. Callers give a new one where they want it.
    added.SetShortcut("");
    Indent(elements, name, 1.5, 7.5, OBAlignment::Center);
}

// An act opens on a new page, centred; a stage play's acts hold scenes, a teleplay's end with a line of their own.
void AddActs(OBElementList& elements, bool stage)
{
    AddImported(elements, "Act");
    elements.FindByName("Act")->SetShortcut("9");
    // A stage play keeps the Return key the act was imported with; the change below is for
    // teleplays only.
    if (stage) {
        AddImported(elements, "Scene");
        return;
    }
    elements.FindByName("Act")->SetReturnKey("Scene Heading");
    // Copied by value, since adding to the list can move its elements and leave references to them
    // behind. It is taken after the Act is complete, so only the differences are set below.
    OBElement end = *elements.FindByName("Act");
    end.SetName("End of Act");
    end.SetShortcut("");
    end.SetReturnKey("Act");
    // The Act starts a page and the copy would too; the closing line must stay on the page where
    // its act ends.
    end.GetParagraphSpec().SetNewPage(false);
    end.GetParagraphSpec().SetSpaceBefore(2);
    // Gives the copy a fresh style sheet ID in place of the one it shares with the Act.
    end.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
    elements.GetElements().push_back(std::move(end));
}

// A new script's elements already are those of a screenplay, so nothing is changed. The life story
// uses the same layout.
void ShapeScreenplay(OBElementList&) {}

// Stage directions indented and in parentheses, names centred above speeches that run the page's width.
void ShapeStagePlay(OBElementList& elements)
{
    AddActs(elements, true);
    Indent(elements, "Action", 4.0, 7.5);
    Indent(elements, "Character", 1.5, 7.5, OBAlignment::Center);
    Indent(elements, "Dialogue", 1.5, 7.5);
    Indent(elements, "Parenthetical", 3.0, 6.0);
    Indent(elements, "Transition", 5.5, 7.5, OBAlignment::Right);
}

void ShapeTeleplay(OBElementList& elements)
{
    AddActs(elements, false);
}

// Each name is also the name of the shipped file. Changing a word, an element or a shape changes
// the file built from it, so the shipped one then has to be written again.
const SampleScript kSampleScripts[] = {
    {"Sample Screenplay",
     ShapeScreenplay,
     {{"Scene Heading", "INT. KITCHEN - NIGHT"},
      {"Action", "A kettle starts to whistle. ANNA (40s) does not move."},
      {"Character", "ANNA"},
      {"Dialogue", "Let it sing. Somebody in this house should."},
      {"Transition", "CUT TO:"}}},
    {"Sample Stage Play",
     ShapeStagePlay,
     {{"Act", "ACT ONE"},
      {"Scene", "SCENE 1"},
      {"Action", "(A kitchen, late at night. A kettle on the stove. ANNA, in her forties, sits at the table with "
                 "her coat still on.)"},
      {"Action", "(The kettle begins to whistle. ANNA does not move. TOM enters from the hall.)"},
      {"Character", "TOM"},
      {"Dialogue", "You'll have the neighbours round."},
      {"Character", "ANNA"},
      {"Parenthetical", "(not looking at him)"},
      {"Dialogue", "Let it sing. Somebody in this house should."},
      {"Action", "(TOM takes the kettle off the stove. Silence. He sits down opposite her.)"},
      {"Character", "TOM"},
      {"Dialogue", "I saw the letter, Anna."},
      {"Action", "(A long pause. The lights fade slowly on them both.)"},
      {"Transition", "BLACKOUT."},
      {"Scene", "SCENE 2"},
      {"Action", "(The same kitchen, morning. The letter lies open on the table. ANNA is alone.)"},
      {"Character", "ANNA"},
      {"Dialogue", "Twenty years, and he reads it on a Tuesday."},
      {"Transition", "CURTAIN."}}},
    {"Sample Teleplay",
     ShapeTeleplay,
     {{"Act", "TEASER"},
      {"Action", "FADE IN:"},
      {"Scene Heading", "INT. HARBOUR POLICE STATION - NIGHT"},
      {"Action", "Rain on the windows. Detective RUTH OKAFOR (50s) empties a soaked wallet under a desk lamp."},
      {"Character", "RUTH"},
      {"Dialogue", "Nobody drops a wallet in the harbour by accident."},
      {"Action", "She turns over a photograph: a child on a fishing boat. Her face changes."},
      {"End of Act", "END OF TEASER"},
      {"Act", "ACT ONE"},
      {"Scene Heading", "EXT. HARBOUR - DAWN"},
      {"Action", "Gulls. RUTH walks the quay with Constable DEV PATEL (20s), who carries two coffees."},
      {"Character", "DEV"},
      {"Dialogue", "The harbourmaster says that boat hasn't sailed in ten years."},
      {"Character", "RUTH"},
      {"Parenthetical", "(taking a coffee)"},
      {"Dialogue", "Then someone has been lying to him for ten years."},
      {"Transition", "CUT TO:"},
      {"Scene Heading", "INT. FISHING BOAT - CABIN - CONTINUOUS"},
      {"Action", "Dust, old nets, and on the bunk a child's drawing of the same boat. It is fresh."},
      {"End of Act", "END OF ACT ONE"}}},
    {"Sample Life Story",
     ShapeScreenplay,
     {{"Scene Heading", "EXT. FISHING VILLAGE - BEACH - DAY (1952)"},
      {"Action", "SUPER: \"Based on a true story.\""},
      {"Action", "Young MARGARET HALE (9) runs barefoot along the shingle, a notebook held high above the spray."},
      {"Character", "MARGARET (V.O.)"},
      {"Dialogue", "My father said the sea kept no secrets. He was wrong about that, as he was about most things."},
      {"Scene Heading", "INT. TOWN LIBRARY - NIGHT (1978)"},
      {"Action", "MARGARET, now in her thirties, types by lamplight. Pages pile up beside a cold cup of tea."},
      {"Character", "MARGARET"},
      {"Parenthetical", "(to herself)"},
      {"Dialogue", "Start with the sea. It always starts with the sea."},
      {"Transition", "DISSOLVE TO:"},
      {"Scene Heading", "EXT. FISHING VILLAGE - BEACH - DAY (2001)"},
      {"Action", "The same shingle. MARGARET (70s) walks slowly, the old notebook in her hand."},
      {"Action", "SUPER: \"Margaret Hale published eleven books. The first was about her father.\""},
      {"Transition", "FADE OUT."}}},
};

} // namespace shipped_samples

TEST_F(OMSPDocumentTest, TheShippedSampleScriptsAreScriptsOfTheirKindSavedAsTemplates)
{
    const StSingletonSetAside<OBFontMappingMgr> noSubstitutions;
    for (const shipped_samples::SampleScript& sample : shipped_samples::kSampleScripts) {
        const std::string shipped =
            TestPaths::DataFolder() + "/../../resources/Orvalis/Documents/" + sample.name + ".obxt";
        const std::string written = mFolder.Path() + sample.name + ".obxt";
        FakePlatformDocument platform;
        OBSPDocument script(&platform);
        // The elements are shaped and their definitions applied while the script is still empty,
        // so the paragraphs get the final indents when their elements are set below.
        sample.shape(script.GetScript().GetElements());
        script.GetScript().ApplyElementDefinitions();
        OBSPText& text = *script.GetSPText();
        // The paragraphs are joined with returns between them, with none before the first or after
        // the last, so the script does not end in an empty paragraph.
        std::string all;
        for (const auto& [element, words] : sample.paragraphs)
            all += (all.empty() ? "" : "\r") + words;
        text.InsertString(all, OBRangeSpec(0));
        std::int32_t start = 0;
        // A second pass over the same paragraphs gives each its element by position, since text
        // inserted in one go does not pick elements as typing does.
        for (const auto& [element, words] : sample.paragraphs) {
            const OBElement* chosen = text.Elements().FindByName(element);
            ASSERT_NE(chosen, nullptr) << element;
            script.GetScript().SetElementOfRange(*chosen, OBRangeSpec(start), true);
            // The extra one steps over the return: "INT. KITCHEN - NIGHT" has 20 characters, so
            // the next paragraph starts at 21. Sizes are in bytes, which match text positions
            // because the samples are plain ASCII.
            start += static_cast<std::int32_t>(words.size()) + 1;
        }
        script.FindSaveAsFormat("obxt").Save(&script, OBFileSpec(written), 1);
        if (std::getenv("OMBREL_WRITE_STATIONERY")) {
            // The folder is made first, as copying a file does not create the folders in its path.
            std::filesystem::create_directories(std::filesystem::path(shipped).parent_path());
            std::filesystem::copy_file(written, shipped, std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(TemporaryFolder::Read(shipped), TemporaryFolder::Read(written)) << sample.name;
    }
}

TEST_F(OMSPDocumentTest, AScriptMadeNewFromStationeryIsUntitledKeepsNoFileAndIsNoTemplate)
{
    Text().InsertText("FADE IN:", gDocumentRangeSpec, false, false);
    const std::string stationery = mFolder.Path() + "Sitcom.obxt";
    mDocument->WriteSafely(OBFileSpec(stationery));
    // Kept to show at the end that neither making a script from the stationery nor saving that
    // script has touched it.
    const std::string kept = TemporaryFolder::Read(stationery);

    // Asked for as a new document, the script takes the next untitled name. The fixture's own
    // script holds the first one, hence the 2, and the stationery's name is not used.
    OMSPDocument* made = OMSPDocument::Make(&mApp, OBFileSpec(stationery), OMDocument::OpenAs::NewDocument);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Untitled Document 2");
    EXPECT_FALSE(made->IsSpecified());
    EXPECT_FALSE(made->IsModified());
    // The file was a template, but the script made from it must lose that mark, or its own saves
    // would open as untitled copies.
    EXPECT_FALSE(made->GetSPDocument()->IsStationery());
    OBSPText& text = *made->GetSPDocument()->GetSPText();
    EXPECT_EQ(text.GetText(gDocumentRangeSpec, false, false), "FADE IN:");

    // Saved in the binary form, it is an ordinary script; the stationery is left as it was.
    const std::string saved = mFolder.Path() + "Pilot.obr";
    made->WriteSafely(OBFileSpec(saved));
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, OBFileSpec(saved));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetName(), "Pilot.obr");
    EXPECT_EQ(TemporaryFolder::Read(stationery), kept);

    // Opened as a file, stationery still makes a copy named after it.
    EXPECT_EQ(OMSPDocument::Make(&mApp, OBFileSpec(stationery))->GetName(), "Untitled Sitcom");
}

namespace {

TEST_F(OMSPDocumentTest, ShiftControlDigitChangesTheParagraphTheCaretIsInWhateverItsElement)
{
    struct Row {
        const char* typed;
        int key;
        const char* shifted;
        quint32 scanCode;
        const char* element;
    };
    // Under Shift a keyboard gives the digit's key, or the sign above it with the digit's key code.
    for (const Row& row : {Row{"Int. Attic - night", Qt::Key_2, "2", 0, "Action"},
                           Row{"Int. Attic - night", Qt::Key_At, "@", 11, "Action"},
                           Row{"Dust.", Qt::Key_Exclam, "!", 10, "Scene Heading"}}) {
        // Brings the script back to one empty paragraph for each row.
        Text().DeleteText(gDocumentRangeSpec);
        Type(row.typed);
        // Makes the paragraph a Shot first, so that each row starts from the same element and its
        // expected result is a real change. The text must stay exactly as typed.
        SendKey(Qt::Key_7, "7", Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Paragraphs(), std::vector<std::string>{std::string("Shot:") + row.typed}) << row.typed;
        // This form of the event carries the keyboard's scan code. In the rows with a sign, the
        // key is '@' or '!', and only the code 11 or 10 tells which digit key was pressed; in the
        // first row the key itself is the digit and the code is 0.
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::ControlModifier | Qt::ShiftModifier, row.scanCode, 0, 0,
                        row.shifted);
        QApplication::sendEvent(GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow()), &press);
        EXPECT_EQ(Paragraphs(), std::vector<std::string>{std::string(row.element) + ":" + row.typed})
            << row.typed << " with " << row.shifted;
    }
}

TEST_F(OMSPDocumentTest, AParentheticalKeepsItsBracketsAroundTheCaretAndTheNextElementFollowsThem)
{
    SendKey(Qt::Key_3, "3", Qt::ControlModifier);
    Type("Bob");
    // Without Shift, a shortcut in a paragraph that has text starts a new paragraph of that
    // element and leaves "Bob" a cue. With the return at 3 and the opening bracket at 4, the caret
    // lands at 5.
    SendKey(Qt::Key_4, "4", Qt::ControlModifier);
    EXPECT_EQ(Selection(), OBGenericRange<int>(5, 5)) << "the caret stands between the brackets: " << All();
    Type("quietly");
    // The caret still stands before the closing bracket. The dialogue must start after it, not
    // split the parenthetical.
    SendKey(Qt::Key_5, "5", Qt::ControlModifier);
    Type("Hi there.");
    EXPECT_EQ(Paragraphs(),
              (std::vector<std::string>{"Character:Bob", "Parenthetical:(quietly)", "Dialogue:Hi there."}));
}

TEST_F(OMSPDocumentTest, ADoubleClickSelectsTheWordAndATripleClickTheLine)
{
    Type("The owls hoot.");
    // A press away from the last one starts counting again.
    ClickText(0);
    EXPECT_EQ(Selection(), OBGenericRange<int>(0, 0));
    // The word "owls" runs from 4 to 8, so the press at 5 is inside it.
    ClickText(5, 2);
    EXPECT_EQ(Selection(), OBGenericRange<int>(4, 8));
    Type("Z");
    EXPECT_EQ(All(), "The Z hoot.") << "the next key replaces the word";
    // Breaks the run of presses at 5, so that the next three count as one, two, three.
    ClickText(0);
    ClickText(5, 3);
    EXPECT_EQ(Selection(), OBGenericRange<int>(0, 11));

    // Typed over, a line keeps its paragraph and element.
    ClickText(11);
    Type("\rDust.");
    const std::string element = Text().ElementAt(OBRangeSpec(0)).GetName();
    ClickText(2, 3);
    // The selection stops before the return at 11. Were the return included, typing over the line
    // would join it to the next.
    EXPECT_EQ(Selection(), OBGenericRange<int>(0, 11));
    Type("Rain.");
    EXPECT_EQ(All(), "Rain.\rDust.");
    EXPECT_EQ(Text().ElementAt(OBRangeSpec(0)).GetName(), element);
}

TEST_F(OMSPDocumentTest, TypingIsUndoneUpToTheLastCaretMoveCommandOrWindowSwitchAndTheItemNamesIt)
{
    // Goes through the current target, as the menu item does.
    const auto undo = [] { LCommander::GetTarget()->ProcessCommand(kCmdUndo); };
    Type("Rain falls");
    // Left and then right puts the caret back where it was; the move itself must end the run of
    // typing, even though the next letters follow on directly.
    SendKey(Qt::Key_Left, {});
    SendKey(Qt::Key_Right, {});
    Type(" hard");
    EXPECT_EQ(UndoItem(), "Undo Typing");
    undo();
    EXPECT_EQ(All(), "Rain falls") << "after a caret move";

    // The press at the start keeps the one at 10, the end of the text, a single click.
    ClickText(0);
    ClickText(10);
    Type(" hard");
    undo();
    EXPECT_EQ(All(), "Rain falls") << "after a click";

    Type(" now");
    // With nothing selected the command changes no text, yet the words typed after it must form a
    // step of their own.
    LCommander::GetTarget()->ProcessCommand(kCmdBold);
    Type(" here");
    undo();
    EXPECT_EQ(All(), "Rain falls now") << "after a command";

    Type(" again");
    // The new window takes the focus. The script's window is then selected again and the idle run
    // lets the switch take effect before typing goes on.
    ASSERT_NE(OMSPDocument::Make(&mApp, {}), nullptr);
    mDocument->GetSPWindow()->Select();
    RunLoop::Instance().RunUntilIdle();
    Type(" too");
    undo();
    EXPECT_EQ(All(), "Rain falls now again") << "after a window switch";
}

TEST_F(OMSPDocumentTest, BackspaceJoiningAnEmptyParagraphLeavesOneElementWhole)
{
    struct Row {
        const char* name;
        ScriptParagraphList before;
        int key;
        std::int32_t caret;
        std::string after;
    };
    // In each row the return between a full and an empty paragraph is deleted, and the full one
    // must keep its element whichever side it is on. The carets are at 1, just after the first
    // row's empty paragraph; at 4, after "BOB" and its return; and at 5, just before the return
    // after "Rain.".
    for (const Row& row : {Row{"Backspace before a parenthetical",
                               {{OBElement::kCastList, ""}, {OBElement::kParenthetical, "(quietly)"}},
                               Qt::Key_Backspace, 1, "Parenthetical:(quietly)"},
                           Row{"Backspace in an empty paragraph",
                               {{OBElement::kCharacter, "BOB"}, {OBElement::kDialogue, ""}}, Qt::Key_Backspace, 4,
                               "Character:BOB"},
                           Row{"Delete before an empty paragraph",
                               {{OBElement::kAction, "Rain."}, {OBElement::kCastList, ""}}, Qt::Key_Delete, 5,
                               "Action:Rain."}}) {
        SetScriptParagraphs(Script().GetScript(), row.before);
        Text().SetSelection(OBRangeSpec(row.caret), 0);
        SendKey(row.key, {});
        EXPECT_EQ(Paragraphs(), std::vector<std::string>{row.after}) << row.name;
        const OBElement kept = Text().ElementAt(OBRangeSpec(0));
        // The name alone could be right while the indents came from the paragraph that vanished,
        // so the real format is compared with the element's own.
        const OBParagraphDesc format = Text().GetParagraphDesc(OBRangeSpec(0, 0));
        EXPECT_EQ(format.GetLeftIndent(), kept.GetParagraphSpec().GetLeftIndent()) << row.name;
        EXPECT_EQ(format.GetRightIndent(), kept.GetParagraphSpec().GetRightIndent()) << row.name;
    }
}

TEST_F(OMSPDocumentTest, ACharacterTheScriptCannotHoldIsRefusedWithABeepAndANoteUntilTheNextKey)
{
    Type("Rain");
    // Three and four bytes in UTF-8. The longer one takes two units in a QString, but it is one
    // character and must give one beep, not two.
    for (const char* refused : {"\xE6\xBC\xA2", "\xF0\x9F\x98\x80"}) {
        const int beeps = mResponder.Beeps();
        // The key code is 0, so only the event's text says what was typed.
        SendKey(0, QString::fromUtf8(refused));
        EXPECT_EQ(All(), "Rain");
        EXPECT_EQ(mResponder.Beeps(), beeps + 1);
        EXPECT_EQ(mDocument->GetSPWindow()->GetStatusLine()->GetDescriptor(),
                  "That character cannot be typed in a script.");
    }
    // An accepted key clears the note from the status line.
    Type(".");
    EXPECT_EQ(All(), "Rain.");
    EXPECT_EQ(mDocument->GetSPWindow()->GetStatusLine()->GetDescriptor(), "");
}

} // namespace
