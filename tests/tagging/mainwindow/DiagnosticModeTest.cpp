// The diagnostic mode in the main window: the log of scene changes, the selection window following the script
// view, and test mode opening the lists window and the index dump.
#include "tests/support/TestPaths.h"
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/ScriptCanvas.h"
#include "tagging/mainwindow/ScriptCanvasControlGroup.h"
#include "tagging/mainwindow/ScriptEditField.h"
#include "tagging/shell/CurrentSelectionDebugWindow.h"
#include "tagging/shell/ESDW.h"
#include "tagging/shell/TestWindow.h"

#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string kBreakdown = TestPaths::DataFolder() + "/tagging/Breakdown.obx";
// The line break belongs to the entry, so an expected log is plain repetition of this string.
constexpr const char* kSceneChange = "SceneHeadingLB change event\n";

class DiagnosticModeTest : public MainWindowTest {
protected:
    // Diagnostics go on before Start(), so the mode is already set when the script opens. The
    // script is a copy in the test's own folder, which keeps the shared fixture untouched.
    DiagnosticModeTest()
    {
        app.SetDiagnostics(true);
        Start();
        std::ifstream in(kBreakdown, std::ios::binary);
        script = folder.Write("Breakdown.obx", std::string(std::istreambuf_iterator<char>(in), {}));
        window->OpenDroppedFile(FolderItem(script));
        RunLoop::Instance().RunUntilIdle();
    }
    // The mark is cleared before the windows close, since a modified document can raise the save
    // question. The last idle run finishes what closing has queued.
    ~DiagnosticModeTest() override
    {
        app.Doc().SetDirty(false);
        Window::CloseAll(true);
        RunLoop::Instance().RunUntilIdle();
    }

    std::string Log() const { return TemporaryFolder::Read(folder.Path() + "state/ombrel/QuendarDebug.txt"); }
    SceneListBox& Scenes() const { return Named<SceneListBox>("SceneHeadingLB"); }
    // Sends a real mouse click to the middle of the row's cell in column 1, reading the bounds as
    // left, top, width and height: {40, 20, 100, 16} gives the point (90, 28).
    void ClickRow(int row) const
    {
        const std::vector<int> cell = Scenes().CellBounds(row, 1);
        QTest::mouseClick(Scenes().View()->viewport(), Qt::LeftButton, {},
                          QPoint(cell[0] + cell[2] / 2, cell[1] + cell[3] / 2));
        RunLoop::Instance().RunUntilIdle();
    }
    void ClickTestMode() const
    {
        QTest::mouseClick(Named<CheckBox>("TestModeCB").Widget(), Qt::LeftButton, {}, QPoint(6, 10));
        RunLoop::Instance().RunUntilIdle();
    }

    std::string script;
};

std::string Repeated(const std::string& line, int times)
{
    std::string lines;
    for (int time = 0; time < times; ++time)
        lines += line;
    return lines;
}

TEST_F(DiagnosticModeTest, EachChangeOfSceneIsALineOfTheLog)
{
    EXPECT_TRUE(Named<CheckBox>("TestModeCB").Visible());
    EXPECT_TRUE(Named<StaticText>("QuendarDebugField").Visible());
    ASSERT_GE(Scenes().ListCount(), 3);
    const std::string opened = Log();
    // How many entries opening writes is left free, but the log may hold nothing else. An entry is
    // 28 bytes, so 84 bytes must be three entries; 60 bytes would divide to two, build 56 bytes
    // and fail.
    EXPECT_EQ(opened, Repeated(kSceneChange, static_cast<int>(opened.size() / std::string(kSceneChange).size())));
    // Row 0 is chosen after opening, so the clicks go 0 to 2, 2 to 0, and 0 to 0: two changes, two
    // entries.
    ClickRow(2);
    ClickRow(0);
    ClickRow(0);
    EXPECT_EQ(Log(), opened + Repeated(kSceneChange, 2)) << "a click on the chosen row changes nothing";
}

TEST_F(DiagnosticModeTest, ASelectionInTheScriptShowsInTheSelectionWindow)
{
    ClickRow(0);
    ScriptEditField& field = Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().Field(0);
    auto& edit = *static_cast<QTextEdit*>(field.Widget());
    // A new cursor on the document stands at position 0, so the click puts the caret there. Three
    // Shift+Right presses then extend the selection one character each, giving start 0 and length
    // 3.
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(QTextCursor(edit.document())).center());
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    RunLoop::Instance().RunUntilIdle();

    auto& selection = Window::Instance<CurrentSelectionDebugWindow>();
    EXPECT_TRUE(selection.Visible());
    EXPECT_EQ(selection.Field("WhichFieldField").Text(), "0");
    EXPECT_EQ(selection.Field("ParagraphIDField").Text(), std::to_string(field.ParagraphID));
    EXPECT_EQ(selection.Field("SelStartField").Text(), "0");
    EXPECT_EQ(selection.Field("SelLengthField").Text(), "3");
    EXPECT_EQ(selection.Field("SelTextField").Text(), field.Text().substr(0, 3));
}

TEST_F(DiagnosticModeTest, TestModeShowsTheDocumentOnceHoweverOftenItIsSwitchedOn)
{
    // Added before test mode is switched on, so that the dump has a known name to show; the
    // carriage return in the search below makes GUN the end of its line.
    app.Doc().AddElementToElementList(0, "Props", "GUN");
    ClickTestMode();
    EXPECT_TRUE(app.TestMode);
    auto& lists = Window::Instance<TestWindow>();
    EXPECT_TRUE(lists.Visible());
    // Taken once and compared again after the second switching on: lists that were added to
    // instead of refilled would then hold twice as many rows.
    const int paragraphs = static_cast<int>(app.Doc().ParagraphList.List().size());
    EXPECT_EQ(lists.ListBox(7).ListCount(), paragraphs);
    EXPECT_EQ(lists.ListBox(6).ListCount(), Scenes().ListCount());
    auto& dump = Window::Instance<ESDW>();
    EXPECT_TRUE(dump.Visible());
    EXPECT_NE(dump.Field(1).Text().find(" GUN\r"), std::string::npos);

    ClickTestMode();
    EXPECT_FALSE(app.TestMode);
    EXPECT_TRUE(lists.Visible()) << "switching off leaves the window";
    ClickTestMode();
    EXPECT_EQ(lists.ListBox(7).ListCount(), paragraphs);
    EXPECT_EQ(lists.ListBox(1).ListCount(), static_cast<int>(app.Doc().ZAZElementList.List().size()));
}

} // namespace
