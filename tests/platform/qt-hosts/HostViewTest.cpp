/*
 * Drives a HostView inside a shown Qt window and checks what comes out of it. Events built by hand
 * go to the view's widget, the run loop is emptied, and a client that only records shows which
 * callbacks arrived, in what order and at which coordinates. Drawing is checked by grabbing the
 * widget, which paints it on the spot, then reading pixels and counting how often the client was
 * asked to draw.
 */
#include "platform/qt-hosts/HostView.h"

#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down what the view hands on, and paints the view red when asked to draw.
class RecordingClient : public HostViewClient {
public:
    std::string keys;
    std::vector<std::string> mouse;
    std::vector<int> wheel;
    int draws = 0;
    Drawing::Port* drawnOn = nullptr;
    int boundsChanges = 0;

    void DrawHost() override
    {
        ++draws;
        drawnOn = &Drawing::GetPort();
        Drawing::GetPort().SetForeColor({0xFFFF, 0, 0});
        // The rectangle reaches far beyond the view on all sides, so the whole view turns red and
        // a test can sample any point of it.
        Drawing::GetPort().PaintRect({-100, -100, 1000, 1000});
    }
    void HostKeyDown(const EventRecord& event) override { keys += static_cast<char>(GetEventCharacter(event)); }
    void HostMouseDown(const EventRecord&, Drawing::Point at, int clicks) override
    {
        // The click count comes before the place, so the second click at 8,9 reads "down 2 8,9".
        mouse.push_back("down " + std::to_string(clicks) + " " + Where(at));
    }
    void HostMouseDragged(Drawing::Point at) override { mouse.push_back("drag " + Where(at)); }
    void HostMouseUp(const EventRecord&, Drawing::Point at) override { mouse.push_back("up " + Where(at)); }
    void HostWheel(int steps) override { wheel.push_back(steps); }
    void HostBoundsChanged() override { ++boundsChanges; }

private:
    static std::string Where(Drawing::Point at) { return std::to_string(at.h) + "," + std::to_string(at.v); }
};

class HostViewTest : public ::testing::Test {
protected:
    HostViewTest()
    {
        mWindow.setGeometry(100, 100, 300, 200);
        mInner = new QWidget(&mWindow);
        mInner->setGeometry(10, 20, 250, 150);
        // Rect runs top, left, bottom, right: this view is 40 high and 100 wide, 7 across and 5
        // down inside mInner. mInner itself stands at 10, 20 in the window, so a conversion that
        // skips a level gives a wrong sum.
        mView = std::make_unique<HostView>(*mInner, Drawing::Rect{5, 7, 45, 107});
        mView->SetClient(&mClient);
        mWindow.show();
    }

    void Send(QEvent& event)
    {
        QApplication::sendEvent(&mView->Widget(), &event);
        // Any work the event left to the run loop is done before the caller looks at mClient.
        RunLoop::Instance().RunUntilIdle();
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        // The held buttons are those still down after the event, so a release passes none although
        // the left button caused it.
        QMouseEvent event(type, at, mView->Widget().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        Send(event);
    }
    QRgb Shown(int h, int v) { return mView->Widget().grab().toImage().pixel(h, v); }

    QWidget mWindow;
    QWidget* mInner = nullptr;
    RecordingClient mClient;
    // Declared last and so destroyed first, while the client it was given and the widget it sits
    // in still exist.
    std::unique_ptr<HostView> mView;
};

TEST_F(HostViewTest, BoundsAndConversionsGoThroughItsWindow)
{
    EXPECT_EQ(mView->GetBounds(), (Drawing::Rect{0, 0, 40, 100}));
    const HIPoint inWindow = mView->ConvertToWindow({1.5, 2.25});
    EXPECT_DOUBLE_EQ(inWindow.x, 7 + 10 + 1.5);
    EXPECT_DOUBLE_EQ(inWindow.y, 5 + 20 + 2.25);
    const HIPoint back = mView->ConvertFromWindow(inWindow);
    EXPECT_DOUBLE_EQ(back.x, 1.5);
    EXPECT_DOUBLE_EQ(back.y, 2.25);
    const QPoint origin = mWindow.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(mView->GetWindowFrame(), (Drawing::Rect{origin.y(), origin.x(), origin.y() + 200, origin.x() + 300}));
    EXPECT_EQ(mView->GetWindow(), nullptr) << "a plain widget is no toolbox window";

    // Only the difference is tested, as the client may have heard of changes while the fixture set
    // the view up.
    const int changes = mClient.boundsChanges;
    mView->SetFrame({0, 0, 30, 60});
    EXPECT_EQ(mView->GetBounds(), (Drawing::Rect{0, 0, 30, 60}));
    EXPECT_EQ(mClient.boundsChanges, changes + 1);
    EXPECT_EQ(mView->GetPort().GetBounds(), (Drawing::Rect{0, 0, 30, 60})) << "the port follows the size";
}

TEST_F(HostViewTest, InAToolboxWindowItKnowsTheWindow)
{
    WindowRef window = nullptr;
    CreateNewWindow(kWindowNoAttributes, Rect{100, 100, 200, 300}, &window);
    {
        // The inner block ends the view before its window is disposed of.
        HostView view(*GetWindowWidget(window), {0, 0, 20, 20});
        EXPECT_EQ(view.GetWindow(), window);
    }
    DisposeWindow(window);
    RunLoop::Instance().RunUntilIdle();
}

TEST_F(HostViewTest, TextOutsideMacRomanIsRefusedAloudAndAnInputMethodsTextTypes)
{
    ScriptedResponder user;
    // U+4E2D has no Mac Roman byte, so the view beeps once and hands nothing to the client.
    QKeyEvent foreign(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x4E2D)));
    Send(foreign);
    EXPECT_EQ(user.Beeps(), 1);
    EXPECT_EQ(mClient.keys, "");
    QInputMethodEvent composed;
    composed.setCommitString(QString(QChar(0xE9)));
    Send(composed);
    EXPECT_EQ(mClient.keys, "\x8E") << "e acute, in Mac Roman";
    EXPECT_EQ(user.Beeps(), 1);
}

TEST_F(HostViewTest, KeysClicksAndWheelReachTheClient)
{
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Escape, "\x1b"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        Send(press);
    }
    EXPECT_EQ(mClient.keys, "a\t\x1b") << "Tab is a key for the client, not a move of the focus";

    Mouse(QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {8, 9}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {8, 9}, Qt::NoButton);
    // No button is held here, so this move must leave no entry between the "up" and the second
    // "down".
    Mouse(QEvent::MouseMove, {20, 20}, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, {8, 9}, Qt::LeftButton);
    EXPECT_EQ(mClient.mouse, (std::vector<std::string>{"down 1 3,4", "drag 8,9", "up 8,9", "down 2 8,9"}));
    EXPECT_TRUE(mView->IsFirstResponder()) << "a click takes the keys";

    // A wheel step is 120 units: 240 gives 2 and 60 gives nothing. The 60 is not held against the
    // next event either: added to -120 it would leave -60, less than a step, and the -1 would be
    // missing.
    for (const int delta : {240, 60, -120}) {
        QWheelEvent wheel({5, 5}, mView->Widget().mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        Send(wheel);
    }
    EXPECT_EQ(mClient.wheel, (std::vector<int>{2, -1})) << "less than a step scrolls nothing";
}

TEST_F(HostViewTest, TheClientDrawsOnlyWhenTheViewNeedsIt)
{
    mView->Widget().grab();
    EXPECT_EQ(mClient.draws, 1);
    EXPECT_EQ(mClient.drawnOn, &mView->GetPort()) << "the view's port is current while the client draws";
    EXPECT_EQ(Shown(50, 20), qRgb(255, 0, 0));
    mView->Widget().grab();
    EXPECT_EQ(mClient.draws, 1) << "nothing changed: the port is shown as it stands";
    mView->SetNeedsDisplay();
    mView->Widget().grab();
    EXPECT_EQ(mClient.draws, 2);
}

TEST_F(HostViewTest, DrawingOutsideAnUpdateShowsAndPutsThePortBack)
{
    // Uses up the draw a new view still owes, so that the count of 1 at the end shows the black
    // square needed no help from the client.
    mView->Widget().grab();
    Drawing::Port* before = &Drawing::GetPort();
    mView->LockFocus();
    mView->LockFocus();
    EXPECT_EQ(&Drawing::GetPort(), &mView->GetPort());
    Drawing::GetPort().SetForeColor(Drawing::kBlack);
    Drawing::GetPort().PaintRect({0, 0, 10, 10});
    mView->UnlockFocus();
    EXPECT_EQ(&Drawing::GetPort(), &mView->GetPort()) << "focus nests";
    mView->UnlockFocus();
    // One unlock more than there were locks: the port from before the first lock must still be the
    // current one.
    mView->UnlockFocus();
    EXPECT_EQ(&Drawing::GetPort(), before);
    EXPECT_EQ(Shown(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(mClient.draws, 1) << "what was drawn shows without a redraw";
}

TEST_F(HostViewTest, FirstResponderOfItsWindowWhetherActiveOrNot)
{
    auto* other = new QWidget(mInner);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    // The focus goes elsewhere first, otherwise the view might hold it already and
    // BecomeFirstResponder would prove nothing.
    other->setFocus();
    EXPECT_FALSE(mView->IsFirstResponder());
    mView->BecomeFirstResponder();
    EXPECT_TRUE(mView->IsFirstResponder());
    EXPECT_EQ(mView->IsWindowKey(), mWindow.isActiveWindow());
}

} // namespace
