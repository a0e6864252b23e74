// The diagnostic mode: its log, the message and selection windows, and the dumps of a document's lists and of
// its element-scene index; and nothing of it without the mode.
#include "tests/tagging/shell/ShellTestSupport.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/Listbox.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/CurrentSelectionDebugWindow.h"
#include "tagging/shell/DebugWindow.h"
#include "tagging/shell/ESDW.h"
#include "tagging/shell/TestWindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;
using Lines = std::vector<std::string>;

// Starts the application with or without the diagnostic mode and reads back its log and windows.
// StartDiagnosing is left out where a test needs the mode off or opens a dump window by itself.
class DiagnosticsTest : public ShellTest {
protected:
    ~DiagnosticsTest() override
    {
        // Runs before the application in the base class is destroyed. Closing the windows and
        // letting the run loop finish its pending work keeps either from reaching into the next
        // test.
        Window::CloseAll(true);
        RunLoop::Instance().RunUntilIdle();
    }

    void StartDiagnosing()
    {
        // The mode must be set before the application opens, because it is during opening that the
        // log is started.
        app.SetDiagnostics(true);
        app.Event_Open();
    }
    std::string LogPath() const { return folder.Path() + "state/ombrel/QuendarDebug.txt"; }
    bool LogExists() const { return std::filesystem::exists(LogPath()); }
    std::string Log() const { return TemporaryFolder::Read(LogPath()); }

    // Whether a window of the title shows, as the user sees it.
    static bool Shown(const char* title)
    {
        // Goes through Qt's own widgets, because asking Window::Instance for a window would create
        // it and spoil a check that it is absent.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowTitle() == QString::fromLatin1(title))
                return true;
        return false;
    }

    // Element 7 "GUN" filed in scene 12 under category 3, its record at position 0.
    void FileGun()
    {
        Document& doc = app.Doc();
        // Element ids count up from 1, so six spare elements are needed before GUN can get id 7.
        for (int element = 1; element < 7; ++element)
            doc.ZAZElementList.AddElement(1, "SPARE " + std::to_string(element));
        ASSERT_EQ(doc.ZAZElementList.AddElement(3, "GUN"), 7);
        doc.ElementSceneList.Add(12, 3, 7);
    }
};

// Splits a field's text at its carriage returns. Text after the last one is not returned but fails
// the check at the end; an empty text gives no lines and passes.
Lines LinesOf(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\r'); end != std::string::npos; end = text.find('\r', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in a carriage return";
    return lines;
}

TEST_F(DiagnosticsTest, WithoutTheModeNothingShowsAndNoLogIsMade)
{
    app.Event_Open();
    EXPECT_FALSE(app.QuendarDebug);
    EXPECT_FALSE(app.CurrentSelection().IsDebug);
    // The debugger exists without the mode too, so callers need no test of their own; its calls
    // simply leave no trace.
    ASSERT_NE(app.Debugger, nullptr);
    EXPECT_TRUE(app.Debugger->StartDebug());
    app.Debugger->WriteDebug("SceneHeadingLB change event");
    app.DebugMessage("hello");
    app.SetCurrentSelection(2, 5, 0, 3, "GUN");
    // The id -1 would be written to the log if the mode were on, so this checks that path as well.
    app.Doc().ParagraphList.AddParagraph("", "", "", -1, 1, "x");
    app.Debugger->StopDebug();
    EXPECT_FALSE(LogExists());
    EXPECT_FALSE(Shown("Debugging Data"));
    EXPECT_FALSE(Shown("CurrentSelection"));
}

TEST_F(DiagnosticsTest, TheLogHoldsTheLinesOfThisRunOnlyInTheirOrder)
{
    std::filesystem::create_directories(folder.Path() + "state/ombrel");
    // Puts a log in place beforehand, so that the empty log after the start shows that old lines
    // are dropped, not added to.
    folder.Write("state/ombrel/QuendarDebug.txt", "an earlier run\n");
    StartDiagnosing();
    EXPECT_TRUE(app.QuendarDebug);
    EXPECT_TRUE(app.CurrentSelection().IsDebug);
    EXPECT_EQ(Log(), "");
    app.Debugger->WriteDebug("first");
    app.Debugger->WriteDebug("-12");
    // The lines are read while the log is still open, so each must reach the file as it is
    // written.
    EXPECT_EQ(Log(), "first\n-12\n");

    // Closing releases the debugger and adds no line of its own.
    app.Event_Close();
    EXPECT_EQ(app.Debugger, nullptr);
    EXPECT_EQ(Log(), "first\n-12\n");
}

TEST_F(DiagnosticsTest, ANegativeParagraphIdentifierIsALineOfTheLog)
{
    StartDiagnosing();
    ScriptParagraphListManager& paragraphs = app.Doc().ParagraphList;
    paragraphs.AddParagraph("", "", "", -1, 1, "x");
    paragraphs.AddParagraph("", "", "", 0, 1, "y");
    paragraphs.AddParagraph("", "", "", 4, 1, "z");
    // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int
    // before the minus is applied. Of the four ids only the two negative ones are logged.
    paragraphs.InsertElement(1, -2147483647 - 1, 1);
    EXPECT_EQ(Log(), "-1\n-2147483648\n");
    EXPECT_EQ(paragraphs.List()[0]->GetParagraphID(), -1) << "kept as given";
}

TEST_F(DiagnosticsTest, ALogThatCannotBeMadeIsToldAndTheProgramRunsOn)
{
    // A file where the log's folder would be.
    folder.Write("state/ombrel", "");
    // The answer must be ready before the start, since the alert comes up during it.
    user.Then(Kind::Alert, OBAnswer::kOK);
    StartDiagnosing();
    EXPECT_EQ(user.LastAsked().mMessage, "debug failed");
    // Writing and stopping must both return quietly although no log was opened, and the mode
    // itself stays on.
    app.Debugger->WriteDebug("lost");
    app.Debugger->StopDebug();
    EXPECT_TRUE(app.QuendarDebug);
}

TEST_F(DiagnosticsTest, MessagesCollectOneALineUntilClearIsClicked)
{
    StartDiagnosing();
    app.DebugMessage("A");
    app.DebugMessage("B");
    ASSERT_TRUE(Shown("Debugging Data"));
    auto* window = &Window::Instance<DebugWindow>();
    EXPECT_EQ(window->EditField1().Text(), "A\rB\r");
    EXPECT_EQ(window->EditField1().SelStart(), 4) << "the end stays in view";

    QTest::mouseClick(window->PushButton1().Widget(), Qt::LeftButton);
    EXPECT_EQ(window->EditField1().Text(), "");
    // A message after the click shows that the old ones are really gone and do not come back with
    // the next.
    app.DebugMessage("C");
    EXPECT_EQ(window->EditField1().Text(), "C\r");
}

TEST_F(DiagnosticsTest, TheFirstSelectionOpensTheSelectionWindowWhichFollowsEverySetter)
{
    StartDiagnosing();
    // This one setter is enough to open the window, before any full selection has been made.
    app.CurrentSelection().SetElementText("OLD GUN");
    ASSERT_TRUE(Shown("CurrentSelection"));
    auto* window = &Window::Instance<CurrentSelectionDebugWindow>();

    // Gives field 3, paragraph -17, start 4, length 2 and the text, but no element text, so OLD
    // GUN must still show.
    app.SetCurrentSelection(3, -17, 4, 2, "bu");
    const std::vector<std::pair<const char*, std::string>> want = {
        {"ElementTextField", "OLD GUN"}, {"ParagraphIDField", "-17"}, {"SelLengthField", "2"},
        {"SelStartField", "4"},          {"SelTextField", "bu"},      {"WhichFieldField", "3"}};
    for (const auto& [field, text] : want)
        EXPECT_EQ(window->Field(field).Text(), text) << field;
}

TEST_F(DiagnosticsTest, TheIndexDumpShowsRecordsKeysAndGroupsAndAppendsToWhatTheFieldsHold)
{
    StartDiagnosing();
    app.Doc().ElementSceneList.DebugIndexes();
    ASSERT_TRUE(Shown("debug"));
    ESDW& dump = Window::Instance<ESDW>();
    for (int field = 1; field <= 3; ++field)
        EXPECT_EQ(dump.Field(field).Text(), "") << "nothing filed, nothing added to field " << field;

    FileGun();
    // Field 1 gets text of its own first, to show that a dump is added after what is there. Fields
    // 2 and 3 are still empty from the first dump.
    dump.Field(1).SetText("typed\r");
    app.Doc().ElementSceneList.DebugIndexes();
    EXPECT_EQ(LinesOf(dump.Field(1).Text()), (Lines{"typed", "12 3 7 GUN"}));
    // The key is scene, category and element at four digits each: 0012, 0003 and 0007. The
    // element's text and the record's position, 0, follow.
    EXPECT_EQ(LinesOf(dump.Field(2).Text()), (Lines{"001200030007 GUN 0"}));
    // Here the key is scene and category alone, with the elements filed under it indented below.
    EXPECT_EQ(LinesOf(dump.Field(3).Text()), (Lines{"00120003", "        0007 GUN"}));
}

TEST_F(DiagnosticsTest, IDsPastFourDigitsKeepEveryDigitInBothDumps)
{
    Document& doc = app.Doc();
    std::int32_t id = 0;
    while (id < 12345)
        id = doc.ZAZElementList.AddElement(2, "X" + std::to_string(id));
    doc.ElementSceneList.Add(1, 2, 12345);
    doc.ElementSceneList.Add(1, 2, 12344);

    ESDW& dump = Window::Instance<ESDW>();
    dump.Debug();
    // The five-digit id widens the key and is not cut. This dump goes by key, so 12344 comes first
    // although it was filed second, as its position 1 shows.
    EXPECT_EQ(LinesOf(dump.Field(2).Text()), (Lines{"0001000212344 X12343 1", "0001000212345 X12344 0"}));
    // Within a group the elements keep the order in which they were filed.
    EXPECT_EQ(LinesOf(dump.Field(3).Text()), (Lines{"00010002", "        12345 X12344", "        12344 X12343"}));

    TestWindow& lists = Window::Instance<TestWindow>();
    lists.LoadLists(doc);
    // The lists window shows the same keys without their leading zeros.
    EXPECT_EQ(lists.ListBox(8).Cell(0, 0), "1000212344");
    EXPECT_EQ(lists.ListBox(9).Cell(0, 0), "10002");
}

// Two scene headings among three paragraphs, a category and an element filed in the first scene.
void FillLists(Document& doc)
{
    doc.ScriptElementList.AddElement("Action", 1, 108, 72);
    doc.ScriptElementList.AddElement("Scene Heading", 2, 108, 72);
    doc.ParagraphList.AddParagraph("1", "", "", 10, 2, "INT. BAR - NIGHT");
    doc.ParagraphList.AddParagraph("", "", "", 11, 1, "Ann drinks.");
    doc.ParagraphList.AddParagraph("2", "", "", 12, 2, "EXT. STREET - DAY");
    // Comes after both the formats and the paragraphs are in, since it works on what the lists
    // hold by then.
    doc.ParagraphList.SetElementTypes();
    doc.AddElementToElementList(10, "Props", "GLASS");
}

TEST_F(DiagnosticsTest, TheListsWindowShowsEachListUnderItsLabelAndHeadings)
{
    FillLists(app.Doc());
    TestWindow& window = Window::Instance<TestWindow>();
    EXPECT_TRUE(window.Visible());
    window.LoadLists(app.Doc());

    std::vector<std::string> labels;
    // The labels are one control array, read in order, so the first label belongs to ListBox1 and
    // the tenth to ListBox10.
    for (Control* label : window.Members("StaticText1"))
        labels.push_back(static_cast<StaticText*>(label)->Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"ZAZElementList", "ZAZCategoryList", "ElementInstanceList",
                                                "ElementSceneList", "SceneInfoList", "SceneHeadings",
                                                "ParagraphList", "ESL Index 0", "ESL Index 1",
                                                "ScriptElementList"}));
    // Empty headings are listed too, because the comparison also fixes the number of columns.
    const std::vector<std::pair<int, std::vector<std::string>>> headings = {
        {1, {"id", "text", "type", ""}},
        {3, {"CatID", "SceID", "EleID", "ParID", "start", "length"}},
        {5, {"id", "page", "eights", "start"}},
        {7, {"#", "type", "ParID", "ParIdx", "", "", "text"}},
        {8, {"", ""}}};
    for (const auto& [number, want] : headings) {
        std::vector<std::string> shown;
        for (int column = 0; column < window.ListBox(number).ColumnCount(); ++column)
            shown.push_back(window.ListBox(number).Heading(column));
        EXPECT_EQ(shown, want) << "ListBox" << number;
    }

    Listbox& scenes = window.ListBox(6);
    ASSERT_EQ(scenes.ListCount(), 2) << "only the headings";
    // Row 1 is the second heading, with paragraph id 12; the action paragraph 11 between the two
    // is left out.
    EXPECT_EQ(scenes.Cell(1, 0), "12");
    EXPECT_EQ(scenes.Cell(1, 2), "EXT. STREET - DAY");
    EXPECT_EQ(window.ListBox(7).ListCount(), 3);
    Listbox& formats = window.ListBox(10);
    ASSERT_EQ(formats.ListCount(), 2);
    EXPECT_EQ((std::vector<std::string>{formats.Cell(1, 0), formats.Cell(1, 1), formats.Cell(1, 3)}),
              (std::vector<std::string>{"2", "Scene Heading", "108"}));
    Listbox& elements = window.ListBox(1);
    ASSERT_EQ(elements.ListCount(), 1);
    EXPECT_EQ(elements.Cell(0, 1), "GLASS");
    EXPECT_EQ(elements.Cell(0, 3), "") << "the last column stays empty";

    window.LoadLists(app.Doc());
    // Three is the length of the longest list, the paragraphs, so a second loading that added to
    // the first would exceed it there.
    for (int number = 1; number <= 10; ++number)
        EXPECT_LE(window.ListBox(number).ListCount(), 3) << "filled once, ListBox" << number;
    EXPECT_EQ(window.ListBox(6).ListCount(), 2);

    QTest::mouseClick(window.Find<PushButton>("PushButton1")->Widget(), Qt::LeftButton);
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(DiagnosticsTest, WithoutASceneHeadingFormatTheHeadingsAreTheParagraphsOfNoType)
{
    Document& doc = app.Doc();
    // No format has been added, so there is no code for scene headings to look up, and a paragraph
    // with code 0 is the one listed.
    doc.ParagraphList.AddParagraph("", "", "", 4, 0, "UNTYPED");
    TestWindow& window = Window::Instance<TestWindow>();
    window.LoadLists(doc);
    ASSERT_EQ(window.ListBox(6).ListCount(), 1);
    EXPECT_EQ(window.ListBox(6).Cell(0, 2), "UNTYPED");
}

} // namespace
