/*
 * Drives windows, panes, menus and dropped files through real Qt widgets and events, and checks
 * what reaches the framework's handlers. The sample window appends each event to a log shared by
 * all its instances, and the tests compare that log or the resulting geometry. Time comes from a
 * hand-moved clock. Closing a window and destroying it are separate steps, so tests that use the
 * shared instance run the loop until idle to see it gone.
 */
#include "platform/rbframework/Window.h"

#include "platform/rbframework/ContainerControl.h"
#include "platform/rbframework/Listbox.h"
#include "platform/rbframework/MenuBar.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBApplication.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/Timer.h"
#include "tests/support/HandClockTest.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A window with a pane holding a list, as the tagging program's panes hold theirs.
class PaneWindow : public Window {
public:
    // Static, because a test still reads the log after the window that wrote to it has been
    // destroyed. The fixture empties it before each test.
    static inline std::vector<std::string> events;

    // The window gets its size before the controls are added, since a later change of size would
    // move or stretch those with locked edges. The list's bounds are relative to the pane, not to
    // the window.
    PaneWindow()
    {
        SetTitle("Ombrel Quendar");
        SetWidth(600);
        SetHeight(400);
        ContainerControl& pane = Add<ContainerControl>("CCG");
        pane.SetBounds(10, 10, 300, 200);
        // Locking both opposite edges makes a control stretch with its parent. The button below
        // locks only left and bottom, so it moves down and keeps its size.
        pane.SetLockLeft(true);
        pane.SetLockTop(true);
        pane.SetLockRight(true);
        pane.SetLockBottom(true);
        Listbox& list = pane.Add<Listbox>("ZAZCategoryLB");
        list.SetBounds(5, 5, 290, 150);
        list.SetLockLeft(true);
        list.SetLockTop(true);
        list.SetLockRight(true);
        list.SetLockBottom(true);
        Control& button = Add<PushButton>("SavePB", "Save Changes");
        button.SetBounds(20, 360, 80, 22);
        button.SetLockLeft(true);
        button.SetLockBottom(true);
    }
    // Leaves a trace of the destruction itself, which comes later than the Close event.
    ~PaneWindow() override { events.push_back("ended"); }

    bool refuseClose = false;

protected:
    void Open() override { events.push_back("Open"); }
    // Returning true keeps the window open. The log tells a close of this window alone from one
    // that is part of quitting.
    bool CancelClose(bool appQuitting) override
    {
        events.push_back(appQuitting ? "CancelClose quitting" : "CancelClose");
        return refuseClose;
    }
    void Closed() override { events.push_back("Close"); }
    void Resized() override { events.push_back("Resized"); }
    bool MouseDown(int x, int y) override
    {
        events.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
};

// Keeps time going while ShowModal holds the test's thread. Nobody else can move the hand clock
// then, so each action advances it by one period, which makes the next action due; the third
// closes the window and so lets ShowModal return.
class ClosingTimer : public Timer {
public:
    ClosingTimer(OBHandClock& clock, Window& window) : mClock(clock), mWindow(window) {}
    int ticks = 0;

protected:
    void Action() override
    {
        // The tick is counted before the clock moves, so an action set off by that move already
        // sees the new count.
        if (++ticks == 3)
            mWindow.Close();
        else
            mClock.Advance(std::chrono::milliseconds(GetPeriod()));
    }

private:
    OBHandClock& mClock;
    Window& mWindow;
};

class WindowTest : public HandClockTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the log is emptied of what earlier tests wrote.
        HandClockTest::SetUp();
        PaneWindow::events.clear();
    }
};

} // namespace

TEST_F(WindowTest, ControlsAreFoundByNameAndInnerOnesThroughTheirPane)
{
    PaneWindow& window = Window::Instance<PaneWindow>();
    EXPECT_EQ(window.Title(), "Ombrel Quendar");
    // Asking for the instance has created the window and raised Open, without showing it.
    EXPECT_EQ(PaneWindow::events, (std::vector<std::string>{"Open"}));
    auto* pane = window.Find<ContainerControl>("CCG");
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->Find<Listbox>("ZAZCategoryLB"), nullptr);
    EXPECT_EQ(pane->Find<Listbox>("ZAZCategoryLB")->Window(), &window);
    EXPECT_EQ(window.Find("ZAZCategoryLB"), nullptr) << "an inner control is reached through its pane";
    EXPECT_EQ(window.Find<Listbox>("CCG"), nullptr) << "a control of another class is not found";
    // The instance does not belong to this test's scope, so it is closed and the loop run until
    // idle to end it; otherwise it would outlive the test.
    window.Close();
    RunLoop::Instance().RunUntilIdle();
}

TEST_F(WindowTest, LockedEdgesFollowTheWindowAndThePane)
{
    PaneWindow window;
    auto& pane = *window.Find<ContainerControl>("CCG");
    auto& list = *pane.Find<Listbox>("ZAZCategoryLB");
    Control& button = *window.Find("SavePB");
    // The window grows by 100 each way, from 600 by 400. The pane goes from 300 by 200 to 400 by
    // 300, and the list inside it from 290 by 150 to 390 by 250. The button's top moves from 360
    // to 460.
    window.SetWidth(700);
    window.SetHeight(500);
    EXPECT_EQ(pane.Width(), 400);
    EXPECT_EQ(pane.Height(), 300);
    EXPECT_EQ(list.Width(), 390);
    EXPECT_EQ(list.Height(), 250);
    EXPECT_EQ(list.Left(), 5);
    EXPECT_EQ(button.Top(), 460);
    EXPECT_EQ(button.Left(), 20);
    EXPECT_EQ(button.Width(), 80);
    window.SetLeft(40);
    window.SetTop(60);
    EXPECT_EQ(window.Left(), 40);
    EXPECT_EQ(window.Top(), 60);
    EXPECT_EQ(window.Width(), 700) << "moving keeps the size";

    // Also when the user sizes the window.
    window.Show();
    // The height is reduced relative to the frame's own, so the test need not know how much of the
    // frame is content. The content becomes 650 wide and 460 high, which puts the pane at 350 wide
    // and the button at 420.
    window.FrameWidget()->resize(650, window.FrameWidget()->height() - 40);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(pane.Width(), 350);
    EXPECT_EQ(button.Top(), 420);
    EXPECT_EQ(PaneWindow::events.back(), "Resized");

    // The wheel over a pane counts notches down.
    std::vector<int> wheels;
    pane.MouseWheel = [&](int, int, int, int deltaY) {
        wheels.push_back(deltaY);
        return true;
    };
    // Qt reports 120 units for a notch, negative when turned towards the user, so -240 arrives as
    // 2 notches down.
    QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane.Widget(), &wheel);
    EXPECT_EQ(wheels, std::vector<int>{2});

    // A press outside every control reaches the window in content coordinates.
    QTest::mouseClick(button.Widget()->parentWidget(), Qt::LeftButton, {}, QPoint(500, 20));
    // The pane now ends at 10 + 350 = 360 and the button lies far lower, so nothing covers the
    // point at 500,20.
    EXPECT_EQ(PaneWindow::events.back(), "MouseDown 500,20");
}

TEST_F(WindowTest, ShowModalReturnsOnceTheWindowClosesWithTimersTickingAndTheAccessorMakesItAnew)
{
    PaneWindow& first = Window::Instance<PaneWindow>();
    ClosingTimer timer(clock, first);
    timer.SetPeriod(10);
    timer.SetMode(Timer::Mode::Multiple);
    // Makes the first tick due; from then on the timer moves the clock itself.
    clock.Advance(10ms);
    first.ShowModal();
    EXPECT_EQ(timer.ticks, 3);
    timer.SetMode(Timer::Mode::Off);
    // The closed window may still be asked here. Once the loop has run it is destroyed, and the
    // reference must not be used again.
    EXPECT_TRUE(first.IsClosed());
    RunLoop::Instance().RunUntilIdle();
    // The permission comes before the close, and the destruction last.
    EXPECT_EQ(PaneWindow::events, (std::vector<std::string>{"Open", "CancelClose", "Close", "ended"}));

    // With the first window gone, the accessor builds a new one, which raises Open again.
    PaneWindow& second = Window::Instance<PaneWindow>();
    EXPECT_FALSE(second.IsClosed());
    EXPECT_EQ(PaneWindow::events.back(), "Open");
    second.refuseClose = true;
    // A window that refuses makes the whole call return false and stays open.
    EXPECT_FALSE(Window::CloseAll(true));
    EXPECT_FALSE(second.IsClosed());
    second.refuseClose = false;
    EXPECT_TRUE(Window::CloseAll(true));
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(PaneWindow::events.back(), "ended");
}

TEST_F(WindowTest, ControlArrayMembersTakeMemberZerosSettings)
{
    PaneWindow window;
    // Member 0 is the model, so its settings have to be complete before further members are made.
    Listbox& model = window.AddMember<Listbox>("SEF", 0);
    model.SetBounds(117, 387, 80, 22);
    model.SetTextFont("Courier Ombrel");
    model.SetTextSize(12);
    model.SetVisible(false);
    // The new member takes the next free index, 1, and copies size, font and visibility from
    // member 0, including the hidden state.
    Listbox& member = window.NewMember<Listbox>("SEF");
    EXPECT_EQ(member.Index(), 1);
    EXPECT_EQ(member.Width(), 80);
    EXPECT_EQ(member.TextFont(), "Courier Ombrel");
    EXPECT_FALSE(member.Visible());
    EXPECT_EQ(window.Find("SEF", 1), &member);
    EXPECT_EQ(window.Members("SEF").size(), 2u);
    // A member must be of the same class as member 0.
    EXPECT_THROW(window.NewMember<ContainerControl>("SEF"), RuntimeException);
}

TEST_F(WindowTest, KeysActOnlyThroughEnabledItemsAfterTheEnablingPass)
{
    MenuBar bar;
    MenuItem& file = bar.Append(std::make_unique<MenuItem>("FileMenu", "&File"));
    MenuItem& open = file.Append(std::make_unique<MenuItem>("FileOpenOBX", "Open File...", "Cmd+O"));
    MenuItem& saveAs = file.Append(std::make_unique<MenuItem>("FileSaveAs", "Save As...", "Cmd+Shift+s"));
    std::vector<std::string> happened;
    bool openEnabled = false;
    // Runs before a key is matched to an item, so its decision counts for that very key press.
    bar.EnableMenuItems = [&] {
        happened.push_back("enable");
        open.SetEnabled(openEnabled);
    };
    open.Action = [&] {
        happened.push_back("open");
        return true;
    };
    saveAs.Action = [&] {
        happened.push_back("save as");
        return true;
    };
    EXPECT_EQ(bar.Find("FileSaveAs"), &saveAs);

    PaneWindow window;
    window.SetMenuBar(&bar);
    window.Show();
    QTest::keyClick(window.FrameWidget(), Qt::Key_O, Qt::ControlModifier);
    openEnabled = true;
    QTest::keyClick(window.FrameWidget(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(window.FrameWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The first Cmd+O finds its item disabled, so only the pass is logged. Save As is never
    // enabled by the handler, yet it acts, because items start each pass in their AutoEnable
    // state.
    EXPECT_EQ(happened, (std::vector<std::string>{"enable", "enable", "open", "enable", "save as"}));
    EXPECT_GT(window.FrameWidget()->height(), window.Height()) << "the bar sits above the content";

    // Opening a menu runs the pass first, and the menu shows what it left.
    openEnabled = false;
    happened.clear();
    QMenu* fileMenu = window.FrameWidget()->findChild<QMenuBar*>()->actions().front()->menu();
    // Showing the menu is enough to set off the pass; nothing has been chosen yet.
    fileMenu->popup(QPoint(0, 0));
    EXPECT_EQ(happened, (std::vector<std::string>{"enable"}));
    EXPECT_FALSE(fileMenu->actions().front()->isEnabled());
    EXPECT_TRUE(fileMenu->actions().back()->isEnabled());
    fileMenu->actions().back()->trigger();
    fileMenu->close();
    EXPECT_EQ(happened.back(), "save as");

    // Before the pass every item takes its AutoEnable state.
    saveAs.SetAutoEnable(false);
    bar.RunEnableMenuItems();
    EXPECT_FALSE(saveAs.Enabled());
    EXPECT_TRUE(file.Enabled()) << "a menu keeps its state";
}

namespace {

// Records the paths handed to OpenDocument. The window is given no reference to it, so a dropped
// file has to find the running application by itself.
class DroppedFilesApplication : public RBApplication {
public:
    std::vector<std::string> opened;

protected:
    void OpenDocument(const FolderItem& item) override { opened.push_back(item.Path()); }
};

} // namespace

TEST_F(WindowTest, FilesDroppedOnAWindowReachOpenDocument)
{
    DroppedFilesApplication application;
    PaneWindow window;
    window.Show();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/scripts/One.obx"), QUrl::fromLocalFile("/scripts/Two.obx")});
    // Qt offers a drop only to a widget that accepted the drag on entry, so the entry is sent and
    // checked first.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.FrameWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.FrameWidget(), &drop);
    // Each file gives its own call, in the order of the URLs, with a plain local path.
    EXPECT_EQ(application.opened, (std::vector<std::string>{"/scripts/One.obx", "/scripts/Two.obx"}));
}

TEST_F(WindowTest, TheCloseBoxComesAndGoesWhileTheWindowShows)
{
    PaneWindow window;
    window.SetFrame(Window::Frame::MovableModal);
    window.Show();
    window.SetCloseBox(false);
    // Changing a widget's window flags makes Qt hide it, so the window has to be shown again for
    // this to hold.
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.FrameWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    // The flags also carry the window type, which must survive the change to the close button.
    EXPECT_EQ(window.FrameWidget()->windowType(), Qt::Dialog);
    window.SetCloseBox(true);
    EXPECT_TRUE(window.FrameWidget()->windowFlags() & Qt::WindowCloseButtonHint);

    // Closing by the frame asks the window, which may refuse.
    window.refuseClose = true;
    // Qt's own close goes through CancelClose too: refused, the window stays visible; allowed, it
    // ends both closed and hidden.
    window.FrameWidget()->close();
    EXPECT_TRUE(window.Visible());
    window.refuseClose = false;
    window.FrameWidget()->close();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_FALSE(window.Visible());
}
