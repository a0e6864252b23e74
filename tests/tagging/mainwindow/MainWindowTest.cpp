// The main window: its controls as made, the start-up, the stored geometry, resizing, cancel-close, activation,
// the menu state and Save Changes.
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/AllElementsControlGroup.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/ElementControlGroup.h"
#include "tagging/mainwindow/QuendarBevelButton.h"
#include "tagging/mainwindow/WindowBackdropCanvas.h"
#include "tagging/shell/ConfirmExitWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <map>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// The first test looks these names up in a window that is only constructed. Its expected map must
// hold the same ten keys, because std::map equality compares keys as well as values.
const char* const kControls[] = {"BackdropCanvas", "SCCG",      "SceneHeadingLB", "TestModeCB", "ScriptOrderPB",
                                 "SavePB",         "QuendarDebugField", "AECG",    "CCG",        "ECG"};

// The window here is a local one, neither shown nor started, and the fixture's own pointer stays
// null, so lookups go through made.Find and not Named, which would dereference that null pointer.
// The states are those of construction: the start-up test below expects the side panes and Save to
// be visible and the test-mode controls hidden.
TEST_F(MainWindowTest, RightAfterCreationEveryControlIsFoundWithTheSidePanesAndSaveHidden)
{
    ScriptedSaveWindow made;
    std::map<std::string, bool> visible;
    for (const char* name : kControls) {
        const Control* control = made.Find(name);
        // Stops the test on a missing name, since the next line dereferences the result.
        ASSERT_NE(control, nullptr) << name;
        visible[name] = control->Visible();
    }
    // Comparing the whole map at once makes a failure print the state of all the controls
    // together.
    EXPECT_EQ(visible, (std::map<std::string, bool>{{"BackdropCanvas", false}, {"SCCG", true},
                                                    {"SceneHeadingLB", true}, {"TestModeCB", true},
                                                    {"ScriptOrderPB", true}, {"SavePB", false},
                                                    {"QuendarDebugField", true}, {"AECG", false},
                                                    {"CCG", false}, {"ECG", false}}));
    EXPECT_FALSE(made.Find("ScriptOrderPB")->Enabled());
    EXPECT_FALSE(made.Find("SavePB")->Enabled());
    EXPECT_EQ(made.Title(), "Ombrel Quendar");
    EXPECT_EQ(made.Find<QuendarBevelButton>("ScriptOrderPB")->Caption(), "Sort &by Script Order");
}

TEST_F(MainWindowTest, TheFirstRunShowsAnEmptyWindowAtTheBaseSizeWithTheButtonRowPlaced)
{
    // Start runs the application's opening event, through which the window gets made, and then
    // empties the run loop, so everything below sees the settled layout.
    Start();
    EXPECT_EQ(window->Title(), "Ombrel Quendar");
    EXPECT_EQ(window->Width(), 1000);
    EXPECT_EQ(window->Height(), 650);
    EXPECT_FALSE(window->CloseBox());
    EXPECT_FALSE(Named<CheckBox>("TestModeCB").Visible());
    EXPECT_FALSE(Named<StaticText>("QuendarDebugField").Visible());
    for (const char* pane : {"CCG", "ECG", "AECG"})
        EXPECT_TRUE(Named<Control>(pane).Visible()) << pane;
    EXPECT_TRUE(Named<Control>("SavePB").Visible());
    // Save is on show but cannot be pressed until the document is marked modified; the menu test
    // below covers that change.
    EXPECT_FALSE(Named<Control>("SavePB").Enabled());
    EXPECT_EQ(Named<Listbox>("SceneHeadingLB").ListCount(), 0);
    EXPECT_FALSE(app.OBXFile);
    // Categories are present although no document was opened, so the category list has something
    // to show on a first run.
    EXPECT_GT(app.Doc().ZAZCategoryList.GetUbound(), 0);

    const auto at = [this](const char* name) {
        const Control& control = Named<Control>(name);
        return std::vector<int>{control.Left(), control.Top()};
    };
    EXPECT_EQ(at("SavePB"), (std::vector<int>{1, 1}));
    EXPECT_EQ(at("ScriptOrderPB"), (std::vector<int>{94, 1}));
    EXPECT_EQ(at("SceneHeadingLB"), (std::vector<int>{1, 23}));
    EXPECT_EQ(at("BackdropCanvas"), (std::vector<int>{0, 0}));
    EXPECT_EQ(Named<WindowBackdropCanvas>("BackdropCanvas").Width(), 1000);

    // A size below the minimum is raised and not refused: asking for 20 by 20 gives 970 by 480.
    window->SetWidth(20);
    window->SetHeight(20);
    EXPECT_EQ(window->Width(), 970);
    EXPECT_EQ(window->Height(), 480);
}

TEST_F(MainWindowTest, AtTheBaseSizeTheRightPaneLiesInsideTheWindowAndItsHeadingsReadWhole)
{
    Start();
    const auto& pane = Named<AllElementsControlGroup>("AECG");
    EXPECT_EQ(pane.Left() + pane.Width(), window->Width());
    const QTreeView& view = *pane.AllElementLB().View();
    const QFontMetrics metrics(view.header()->font());
    // The style reserves the header margin on both sides of a section's text, so it counts twice.
    // Font and style are taken from the header itself, which keeps the check valid for whatever
    // font the platform supplies.
    const int margins = 2 * view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.header());
    for (const char* heading : {"All elements in the current scene", "All elements in the script"})
        EXPECT_LE(metrics.horizontalAdvance(heading) + margins, view.viewport()->width()) << heading;
}

TEST_F(MainWindowTest, TheStoredGeometryIsAppliedUnlessItHidesTheTitleBar)
{
    // The first four numbers go into the preferences, the last four are the geometry expected from
    // them. A stored 0, 0 leaves the window at 30, 40. A left of -5 is dropped alone, giving 30,
    // 150, while a left of 9000 drops the top too, giving 30, 40. A width of 20 becomes the
    // minimum, 970, and the position 200, 150 is still applied.
    struct Case {
        int left, top, width, height;
        int wantLeft, wantTop, wantWidth, wantHeight;
    };
    // The window starts where the toolkit put it: 30, 40.
    const Case cases[] = {
        {200, 150, 1100, 700, 200, 150, 1100, 700},
        {0, 0, 1000, 650, 30, 40, 1000, 650},
        {-5, 150, 1000, 650, 30, 150, 1000, 650},
        {9000, 150, 1000, 650, 30, 40, 1000, 650},
        {200, 150, 20, 650, 200, 150, 970, 650},
    };
    Start();
    for (const Case& c : cases) {
        // Position is put back for each case because a rejected value keeps the current one:
        // without this the second case would find the 200, 150 left by the first instead of 30,
        // 40.
        window->SetLeft(30);
        window->SetTop(40);
        app.Prefs().MainWindowLeft = c.left;
        app.Prefs().MainWindowTop = c.top;
        app.Prefs().MainWindowWidth = c.width;
        app.Prefs().MainWindowHeight = c.height;
        window->SetWindowWidth();
        EXPECT_EQ((std::vector<int>{window->Left(), window->Top(), window->Width(), window->Height()}),
                  (std::vector<int>{c.wantLeft, c.wantTop, c.wantWidth, c.wantHeight}))
            << "stored " << c.left << ", " << c.top << ", " << c.width;
    }
}

TEST_F(MainWindowTest, ResizingStoresTheGeometryAndAMoveAloneDoesNot)
{
    Start();
    QWidget* frame = window->FrameWidget();
    // The frame is taller than the window's own Height by this much. Adding it to the 800 asked of
    // the frame leaves exactly 800 for the content, whatever the platform's extra height is.
    const int bar = frame->height() - window->Height();
    frame->resize(1200, 800 + bar);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(app.Prefs().MainWindowWidth, 1200);
    EXPECT_EQ(app.Prefs().MainWindowHeight, 800);
    // The position is recorded together with the size when a resize is handled, so a moved window
    // has its new place stored at the next resize.
    EXPECT_EQ(app.Prefs().MainWindowLeft, window->Left());
    EXPECT_EQ(Named<WindowBackdropCanvas>("BackdropCanvas").Width(), 1200);

    const int storedLeft = app.Prefs().MainWindowLeft;
    // After the move the stored left must still be the old one, which is why it was copied
    // beforehand and is not compared with window->Left().
    frame->move(frame->x() + 77, frame->y() + 33);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(app.Prefs().MainWindowLeft, storedLeft);
    EXPECT_EQ(app.Prefs().MainWindowWidth, 1200);
}

TEST_F(MainWindowTest, CancelCloseFollowsTheStateAndTheAnswer)
{
    // Event_CancelClose returns true when the window is to stay open. An empty answer means that
    // no question may be asked in that case; a given one is queued for the Save Changes question
    // and must be used up by it.
    struct Case {
        const char* state;
        bool quitting, alreadyAgreed, modified;
        std::optional<OBAnswer::Choice> answer;
        bool saveSucceeds;
        bool wantStays, wantModified;
    };
    const Case cases[] = {
        {"quitting", true, false, true, std::nullopt, true, false, true},
        {"already agreed", false, true, true, std::nullopt, true, false, true},
        {"Save, saved", false, false, true, OBAnswer::kOK, true, false, false},
        {"Save, failed", false, false, true, OBAnswer::kOK, false, true, true},
        {"No", false, false, true, OBAnswer::kOther, true, false, false},
        {"Cancel", false, false, true, OBAnswer::kCancel, true, true, true},
        {"not modified", false, false, false, std::nullopt, true, false, false},
    };
    Start();
    for (const Case& c : cases) {
        // ExitProgram is both input and result: true beforehand means that closing was already
        // agreed and suppresses the question, and afterwards it tells whether the close goes
        // ahead. Setting it for each case keeps one outcome from leaking into the next.
        app.ExitProgram = c.alreadyAgreed;
        app.Doc().SetDirty(c.modified);
        window->saveSucceeds = c.saveSucceeds;
        if (c.answer)
            user.Then(Kind::SaveChanges, *c.answer);
        // The responder's record grows over the whole table, so each case compares against the
        // count before its own call: one more with an answer, the same without.
        const std::size_t asked = user.Asked().size();
        EXPECT_EQ(window->Event_CancelClose(c.quitting), c.wantStays) << c.state;
        EXPECT_EQ(user.Asked().size(), asked + (c.answer ? 1 : 0)) << c.state;
        // The flag is cleared by a successful save and by "No", and kept by a failed save and by
        // "Cancel", so changes are not forgotten while the window stays open.
        EXPECT_EQ(app.Doc().FileDirty(), c.wantModified) << c.state;
        if (!c.quitting) {
            EXPECT_EQ(app.ExitProgram, !c.wantStays) << c.state;
        }
    }
    // The last question recorded comes from the "Cancel" case, since the "not modified" case after
    // it asks nothing.
    EXPECT_EQ(user.LastAsked().mMessage, ConfirmExitWindow::kText);
}

TEST_F(MainWindowTest, ActivationEnablesAddElementOnceADocumentWithAFileNameWasRead)
{
    Start();
    auto& add = window->Find<ElementControlGroup>("ECG")->AddElementPB();
    // Start from a known disabled state, so that only the activation can account for the button
    // being enabled later.
    add.SetEnabled(false);
    // sendEvent delivers the activation directly and returns once it is handled, so the test needs
    // neither real window focus nor a pass of the run loop.
    const auto activate = [this] {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window->FrameWidget(), &activation);
    };
    activate();
    EXPECT_FALSE(add.Enabled());
    // The file name alone makes the difference between the two activations; no file is read here.
    app.Doc().FileName = "Pilot.obx";
    activate();
    EXPECT_TRUE(add.Enabled());
}

TEST_F(MainWindowTest, TheMenuStateFollowsTheDocumentAndSaveChangesItsModifiedFlag)
{
    Start();
    // The enabling pass has to run before the items are read, because it is what brings their
    // states up to date. The results are in the order of the list: close, export, the two reports,
    // preferences, quit.
    const auto enabled = [this] {
        app.GetMenu().RunEnableMenuItems();
        std::vector<bool> states;
        for (const MenuItem* item : {&window->FileClose(), &window->FileExportToZAZ(), &window->PrintSceneReport(),
                                     &window->PrintElementReport(), &window->PreferenceMenu(), &window->FileQuit()})
            states.push_back(item->Enabled());
        return states;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true, true}));
    // The argument true stands for the state without a document: false enables the first four
    // items and true disables them again. Preferences and Quit stay enabled throughout.
    window->EnableMenus(false);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true}));
    window->EnableMenus(true);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true, true}));

    auto& save = Named<QuendarBevelButton>("SavePB");
    // The button follows the modified flag at once, with no loop pass in between. The click then
    // runs the scripted save, which counts itself and clears the flag, and that disables the
    // button again.
    app.Doc().SetDirty(true);
    EXPECT_TRUE(save.Enabled());
    QTest::mouseClick(save.Widget(), Qt::LeftButton);
    EXPECT_EQ(window->saves, 1);
    EXPECT_FALSE(save.Enabled());
}

TEST_F(MainWindowTest, TheDiagnosticModeShowsTestModeAndItsLabel)
{
    // Start is not used because the flag must be set after Init and before the window is first
    // asked for. MainWindow() then makes the window through the fixture's factory, and only from
    // that point can Named find anything.
    app.Init();
    app.QuendarDebug = true;
    app.MainWindow();
    app.AutoQuit = false;
    EXPECT_TRUE(Named<CheckBox>("TestModeCB").Visible());
    EXPECT_TRUE(Named<StaticText>("QuendarDebugField").Visible());
}

TEST_F(MainWindowTest, TestModeFollowsItsCheckBox)
{
    Start();
    auto& box = Named<CheckBox>("TestModeCB");
    // Setting the value from code has the same effect on the application's flag as the user's
    // choice, in both directions.
    box.SetValue(true);
    EXPECT_TRUE(app.TestMode);
    box.SetValue(false);
    EXPECT_FALSE(app.TestMode);
    // The lists window and the index dump it opened.
    Window::CloseAll(true);
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
