/*
 * Drives a text pane inside a real window and checks the text, the selection and the pixels that
 * result. Keys, wheel turns and drops are mostly sent to the window's Qt widget as events, while
 * clicks go to the window's content handler with a scripted mouse that supplies the moves. The
 * clock is replaced by one the tests advance by hand, so double clicks, caret blinking and
 * scrolling during a drag don't depend on real time. The drag tests also swap the application's
 * drag manager for one that drops at once at a chosen point.
 */
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"
#include "platform/toolbox/Cursors.h"
#include "platform/toolbox/Drag.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtScrapTypes.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Macintosh/ScriptedMouse.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/PanePixels.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// A press on the selection moves on when the test gave it somewhere to go, and a drag starts.
class DraggingMouse : public ScriptedMouse {
protected:
    bool WaitMouseMoved(Point) override { return StillDown(); }
};

// Drops every drag at once where the test says, through the window's own drop events.
class DroppingDragMgr : public OMDragMgr {
public:
    // Borrowed, and it must be set before a drag starts, since TrackDrag sends its events there.
    QWidget* window = nullptr;
    QPointF dropAt;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Called while the drag is over the drop point, before it lets go.
    std::function<void()> whileOver;

    // What the last drag showed under the mouse.
    QImage image;

    // Keeps the drag's picture, turns the drag into MIME data and delivers it to the window before
    // returning, so a test can check the outcome right after the click that began the drag. A drop
    // the window does not accept is reported as a cancelled drag.
    OSErr TrackDrag(DragRef drag, const EventRecord&) override
    {
        image = GetDragImage(drag);
        const std::unique_ptr<QMimeData> data = MakeDragMimeData(drag);
        return Drop(*window, dropAt, *data, modifiers, whileOver) ? noErr : userCanceledErr;
    }

    // A drag that comes in and lets go at the point of the window; true when it was taken.
    static bool Drop(QWidget& window, QPointF at, QMimeData& data, Qt::KeyboardModifiers modifiers,
                     const std::function<void()>& whileOver = {})
    {
        // The window has to see the drag enter before the drop, as it would from Qt. The callback
        // runs between the two, while whatever the pane shows for a hovering drag is still there.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&window, &enter);
        if (whileOver)
            whileOver();
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&window, &drop);
        return drop.isAccepted();
    }
};

// Takes every key and command that reaches it.
class RecordingCommander : public LCommander {
public:
    using LCommander::LCommander;
    std::string keys;
    bool HandleKeyPress(const EventRecord& keyEvent) override
    {
        keys += static_cast<char>(GetEventCharacter(keyEvent));
        return true;
    }
};

constexpr Rect kWindowBounds{100, 100, 500, 600};
// A command number no other handler of the tests answers.
constexpr CommandT kOurs = 4711;

// Sets up one window with one pane, a text plugged into it and made the target, and the helpers
// that send input and count pixels. The window's super commander records the keys that the pane
// passes on.
class OMTxeTextPPTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        WindowRef window = nullptr;
        CreateNewWindow(kWindowCloseBoxAttribute, kWindowBounds, &window);
        mWindow = std::make_unique<LWindow>(window, &mSuper);
        // The pane's sides run top, left, bottom, right, so it is 400 wide and 300 high. The
        // text's frame below names left and top first and has the same size.
        mPane = AddPane({10, 10, 310, 410});
        mWindow->Show();
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
        mText->SetFrame({0, 0, 400, 300});
        Show(*mPane);
    }
    void TearDown() override
    {
        // The order matters: the text goes while its pane still exists, and the window's port is
        // forgotten before the window that owns it is destroyed.
        mText.reset();
        mUndo.Clear();
        mGraphics.ForgetPort(*mWindow->GetPort());
        mWindow.reset();
        MacEngineFixture::TearDown();
    }

    OMTxeTextPP* AddPane(const Drawing::Rect& frame)
    {
        // The window owns the pane, so the returned pointer is good for as long as the window is.
        auto* pane = static_cast<OMTxeTextPP*>(mWindow->AddSubPane(std::make_unique<OMTxeTextPP>(frame, mWindow.get())));
        pane->SetMouseTracker(mMouse);
        return pane;
    }
    // Plugs the text into the pane and makes the pane the target.
    void Show(OMTxeTextPP& pane)
    {
        pane.Plug(mText.get());
        mText->SetVisibleArea(pane.LocalFrame());
        LCommander::SwitchTarget(&pane);
    }

    void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event goes to the window's widget and not to the pane, so the test covers the
        // translation from Qt keys and the way to the current target as well.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(GetWindowWidget(mWindow->GetMacWindow()), &press);
    }
    void Type(const std::string& letters)
    {
        for (const char letter : letters)
            SendKey(QChar(letter).toUpper().unicode(), QString(QChar(letter)));
    }
    std::string Content() const { return mText->GetText(gDocumentRangeSpec, false, false); }
    OBGenericRange<int> Selection() const { return mText->RangeOf(gSelectionRangeSpec); }
    // A press at a point of the pane, with the mouse then moving through the moves before the release.
    // Each press comes later than the double-click time after the one before, unless the time is given.
    void ClickAt(OMTxeTextPP& pane, OBGenericPoint<int> local, std::deque<OBGenericPoint<int>> moves = {},
                 std::optional<UInt32> when = std::nullopt)
    {
        // One tick more than the double-click time keeps a press from joining the one before. A
        // given time is kept as well, so later presses count on from it.
        mClickTime = when ? *when : mClickTime + GetDblTime() + 1;
        for (const auto& move : moves) {
            const OBGenericPoint<int> global = pane.PortToGlobal(pane.LocalToPort(move));
            // The scripted mouse works in global coordinates, and a Point holds the vertical one
            // first.
            mMouse->moves.push_back({static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)});
        }
        const OBGenericPoint<int> global = pane.PortToGlobal(pane.LocalToPort(local));
        mMouse->now = {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
        mWindow->ClickInContent(EventRecord{mouseDown, 0, mClickTime, mMouse->now, 0});
    }
    int InkIn(const OMTxeTextPP& pane)
    {
        // Redraws all the panes first, so the count is of what a redraw leaves and not of what was
        // painted before.
        mWindow->DrawPanes();
        return PanePixels(pane, qRgb(0, 0, 0));
    }
    // Ink where the caret at the offset is drawn into the port.
    int CaretInk(std::int32_t offset) { return PanePixels(*mPane, qRgb(0, 0, 0), CaretColumn(mText->CaretRect(offset))); }
    // The same on screen.
    int ShownCaretInk(std::int32_t offset)
    {
        return ShownPanePixels(*mPane, qRgb(0, 0, 0), CaretColumn(mText->CaretRect(offset)));
    }
    // Moves the application clock in steps of the pane's timer, letting the run loop fire what falls due.
    void Advance(std::chrono::milliseconds by)
    {
        // Small steps let a timer that falls due several times fire each time, which one big jump
        // would not. A time that is not a multiple of 100 is rounded up: 250 takes three steps.
        for (std::chrono::milliseconds step{100}; by.count() > 0; by -= step) {
            mClock.Advance(step);
            RunLoop::Instance().RunUntilIdle();
        }
    }

    OBHandClock mClock;
    // Declared after the clock it refers to, so it is destroyed before that clock.
    StClockSubstitute mClockSubstitute{mClock};

    ScriptedResponder mResponder;
    RecordingCommander mSuper;
    OBUndoMgr mUndo;
    std::shared_ptr<ScriptedMouse> mMouse = std::make_shared<ScriptedMouse>();
    std::unique_ptr<LWindow> mWindow;
    OMTxeTextPP* mPane = nullptr;
    std::unique_ptr<OBTxeText> mText;
    UInt32 mClickTime = 0;
};

// After the typing the text is "Abc", a return and "D". The left arrow puts the caret before the D
// at offset 4, and Backspace takes out the return, which joins the lines and leaves the caret at
// 3.
TEST_F(OMTxeTextPPTest, KeysSentToTheWindowEditTheText)
{
    Type("abc");
    SendKey(Qt::Key_Return, "\r");
    Type("d");
    SendKey(Qt::Key_Left);
    SendKey(Qt::Key_Backspace);
    // The first letter of a sentence becomes a capital as it is typed.
    EXPECT_EQ(Content(), "AbcD");
    EXPECT_EQ(Selection(), OBGenericRange<int>(3, 3));
    EXPECT_GT(InkIn(*mPane), 0);
}

TEST_F(OMTxeTextPPTest, ControlCharactersAreNotTakenButMacRomanHighCharactersAre)
{
    // The return value says whether the pane took the key. 0x8E is the Mac Roman é, so it and the
    // é sent through Qt as Unicode end up as the same byte.
    EXPECT_FALSE(mPane->HandleKeyPress(EventRecord{keyDown, 0x01, 0, {}, 0}));
    EXPECT_TRUE(mPane->HandleKeyPress(EventRecord{keyDown, 0x8E, 0, {}, 0}));
    SendKey(0, QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(Content(), "\x8E\x8E");
    EXPECT_EQ(mResponder.Beeps(), 0);
}

TEST_F(OMTxeTextPPTest, ACharacterMacRomanCannotHoldIsRefusedWithABeep)
{
    // The two bytes are the UTF-8 form of ł, which Mac Roman lacks.
    SendKey(0, QString::fromUtf8("\xC5\x82"));
    EXPECT_EQ(Content(), "");
    EXPECT_EQ(mResponder.Beeps(), 1);
}

TEST_F(OMTxeTextPPTest, WithPassTabTheTabGoesToTheSuperCommander)
{
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(Content(), "\t");
    // The same key first goes into the text; with the setting on it leaves the text alone and
    // reaches the window's super commander.
    mPane->SetPassTab(true);
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(Content(), "\t");
    EXPECT_EQ(mSuper.keys, "\t");
}

TEST_F(OMTxeTextPPTest, FunctionKeysUndoCutCopyAndPaste)
{
    Type("word");
    mText->SetSelection(OBRangeSpec(0, 4), 0);
    SendKey(Qt::Key_F3);
    // Read before the cut that follows, so it must have been the copy that filled the clipboard.
    EXPECT_EQ(OBClipboard::GetText(), "Word");
    SendKey(Qt::Key_F2);
    EXPECT_EQ(Content(), "");
    SendKey(Qt::Key_F1);
    EXPECT_EQ(Content(), "Word");
    mText->SetSelection(OBRangeSpec(4), 0);
    SendKey(Qt::Key_F4);
    EXPECT_EQ(Content(), "Word Word") << "a whole word pastes with the blank it had";
}

TEST_F(OMTxeTextPPTest, AClickPlacesTheCaretAndADragSelects)
{
    Type("one two three");
    const OBGenericRect<int> second = mText->CaretRect(4);
    const OBGenericRect<int> fourth = mText->CaretRect(8);
    // Offset 4 is where "two" starts and 8 where "three" starts. Two pixels down from the caret's
    // top puts the point inside the line.
    ClickAt(*mPane, {second.Left(), second.Top() + 2});
    EXPECT_EQ(Selection(), OBGenericRange<int>(4, 4));

    // The drag takes in the blank after "two", since it ends on the first letter of "three".
    ClickAt(*mPane, {second.Left(), second.Top() + 2}, {{fourth.Left(), fourth.Top() + 2}});
    EXPECT_EQ(Selection(), OBGenericRange<int>(4, 8));
}

TEST_F(OMTxeTextPPTest, PressesInQuickSuccessionCountPastTwo)
{
    Type("one two three");
    const OBGenericRect<int> second = mText->CaretRect(5);
    // The point lies inside "two", which spans 4 to 7, so the word a double click selects starts
    // before the point pressed.
    const OBGenericPoint<int> point{second.Left(), second.Top() + 2};
    ClickAt(*mPane, point, {}, 1000);
    ClickAt(*mPane, point, {}, 1001);
    EXPECT_EQ(Selection(), OBGenericRange<int>(4, 7)) << "a double click takes the word";
    ClickAt(*mPane, point, {}, 1002);
    EXPECT_EQ(Selection().mStart, 0) << "a triple click takes the line";
    EXPECT_EQ(Selection().mEnd, 13);
    // The last press was at 1002, so this one comes one tick after the double-click time has run
    // out.
    ClickAt(*mPane, point, {}, 1003 + GetDblTime());
    EXPECT_EQ(Selection(), OBGenericRange<int>(5, 5)) << "a later press starts again";
}

TEST_F(OMTxeTextPPTest, QtKeysArriveAsTheSystemsKeys)
{
    Type("one two");
    SendKey(Qt::Key_Home);
    // With the caret at the start, Control and the right arrow move a whole word on, past "one "
    // to 4.
    SendKey(Qt::Key_Right, {}, Qt::ControlModifier);
    EXPECT_EQ(Selection(), OBGenericRange<int>(4, 4)) << "Control stands for command";
    SendKey(Qt::Key_Tab, "\t");
    // Backtab is sent without any text, so the tab it types has to come from the key itself.
    SendKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(Content(), "One \t\ttwo") << "Tab and Shift+Tab reach the pane, not the focus chain";
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("\xC3\xA9"));
    // Input methods deliver finished text in an event of its own, not as a key press, and it has
    // to reach the text by the same conversion to Mac Roman.
    QApplication::sendEvent(GetWindowWidget(mWindow->GetMacWindow()), &composed);
    EXPECT_EQ(Content(), "One \t\t\x8Etwo") << "committed text is typed";
}

TEST_F(OMTxeTextPPTest, TwoPanesShowOneTextAndBothLetGoWhenItGoes)
{
    OMTxeTextPP* other = AddPane({320, 10, 390, 410});
    Show(*other);
    Type("x");
    EXPECT_EQ(mPane->Text(), mText.get());
    EXPECT_EQ(other->Text(), mText.get());
    // The text is destroyed while both panes still show it. They must drop their pointers
    // themselves, or the redraw below would reach a text that is gone.
    mText.reset();
    EXPECT_EQ(mPane->Text(), nullptr);
    EXPECT_EQ(other->Text(), nullptr);
    EXPECT_EQ(InkIn(*mPane), 0);
}

TEST_F(OMTxeTextPPTest, EachPaneOverOneTextGetsItsOwnSelectionBackWhenItBecomesTheTarget)
{
    Type("one two three");
    mText->SetSelection(OBRangeSpec(0, 3), 1);
    OMTxeTextPP* other = AddPane({320, 10, 390, 410});
    Show(*other);
    ClickAt(*other, {1, 1});
    const OBGenericRange<int> otherSelection = Selection();
    // If the click had left the first pane's selection in place, the checks below would pass
    // without anything being restored.
    ASSERT_NE(otherSelection, OBGenericRange<int>(0, 3));
    LCommander::SwitchTarget(mPane);
    EXPECT_EQ(Selection(), OBGenericRange<int>(0, 3));
    EXPECT_EQ(mPane->GetSelectionPair(), OBGenericRange<int>(0, 3));
    LCommander::SwitchTarget(other);
    EXPECT_EQ(Selection(), otherSelection);
}

TEST_F(OMTxeTextPPTest, ACommandOfTheDisplaysFactoryIsAnsweredBeforeTheChain)
{
    // Turns the test's own command number into Select All and hands on all other numbers
    // unchanged, so a result for that number can come only from this factory.
    class SelectAllFactory : public OBTextPaneCommandFactory {
    public:
        OBCommand MakeCommand(std::int32_t number, OBTextPane& pane) override
        {
            return OBTextPaneCommandFactory::MakeCommand(number == kOurs ? kCmdSelectAll : number, pane);
        }
    };
    Type("one two");
    mPane->SetCommandFactory(std::make_unique<SelectAllFactory>());
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
    // Asks first whether the command is enabled and then has it carried out, since both questions
    // must go to the factory.
    mPane->FindCommandStatus(kOurs, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(mPane->ObeyCommand(kOurs, nullptr));
    EXPECT_EQ(Selection(), OBGenericRange<int>(0, 7));
    EXPECT_EQ(mPane->GetSelectionPair(), OBGenericRange<int>(0, 7));
}

TEST_F(OMTxeTextPPTest, APaneWithoutTextDrawsNothingAndTakesNoKey)
{
    // The text is unplugged but still exists, so its content can show that neither the key nor the
    // click got through to it.
    mPane->Plug(nullptr);
    EXPECT_FALSE(mPane->HandleKeyPress(EventRecord{keyDown, 'a', 0, {}, 0}));
    ClickAt(*mPane, {5, 5});
    EXPECT_EQ(InkIn(*mPane), 0);
    EXPECT_EQ(Content(), "");
}

TEST_F(OMTxeTextPPTest, OnlyTheTargetPaneGivesTheTextItsFrameWhenResized)
{
    OMTxeTextPP* other = AddPane({320, 10, 390, 410});
    // Plugged in but not made the target, so the first pane stays the target and its frame must
    // stay the text's visible area.
    other->Plug(mText.get());
    other->ResizeFrameBy(0, -20, false);
    EXPECT_EQ(mText->VisibleAreaBounds(), mPane->LocalFrame());
    mPane->ResizeFrameBy(30, 40, false);
    EXPECT_EQ(mText->VisibleAreaBounds(), mPane->LocalFrame());
    EXPECT_EQ(mPane->LocalFrame(), OBGenericRect<int>(0, 0, 430, 340));
}

TEST_F(OMTxeTextPPTest, BoundPanesFollowTheWindowsSize)
{
    // Bound on all four sides, the pane grows as much as the window: 100 more each way takes it
    // from 400 by 300 to 500 by 400.
    mPane->SetFrameBinding({true, true, true, true});
    const Rect grown{kWindowBounds.top, kWindowBounds.left, static_cast<SInt16>(kWindowBounds.bottom + 100),
                     static_cast<SInt16>(kWindowBounds.right + 100)};
    SetWindowBounds(mWindow->GetMacWindow(), kWindowContentRgn, &grown);
    EXPECT_EQ(mPane->LocalFrame(), OBGenericRect<int>(0, 0, 500, 400));
    EXPECT_EQ(mText->VisibleAreaBounds(), mPane->LocalFrame());
}

TEST_F(OMTxeTextPPTest, TheWheelScrollsThePaneUnderTheMouse)
{
    // The frame is made far taller than the pane's 300 so that sixty lines leave something to
    // scroll to.
    mText->SetFrame({0, 0, 400, 2000});
    std::string lines;
    for (int line = 0; line < 60; ++line)
        lines += "Line\r";
    mText->InsertString(lines, gDocumentStartSpec);
    mText->PageCount(true);
    const OBGenericPoint<int> before = mText->ScrollPosition();
    // An angle of -120 is one notch towards the user, which scrolls down. The point 50, 50 lies
    // inside the pane, whose frame starts at 10, 10.
    QWheelEvent wheel(QPointF(50, 50), QPointF(150, 150), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(GetWindowWidget(mWindow->GetMacWindow()), &wheel);
    EXPECT_GT(mText->ScrollPosition().mY, before.mY);
    EXPECT_EQ(mPane->ScrollOrigin(), mText->ScrollPosition());
}

TEST_F(OMTxeTextPPTest, TheHighlightOfADragShowsAndStaysThroughARedraw)
{
    const QRgb highlight = qRgb(0xB5, 0xD5, 0xFF);
    Type("one two three");
    const OBGenericRect<int> second = mText->CaretRect(4);
    const OBGenericRect<int> fourth = mText->CaretRect(8);
    ClickAt(*mPane, {second.Left(), second.Top() + 2}, {{fourth.Left(), fourth.Top() + 2}});
    // Counted without a redraw, so the highlight must have been painted while the mouse was
    // tracked. The redraw after it has to give the same number of pixels.
    const int shown = PanePixels(*mPane, highlight);
    EXPECT_GT(shown, 0);
    mWindow->DrawPanes();
    EXPECT_EQ(PanePixels(*mPane, highlight), shown);
    ClickAt(*mPane, {second.Left(), second.Top() + 2});
    EXPECT_EQ(PanePixels(*mPane, highlight), 0);
}

// The caret used to be drawn where the first line starts, whatever its offset, and a redraw left it there.
TEST_F(OMTxeTextPPTest, TheCaretIsDrawnOnceAtItsOffsetAndARedrawKeepsItThere)
{
    Type("one");
    SendKey(Qt::Key_Return, "\r");
    Type("two");
    const int end = mText->TextLength();
    EXPECT_GT(CaretInk(end), 0);
    EXPECT_EQ(CaretInk(0), 0);
    // Two redraws, because a caret drawn by inverting pixels could look right after one and be
    // gone after the next.
    for (int redraw = 0; redraw < 2; ++redraw) {
        mWindow->DrawPanes();
        EXPECT_GT(CaretInk(end), 0) << redraw;
        EXPECT_EQ(CaretInk(0), 0) << redraw;
    }
}

// The letters used to stay at their unzoomed size while the lines they sit on grew.
TEST_F(OMTxeTextPPTest, AtAZoomTheLettersAndTheCaretGrowWithTheLines)
{
    // The caret stands after a blank, clear of the letters' ink.
    const std::string letters = "MMMMMMMMMM";
    // Ten letters and a blank put the caret at offset 11, while the letters' box is measured from
    // offset 0 to 10.
    Type(letters + " ");
    const auto count = static_cast<std::int32_t>(letters.size());
    const std::int32_t end = count + 1;
    struct Drawn {
        QRect ink;
        int caretHeight;
    };
    // The letters' ink between the first letter's left edge and the last one's right.
    const auto drawnAt = [&](std::int32_t thousandths) {
        mText->SetScaleThousandths(thousandths);
        mWindow->DrawPanes();
        const QImage& image = static_cast<Drawing::ImagePort*>(mWindow->GetPort())->GetImage();
        const Drawing::Rect frame = mPane->CalcPortFrameRect();
        const int left = frame.left + mText->CaretRect(0).Left();
        const int right = frame.left + mText->CaretRect(count).Left() - 2;
        // Starts empty and grows to the smallest box around the pixels that are not white.
        QRect ink;
        for (int v = frame.top; v < frame.bottom; ++v) {
            for (int h = left; h < right; ++h) {
                if (image.pixel(h, v) != qRgb(255, 255, 255))
                    ink |= QRect(h, v, 1, 1);
            }
        }
        const OBGenericRect<int> caret = mText->CaretRect(end);
        return Drawn{ink, caret.Bottom() - caret.Top()};
    };
    const Drawn plain = drawnAt(1000);
    // The zoomed drawing must come last, because the caret check at the end reads the port and the
    // scale it leaves behind.
    const Drawn zoomed = drawnAt(1500);
    ASSERT_FALSE(plain.ink.isEmpty());
    // Each edge is rounded to a pixel on its own, so the sizes may miss the exact factor by a
    // pixel or two.
    EXPECT_NEAR(zoomed.ink.width(), plain.ink.width() * 1.5, 2);
    EXPECT_NEAR(zoomed.ink.height(), plain.ink.height() * 1.5, 2);
    EXPECT_NEAR(zoomed.caretHeight, plain.caretHeight * 1.5, 1);
    // The zoomed caret may stand a pixel further left than its unzoomed place scaled.
    const OBGenericRect<int> caret = mText->CaretRect(end);
    // The strip is four pixels wide. About as many black pixels as the caret is high means a
    // single caret one pixel wide, not two side by side.
    EXPECT_NEAR(PanePixels(*mPane, qRgb(0, 0, 0), {caret.Left() - 3, caret.Top(), caret.Left() + 1, caret.Bottom()}),
                zoomed.caretHeight, 1);
}

TEST_F(OMTxeTextPPTest, OnlyTheTargetsCaretBlinksOnScreenWhileIdleOrShowsAfterARedraw)
{
    using namespace std::chrono_literals;
    Type("a");
    // The caret stays on for a little over half a second after it was last shown, then goes off as long.
    Advance(400ms);
    EXPECT_GT(ShownCaretInk(1), 0);
    // The checks fall 400, 800 and 1400 milliseconds after the typing: in the first time on, the
    // time off after it, and the next time on.
    Advance(400ms);
    EXPECT_EQ(ShownCaretInk(1), 0);
    Advance(600ms);
    EXPECT_GT(ShownCaretInk(1), 0);

    // Nor does a redraw show the caret of a pane that is not the target.
    LCommander::SwitchTarget(&mSuper);
    // Each wait is longer than the caret stays in one state, so the three rounds don't all fall in
    // a time when even a blinking caret would be off.
    for (int blink = 0; blink < 3; ++blink) {
        Advance(600ms);
        mWindow->DrawPanes();
        EXPECT_EQ(CaretInk(1), 0) << blink;
    }
}


// Adds a drag manager that drops at once, a mouse that lets a press on the selection become a
// drag, and "One two three" with "two" selected. DragSelectionTo starts a drag in the pane itself,
// while DropFromElsewhere sends data the pane did not make.
class OMTxeTextPPDragTest : public OMTxeTextPPTest {
protected:
    void SetUp() override
    {
        OMTxeTextPPTest::SetUp();
        mMouse = std::make_shared<DraggingMouse>();
        // The pane still holds the mouse from the base class, so it is given the new one that
        // ClickAt will script.
        mPane->SetMouseTracker(mMouse);
        // There is one drag manager for the application, and a new one takes that place when it is
        // constructed, so the old one is deleted first.
        delete OMDragMgr::Instance();
        mDragMgr = new DroppingDragMgr;
        mDragMgr->window = GetWindowWidget(mWindow->GetMacWindow());
        Type("one two three");
        mText->SetSelection(OBRangeSpec(4, 7), 1);
    }
    void TearDown() override
    {
        delete mDragMgr;
        // Later tests expect a drag manager to be there, so an ordinary one is put back.
        new OMDragMgr;
        OMTxeTextPPTest::TearDown();
    }

    // Presses on the selected "two", moves and lets go over the offset.
    void DragSelectionTo(std::int32_t offset, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const OBGenericRect<int> from = mText->CaretRect(5);
        const OBGenericRect<int> to = mText->CaretRect(offset);
        const OBGenericPoint<int> port = mPane->LocalToPort({to.Left(), to.Top() + 2});
        // The drop goes by the window's coordinates, so the point is converted here. The mouse
        // move below gets the same place in the pane's own coordinates and serves to start the
        // drag.
        mDragMgr->dropAt = QPointF(port.mX, port.mY);
        mDragMgr->modifiers = modifiers;
        ClickAt(*mPane, {from.Left(), from.Top() + 2}, {{to.Left(), to.Top() + 2}});
    }
    void DropFromElsewhere(QMimeData& data, std::int32_t offset)
    {
        const OBGenericRect<int> to = mText->CaretRect(offset);
        const OBGenericPoint<int> port = mPane->LocalToPort({to.Left(), to.Top() + 2});
        DroppingDragMgr::Drop(*mDragMgr->window, QPointF(port.mX, port.mY), data, Qt::NoModifier);
    }

    DroppingDragMgr* mDragMgr = nullptr;
};

TEST_F(OMTxeTextPPDragTest, DraggingTheSelectionMovesItInOneUndoableStepOrCopiesItWithOption)
{
    DragSelectionTo(13);
    EXPECT_EQ(Content(), "One three two");
    // The blank before the word comes along, so the words stay parted at the new place and the
    // selection covers four characters.
    EXPECT_EQ(Content().substr(Selection().mStart, Selection().mEnd - Selection().mStart), " two");
    // One undo must bring back both the removal and the insertion.
    mUndo.Undo();
    EXPECT_EQ(Content(), "One two three");

    // The selection is set again so that the copy starts from "two", whatever the undo selected.
    mText->SetSelection(OBRangeSpec(4, 7), 1);
    DragSelectionTo(0, Qt::AltModifier);
    EXPECT_EQ(Content(), "two One two three");
}

TEST_F(OMTxeTextPPDragTest, DroppedOntoItselfOrReleasedUnmovedTheSelectionStays)
{
    // Offset 6 lies within the selected 4 to 7, so the drop would put the word into itself and has
    // to change nothing.
    DragSelectionTo(6);
    EXPECT_EQ(Content(), "One two three");
    const OBGenericRect<int> inside = mText->CaretRect(5);
    // A press on the selection without a move starts no drag; the caret goes to the point pressed
    // when the button is released.
    ClickAt(*mPane, {inside.Left(), inside.Top() + 2});
    EXPECT_EQ(Content(), "One two three");
    EXPECT_EQ(Selection(), OBGenericRange<int>(5, 5));
}

TEST_F(OMTxeTextPPDragTest, TextFromAnotherProgramIsInsertedUnlessLockedAndStyledDataThatDoesNotReadIsRefused)
{
    QMimeData plain;
    plain.setText(QString::fromUtf8("caf\xC3\xA9 "));
    DropFromElsewhere(plain, 0);
    EXPECT_EQ(Content(), "caf\x8E One two three");

    // Scenes dragged from a scene pane come in as their text.
    QMimeData scenes;
    scenes.setData(MimeTypeOfScrap(FourCC("SCNE")), QByteArray("scene bytes"));
    scenes.setText("Scene ");
    // The pane is offered both the scene data and the text, and the text is what goes in.
    DropFromElsewhere(scenes, 0);
    EXPECT_EQ(Content(), "Scene caf\x8E One two three");

    QMimeData broken;
    // These bytes are no readable styled text, and no plain text comes with them to fall back on.
    broken.setData(MimeTypeOfScrap(FourCC("PAG5")), QByteArray("\x7F\xFF\xFF\xFFjunk", 8));
    DropFromElsewhere(broken, 0);
    EXPECT_EQ(Content(), "Scene caf\x8E One two three");

    // A locked text takes nothing.
    int lock = 0;
    mText->SetDocumentValue(&lock);
    DropFromElsewhere(plain, 0);
    EXPECT_EQ(Content(), "Scene caf\x8E One two three");
    mText->SetDocumentValue(nullptr);
}

TEST_F(OMTxeTextPPDragTest, TheDragShowsTheSelectedWordsSeeThrough)
{
    DragSelectionTo(13);
    const QImage& image = mDragMgr->image;
    const OBGenericRect<int> from = mText->CaretRect(4);
    const OBGenericRect<int> to = mText->CaretRect(7);
    // The picture is cut to the word: as wide as the distance between the carets at 4 and 7, and
    // as high as a caret.
    EXPECT_EQ(image.width(), to.Left() - from.Left());
    EXPECT_EQ(image.height(), from.Bottom() - from.Top());
    int inked = 0;
    for (int v = 0; v < image.height(); ++v)
        for (int h = 0; h < image.width(); ++h) {
            const QRgb pixel = image.pixel(h, v);
            EXPECT_LT(qAlpha(pixel), 255);
            // The gray level is held against half the pixel's own alpha, so that see-through black
            // counts as ink but see-through white does not. At an alpha of 128 a gray below 64 is
            // ink.
            inked += qAlpha(pixel) > 0 && qGray(pixel) < qAlpha(pixel) / 2;
        }
    EXPECT_GT(inked, 0) << "the letters show";
}

TEST_F(OMTxeTextPPDragTest, ADropCaretShowsWhereTheDragWouldGoButNotOverTheDraggedSelection)
{
    // The port's pixels where the caret of the offset goes.
    const auto column = [&](std::int32_t offset) {
        const OBGenericRect<int> local = CaretColumn(mText->CaretRect(offset));
        const OBGenericPoint<int> port = mPane->LocalToPort({local.Left(), local.Top()});
        return static_cast<Drawing::ImagePort*>(mWindow->GetPort())
            ->GetImage()
            .copy(port.mX, port.mY, local.Right() - local.Left(), local.Bottom() - local.Top());
    };
    const QImage before = column(13);
    QImage over;
    // The column is copied while the drag hovers, because the caret shown for it belongs to the
    // drag and is not expected to outlast the drop.
    mDragMgr->whileOver = [&] { over = column(13); };
    DragSelectionTo(13);
    EXPECT_NE(over, before);

    // The first drag moved the word, so the text now reads "One three two" and 4 to 8 lies within
    // "three". Offset 6 is inside that selection, where the drop would go nowhere.
    mText->SetSelection(OBRangeSpec(4, 8), 1);
    mWindow->DrawPanes();
    const QImage onSelection = column(6);
    // The callback is replaced, or the second drag would copy the column at 13 again.
    mDragMgr->whileOver = [&] { over = column(6); };
    DragSelectionTo(6);
    EXPECT_EQ(over, onSelection);
}

TEST_F(OMTxeTextPPDragTest, AMouseHeldJustBelowThePaneScrollsTheTextOneUnitEachPauseUntilItMovesFurther)
{
    // Eighty lines make the text much longer than the pane, so it can't reach its end within the
    // few steps below.
    for (int line = 0; line < 80; ++line) {
        Type("line");
        SendKey(Qt::Key_Return, "\r");
    }
    mText->SetSelection(OBRangeSpec(0), 1);
    mPane->ScrollAxisTo(0, true);
    // A text that scrolls only up and down still follows a mouse below and to the right.
    mText->SetAutoScrollHorizontally(false);
    const int unit = mText->VerticalScrollUnit();
    ASSERT_GT(unit, 0);

    const auto global = [&](int h, int v) {
        const OBGenericPoint<int> at = mPane->PortToGlobal(mPane->LocalToPort({h, v}));
        return Point{static_cast<SInt16>(at.mY), static_cast<SInt16>(at.mX)};
    };
    const int bottom = mPane->LocalFrame().Bottom();
    const int right = mPane->LocalFrame().Right();
    // Held where the test puts it, however often it is read.
    struct HeldMouse : OMMouseTracker {
        Point now{0, 0};
        Point GetMouse() override { return now; }
        bool StillDown() override { return true; }
    };
    const auto held = std::make_shared<HeldMouse>();
    // From here on the pane reads this mouse, which stays where it is put with its button down,
    // and not the scripted one.
    mPane->SetMouseTracker(held);

    // The drag comes into the pane and goes out below it, still inside the window.
    QWidget& window = *mDragMgr->window;
    QMimeData data;
    data.setText("x");
    const OBGenericPoint<int> inside = mPane->LocalToPort({50, bottom - 20});
    const OBGenericPoint<int> below = mPane->LocalToPort({50, bottom + 10});
    // The drag has to enter over the pane before it leaves it, since this is how the pane becomes
    // the one that scrolls. The window is 400 high and the pane ends at 310, so 10 pixels below is
    // still inside the window.
    QDragEnterEvent enter({inside.mX, inside.mY}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDragMoveEvent move({below.mX, below.mY}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);

    // One millisecond more than the whole part of a pause, so each pass lasts long enough for a
    // step but not for two. At three steps a second, say, that is 334 milliseconds.
    const std::chrono::milliseconds pause(static_cast<int>(1000 / OMTextPaneDragAndDrop::kScrollStepsPerSecond) + 1);
    // Puts the mouse somewhere, lets one pause go by and returns how far down the text is
    // scrolled.
    const auto pass = [&](Point mouse) {
        held->now = mouse;
        mClock.Advance(pause);
        RunLoop::Instance().RunUntilIdle();
        return mPane->ScrollOrigin().mY;
    };
    EXPECT_EQ(mPane->ScrollOrigin().mY, 0) << "nothing scrolls before the first pause";
    EXPECT_EQ(pass(global(50, bottom + 10)), unit);
    // The mouse is now past the right edge as well, and with horizontal scrolling turned off the
    // vertical step must still come.
    EXPECT_EQ(pass(global(right + 10, bottom + 10)), 2 * unit);
    EXPECT_EQ(pass(global(50, bottom + 25)), 2 * unit) << "25 pixels below";
    // The mouse is back where it scrolled before, but the scrolling ended when it moved too far
    // away and does not start again.
    EXPECT_EQ(pass(global(50, bottom + 10)), 2 * unit) << "once stopped it stays stopped";

    // Ends the drag while its data and the window still exist.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&window, &leave);
}

} // namespace
