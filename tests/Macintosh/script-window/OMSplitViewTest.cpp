// A script window's split view: where panels and the splitter band lie, dragging the band with the mouse, choosing
// a panel by clicking it, and restoring a stored arrangement.
#include "Macintosh/script-window/OMSplitView.h"

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Macintosh/script-window/OMPanelPlaceholderView.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TestLayoutBundle.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The sizes give round positions for the checks: the middle is 200 when stacked and 150 side by
// side.
constexpr int kSplitWidth = 300;
constexpr int kSplitHeight = 400;

// Keeps the position after every move of a drag.
class RecordingSplitView : public OMSplitView {
public:
    using OMSplitView::OMSplitView;
    // The base class moves the band first, so the recorded value is the position the view settled
    // on and not the one asked for.
    void MoveSplitter(std::int16_t oldPosition, std::int16_t newPosition) override
    {
        OMSplitView::MoveSplitter(oldPosition, newPosition);
        positions.push_back(GetSplitterPosition());
    }
    std::vector<int> positions;
};

// Keeps each message with its parameter. The pointer is compared and not followed, so it does not
// matter what becomes of the panel.
class PanelRemovals : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override { heard.emplace_back(message, parameter); }
    std::vector<std::pair<MessageT, void*>> heard;
};

// Puts a split view that fills a real window on screen, with one script panel to start from, so
// that mouse events, drawing and commands go through the window as they do in use.
class OMSplitViewTest : public ::testing::Test {
protected:
    OMSplitViewTest()
    {
        // Panels that keep their type and display mode without a document.
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("PanelPlaceholders"), &mNib);
        // The layout and the placeholder class must both be in place before SetPanel below, which
        // makes its panel from them.
        UReanimator::UseLayout(mNib);
        URegistrar::RegisterClass(OMPanelPlaceholderView::class_ID, &CreateFromStream<OMPanelPlaceholderView>);
        WindowRef window = nullptr;
        // The rectangle is given as top, left, bottom, right, so the height belongs to the third
        // number and the width to the fourth.
        CreateNewWindow(kWindowCloseBoxAttribute, Rect{100, 100, 100 + kSplitHeight, 100 + kSplitWidth}, &window);
        mWindow = std::make_unique<LWindow>(window, nullptr);
        // The window takes ownership of the split view, and mSplit is a plain pointer for the
        // tests to use.
        mSplit = static_cast<RecordingSplitView*>(
            mWindow->AddSubPane(std::make_unique<RecordingSplitView>(Drawing::Rect{0, 0, kSplitHeight, kSplitWidth})));
        mSplit->FinishCreate();
        mSplit->SetPanel(OBPanel::kFirst, OBView::kScriptPanel, 0);
        LCommander::SwitchTarget(mWindow.get());
        mWindow->Show();
    }

    // A panel view of the type, made as the split view makes its own.
    OMView* NewPanel(ResIDT viewID) { return dynamic_cast<OMView*>(UReanimator::CreateView(viewID, *mSplit)); }
    // Gives null when there is no such panel, which is how the tests see that the view is no
    // longer split.
    OMView* First() { return dynamic_cast<OMView*>(mSplit->GetFirstPanel()); }
    OMView* Second() { return dynamic_cast<OMView*>(mSplit->GetSecondPanel()); }
    Drawing::Color Pixel(int h, int v) { return static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({h, v}); }
    QWidget* Widget() { return GetWindowWidget(mWindow->GetMacWindow()); }

    // Sent once the loop runs again; the event is made only then, as the window system makes it.
    void PostMouse(QEvent::Type type, int h, int v, Qt::MouseButtons buttons)
    {
        QWidget* widget = Widget();
        // The widget is also the context of the queued call, so Qt drops the call if the widget is
        // destroyed first.
        QMetaObject::invokeMethod(
            widget,
            [=] {
                const QPointF local(h, v);
                QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
                QApplication::sendEvent(widget, &event);
            },
            Qt::QueuedConnection);
    }
    // The press goes at once, with the moves and the release queued behind it, as a hand on the mouse makes them.
    void Press(int h, int v)
    {
        const QPointF local(h, v);
        QMouseEvent press(QEvent::MouseButtonPress, local, Widget()->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Whatever PostMouse queued earlier is still waiting when this press arrives. Tests
        // therefore post the moves and the release first and call Press last, so that a drag
        // handled inside the press finds its end.
        QApplication::sendEvent(Widget(), &press);
        RunLoop::Instance().RunUntilIdle();
    }

    ~OMSplitViewTest() override
    {
        // The window goes first and takes the split view and its panels with it. The layout is
        // then withdrawn before the nib is disposed.
        mWindow.reset();
        UReanimator::UseLayout(nullptr);
        DisposeNibReference(mNib);
    }

    IBNibRef mNib = nullptr;
    std::unique_ptr<LWindow> mWindow;
    // Owned by mWindow and valid as long as the window is.
    RecordingSplitView* mSplit = nullptr;
};

TEST_F(OMSplitViewTest, ASplitPlacesTheBandAtTheRequestedPositionCountingANegativeOneFromTheFarEdge)
{
    // The view is 400 high. A request of 0 gives the middle, 400 / 2 = 200; -100 counts from the
    // bottom, 400 - 100 = 300; and 120 is taken as it is.
    const struct {
        std::int16_t requested;
        int band;
    } cases[] = {{0, 200}, {-100, 300}, {120, 120}};
    OMView* second = NewPanel(1005);
    for (const auto& c : cases) {
        mSplit->SplitStacked(First(), second, c.requested, 0);
        EXPECT_EQ(mSplit->GetSplitterPosition(), c.band) << c.requested;
        EXPECT_EQ(First()->GetFrame(), (Drawing::Rect{0, 0, c.band, kSplitWidth})) << c.requested;
        // The band is 7 pixels thick, so with the band at 200 the first panel ends at 200 and the
        // second starts at 207.
        EXPECT_EQ(second->GetFrame(), (Drawing::Rect{c.band + 7, 0, kSplitHeight, kSplitWidth})) << c.requested;
    }
    mSplit->SplitSideBySide(First(), second, 0, 0);
    // Side by side the width is divided: 300 / 2 = 150 for the band, and 150 + 7 = 157 for the
    // second panel's left edge.
    EXPECT_EQ(second->GetFrame(), (Drawing::Rect{0, 157, kSplitHeight, kSplitWidth}));
}

TEST_F(OMSplitViewTest, TheBandIsFramedAndFilledInGrayWithTheGripAtItsCentre)
{
    mSplit->SplitStacked(First(), NewPanel(1005), 0, 0);
    // Draws at once, so the pixels can be read from the port on the next lines.
    mWindow->DrawPanes();
    const Drawing::Color frame{0xAAAA, 0xAAAA, 0xAAAA};
    const Drawing::Color fill{0xC8C8, 0xC8C8, 0xC8C8};
    // The band covers rows 200 to 206: the outer two are the frame and the five between them the
    // fill. Column 20 is well away from the grip, which sits around column 150.
    EXPECT_EQ(Pixel(20, 200), frame);
    EXPECT_EQ(Pixel(20, 206), frame);
    for (int v = 201; v <= 205; ++v)
        EXPECT_EQ(Pixel(20, v), fill) << v;
    // The grip's centre row, leftmost pixel, and its bottom row's middle.
    EXPECT_EQ(Pixel(kSplitWidth / 2 - 2, 203), (Drawing::Color{0x7171, 0x7171, 0x7171}));
    EXPECT_EQ(Pixel(kSplitWidth / 2, 205), (Drawing::Color{0x7070, 0x7070, 0x7070}));
    EXPECT_EQ(Pixel(kSplitWidth / 2 - 1, 202), (Drawing::Color{0xB4B4, 0xB4B4, 0x9292}));
}

TEST_F(OMSplitViewTest, DraggingTheBandMovesItWithEveryMoveAndTheReleaseKeepsTheLastMove)
{
    // The split view makes the second panel itself here. The band lies at 200 to 206, so the press
    // at 203 lands on it.
    mSplit->SetSplitMode(OBSplitView::kStacked);
    ASSERT_EQ(mSplit->GetSplitterPosition(), 200);
    PostMouse(QEvent::MouseMove, 50, 250, Qt::LeftButton);
    PostMouse(QEvent::MouseMove, 60, 262, Qt::LeftButton);
    // The release is far outside the 300 by 400 window, so a band that followed it would be
    // noticed.
    PostMouse(QEvent::MouseButtonRelease, 500, 900, Qt::NoButton);
    Press(50, 203);
    // One entry for each move and none for the release. The band's top goes to the mouse row
    // itself: the press was 3 pixels into the band, yet the move to 250 gives 250 and not 247.
    EXPECT_EQ(mSplit->positions, (std::vector<int>{250, 262}));
    EXPECT_EQ(mSplit->GetSplitterPosition(), 262);
    // After the 7 pixels of the band come 4 pixels of margin, so the panel starts at 273.
    EXPECT_EQ(Second()->GetFrame().top, 262 + 7 + 4);
    // The window shows the band where the last move put it.
    EXPECT_EQ(GetWindowPortImage(mWindow->GetMacWindow()).pixelColor(20, 262), QColor(0xAA, 0xAA, 0xAA));
    // Row 262 is the band's frame and row 264 lies inside its fill.
    EXPECT_EQ(GetWindowPortImage(mWindow->GetMacWindow()).pixelColor(20, 264), QColor(0xC8, 0xC8, 0xC8));

    PostMouse(QEvent::MouseButtonRelease, 50, 266, Qt::NoButton);
    // The band now covers 262 to 268, so 266 is on it. With no move in between, the press alone
    // sets the position.
    Press(50, 266);
    EXPECT_EQ(mSplit->GetSplitterPosition(), 266) << "a press without a move sets the band at the press";
}

TEST_F(OMSplitViewTest, ClickingAPanelMakesItTheActiveOne)
{
    mSplit->SetSplitMode(OBSplitView::kSideBySide);
    EXPECT_EQ(mSplit->GetActivePanelIndex(), OBPanel::kFirst);
    // The band covers columns 150 to 156, so column 250 is in the second panel. The release is
    // queued first so that the button comes up again after the press.
    PostMouse(QEvent::MouseButtonRelease, 250, 100, Qt::NoButton);
    Press(250, 100);
    EXPECT_EQ(mSplit->GetActivePanelIndex(), OBPanel::kSecond);
    EXPECT_EQ(mSplit->GetActivePanel(), Second());
    EXPECT_EQ(mSplit->GetInactivePanel(), First());
}

TEST_F(OMSplitViewTest, TheMouseOverTheBandShowsTheResizeCursorOfItsDirection)
{
    // Row 203 lies in the stacked band, 200 to 206, and column 152 in the side-by-side band, 150
    // to 156.
    for (const auto& [mode, at, shape] : {std::tuple{OBSplitView::kStacked, QPointF(40, 203), Qt::SplitVCursor},
                                          std::tuple{OBSplitView::kSideBySide, QPointF(152, 40), Qt::SplitHCursor}}) {
        mSplit->SetSplitMode(mode);
        QMouseEvent move(QEvent::MouseMove, at, Widget()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Widget(), &move);
        // Stops the test here if no cursor was set, because the next line follows the pointer.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shape);
    }
    // Qt keeps override cursors on a stack for the whole application, so all of them are taken off
    // before the next test.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TEST_F(OMSplitViewTest, ARestoredArrangementKeepsPanelsTheProgramCannotShowYet)
{
    const OBSplitViewState stored(250, 1, OBView::kIndexCardsPanel, OBView::kOutlinePanel, 2, 1, 0);
    mSplit->RestoreState(stored);
    EXPECT_EQ(mSplit->GetSplitterPosition(), 250);
    EXPECT_EQ(mSplit->GetActivePanelIndex(), OBPanel::kSecond);
    // A state built from the view must equal the stored one, so the panel types and modes survive
    // even though placeholders stand in for the panels.
    EXPECT_EQ(OBSplitViewState(*mSplit), stored);

    // A refused state must be refused as a whole. Reading the view back gives the earlier
    // arrangement, with no part of this one applied.
    mSplit->RestoreState(OBSplitViewState(250, 0, OBView::kScriptPanel, 0, 2, 0, 0));
    EXPECT_EQ(OBSplitViewState(*mSplit), stored) << "an invalid state changes nothing";
}

TEST_F(OMSplitViewTest, ALockedArrangementDisablesTheSplitCommandsInTheCommanderChain)
{
    OBSplitViewState locked(0, 0, OBView::kScriptPanel, 0, 1, 2, 0);
    locked.SetCommandsLocked(true);
    mSplit->RestoreState(locked);
    // Starts as true and the mark as none, so the values checked below must have been set by the
    // call.
    bool enabled = true;
    bool usesMark = false;
    UInt16 mark = noMark;
    std::string name;
    mSplit->FindCommandStatus(kCmdNormalView, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    // The command is disabled but keeps its check mark, because the locked arrangement is the
    // unsplit one that it stands for.
    EXPECT_EQ(mark, checkMark);

    mSplit->SetCommandsLocked(false);
    // Created after the lock is lifted, so it counts what the command posts: one notification for
    // the whole change to a split view.
    NotificationRecorder recorder{kSplitViewChanged};
    EXPECT_TRUE(mSplit->ObeyCommand(kCmdSplitHorizontally, nullptr));
    EXPECT_EQ(mSplit->GetSplitMode(), OBSplitView::kStacked);
    EXPECT_EQ(recorder.Posts().size(), 1u);
}

TEST_F(OMSplitViewTest, SettingAPanelOfTheTypeItHasChangesOnlyItsMode)
{
    OMView* first = First();
    // The result tells whether the panel was exchanged. The type is the same here, so the same
    // view stays and takes the new mode, 2.
    EXPECT_FALSE(mSplit->SetPanel(OBPanel::kFirst, OBView::kScriptPanel, 2));
    EXPECT_EQ(First(), first);
    EXPECT_EQ(GetPanelDisplayMode(*first), 2);

    EXPECT_TRUE(mSplit->SetPanel(OBPanel::kFirst, OBView::kOutlinePanel, 0));
    // The replaced panel is hidden and kept, so the pointer remains good and the same view can
    // return below with a newly given mode.
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(mSplit->SetPanel(OBPanel::kFirst, OBView::kScriptPanel, 1));
    EXPECT_EQ(First(), first) << "a panel that left comes back";
    EXPECT_EQ(GetPanelDisplayMode(*first), 1);
}

TEST_F(OMSplitViewTest, UnsplittingTheFirstPanelKeepsTheSecondAndSaysWhichLeft)
{
    mSplit->SetSplitMode(OBSplitView::kStacked);
    OMView* first = First();
    OMView* second = Second();
    PanelRemovals removals;
    mSplit->AddListener(&removals);
    EXPECT_TRUE(mSplit->Unsplit(first));
    // The remaining panel moves up into the first place, and the second place becomes empty.
    EXPECT_EQ(First(), second);
    EXPECT_EQ(Second(), nullptr);
    // With no band left the panel takes the whole view less 4 pixels on each side: 4 to 396 down
    // and 4 to 296 across.
    EXPECT_EQ(second->GetFrame(), (Drawing::Rect{4, 4, kSplitHeight - 4, kSplitWidth - 4}));
    ASSERT_EQ(removals.heard.size(), 1u);
    EXPECT_EQ(removals.heard[0], (std::pair<MessageT, void*>{msg_PanelRemoved, first}));
}

TEST_F(OMSplitViewTest, ResizingTheViewKeepsTheBandInProportion)
{
    mSplit->SetSplitMode(OBSplitView::kStacked);
    // The height falls from 400 to 200. The band was at half, 200 of 400, and so moves to 100 of
    // 200.
    mSplit->ResizeFrameBy(0, -200, true);
    EXPECT_EQ(mSplit->GetSplitterPosition(), 100);
    // The top is 100 + 7 + 4 = 111, and the bottom is the new height less the margin, 200 - 4 =
    // 196.
    EXPECT_EQ(Second()->GetFrame(), (Drawing::Rect{111, 4, 196, kSplitWidth - 4}));
}

} // namespace
