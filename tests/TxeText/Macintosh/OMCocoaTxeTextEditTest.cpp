/*
 * Runs a text editor in a real Qt view and checks typing, navigation, clicks, drawing, caret
 * blinking and coordinate conversion. Qt events are sent to the view's widget, the view passes
 * them as event records to its client, and the client turns them into the program's events for the
 * editor. The editor's messages come back to the same client, which writes them into a string. The
 * run loop is drained after each key and click, so the checks see the finished result, and a clock
 * moved by hand times the caret.
 */
#include "TxeText/Macintosh/OMCocoaTxeTextEdit.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMCocoaPaintSurface.h"
#include "platform/qt-hosts/HostView.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>

namespace {

// What the owner of a hosted editor would be: it hands the view's input to the editor and writes down the
// editor's messages.
class EditingHost : public HostViewClient, public OBMessageHandler {
public:
    // Only the three messages listed here are meant for this handler, which lets Handle treat what
    // is neither a tab key nor a modification as Escape.
    EditingHost()
        : OBMessageHandler({OBTxeTextEdit::kModified, OBTxeTextEdit::kEscapeKeyPressed, OBTabKeyMessage::kName})
    {
    }

    // Not owned. It has to be set before the view gets this client, since drawing, input and size
    // changes go straight through it.
    OMCocoaTxeTextEdit* edit = nullptr;
    std::string messages;
    int draws = 0;

    void Handle(OBMessage& message) override
    {
        const std::string name = message.GetName();
        if (name == OBTabKeyMessage::kName)
            messages += static_cast<OBTabKeyMessage&>(message).IsBackward() ? "backtab " : "tab ";
        else
            messages += name == OBTxeTextEdit::kModified ? "modified " : "escape ";
    }
    void DrawHost() override
    {
        ++draws;
        edit->Draw(true);
    }
    void HostKeyDown(const EventRecord& record) override
    {
        // The event takes its flags in the order Command, Shift, Option, then the time, which
        // comes from the substituted clock during the tests.
        OBKeyEvent event((record.modifiers & cmdKey) != 0, (record.modifiers & shiftKey) != 0,
                         (record.modifiers & optionKey) != 0, OBClock::Current(),
                         OBKey(GetEventCharacter(record), GetEventKeyCode(record)));
        edit->HandleKeyDown(event);
    }
    void HostMouseDown(const EventRecord& record, Drawing::Point at, int clicks) override
    {
        edit->MouseDown(Event(record, at, clicks));
    }
    // A release carries no click count of its own, so it is passed on as 1.
    void HostMouseUp(const EventRecord& record, Drawing::Point at) override { edit->MouseUp(Event(record, at, 1)); }
    void HostBoundsChanged() override { edit->UpdateFrame(); }

private:
    static OBMouseEvent Event(const EventRecord& record, Drawing::Point at, int clicks)
    {
        return {(record.modifiers & cmdKey) != 0, (record.modifiers & shiftKey) != 0,
                (record.modifiers & optionKey) != 0, OBClock::Current(), clicks, {at.h, at.v}};
    }
};

// An editor in a view of a bare window, beside a field that can take the keys from it.
class OMCocoaTxeTextEditTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        mWindow = std::make_unique<QWidget>();
        mWindow->setGeometry(100, 100, 300, 200);
        mOther = new QWidget(mWindow.get());
        mOther->setFocusPolicy(Qt::StrongFocus);
        // Drawing::Rect lists top, left, bottom, right, so the view is 200 wide and 60 high.
        mView = std::make_unique<HostView>(*mWindow, Drawing::Rect{10, 20, 70, 220});
        mEdit = std::make_unique<OMCocoaTxeTextEdit>(*mView);
        // The editor is hooked up to the host before the host becomes the view's client, and both
        // before the window is shown, because showing it can already ask for drawing.
        mHost.edit = mEdit.get();
        mHost.SetDispatcher(mEdit.get());
        mView->SetClient(&mHost);
        mWindow->show();
        mWindow->activateWindow();
        mView->BecomeFirstResponder();
        mEdit->Activate();
        // Lets the window system's activation and focus events arrive before a test begins.
        RunLoop::Instance().RunUntilIdle();
    }
    void TearDown() override
    {
        // The host stops listening before the editor it listens to goes. Then the editor goes
        // before its view, and the view before the window that contains it, which also deletes the
        // other field.
        mHost.SetDispatcher(nullptr);
        mEdit.reset();
        mView.reset();
        mWindow.reset();
        MacEngineFixture::TearDown();
    }

    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&mView->Widget(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    // A double click replaces the press by its own event type, still followed by a release, so one
    // loop serves both kinds.
    void Click(QPointF at, QEvent::Type press = QEvent::MouseButtonPress)
    {
        for (const QEvent::Type type : {press, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, mView->Widget().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&mView->Widget(), &event);
        }
        RunLoop::Instance().RunUntilIdle();
    }
    OBGenericRange<int> Selection() const { return mEdit->Text().RangeOf(gSelectionRangeSpec); }
    // Caret changes over half-second steps while the editor idles.
    int CaretChangesWhileIdling()
    {
        // The clock moves two seconds in four steps, and the editor's idle work runs after each.
        // The result is between 0 and 4, and 0 means the caret stood still.
        int changes = 0;
        for (int step = 0; step < 4; ++step) {
            const bool before = mEdit->Text().IsCaretVisible();
            mClock.Advance(std::chrono::milliseconds(500));
            mEdit->Perform();
            changes += mEdit->Text().IsCaretVisible() != before;
        }
        return changes;
    }

    OBHandClock mClock;
    // Declared after the clock it refers to, so it is built later and destroyed earlier.
    StClockSubstitute mClockSubstitute{mClock};
    std::unique_ptr<QWidget> mWindow;
    QWidget* mOther = nullptr;
    std::unique_ptr<HostView> mView;
    EditingHost mHost;
    std::unique_ptr<OMCocoaTxeTextEdit> mEdit;
};

TEST_F(OMCocoaTxeTextEditTest, TheTextLiesInsideTheFieldsFrameByTheInsetAndFollowsTheView)
{
    const int inset = OMCocoaTxeTextEdit::GetTextInset();
    EXPECT_EQ(inset, 4) << "the frame's two lines and a margin of two";
    EXPECT_EQ(mEdit->ToTextRect({0, 0, 100, 40}), (OBGenericRect<int>{inset, inset, 100 - inset, 40 - inset}));

    // The page's height is the text's own.
    const auto page = [this] {
        // The bottom is set to 0 so that only the edges decided by the view are compared.
        const OBGenericRect<int> area = mEdit->Text().PageAreaBounds();
        return OBGenericRect<int>{area.Left(), area.Top(), area.Right(), 0};
    };
    // The request for 10 by 10 is ignored: the view is 200 wide, so the page runs from 4 to 196.
    mEdit->PlaceFrame({0, 0, 10, 10});
    EXPECT_EQ(page(), (OBGenericRect<int>{inset, inset, 200 - inset, 0})) << "the view's bounds, whatever is asked for";
    // The new frame is 300 wide and 80 high, and the text follows without a further call to the
    // editor.
    mView->SetFrame({10, 20, 90, 320});
    EXPECT_EQ(page(), (OBGenericRect<int>{inset, inset, 300 - inset, 0}));
    EXPECT_EQ(mEdit->Text().VisibleAreaBounds(), (OBGenericRect<int>{0, 0, 300, 80}));
}

TEST_F(OMCocoaTxeTextEditTest, KeysTypeTellTheOwnerOrDoNothing)
{
    Key(Qt::Key_H, "H");
    Key(Qt::Key_I, "i");
    EXPECT_EQ(mEdit->GetText(), "Hi");
    EXPECT_EQ(mHost.messages, "modified modified ");

    mHost.messages.clear();
    // Qt's ControlModifier arrives as the Command key, so this is Command-B and types nothing.
    Key(Qt::Key_B, "b", Qt::ControlModifier);
    Key(Qt::Key_Escape, "\x1b");
    Key(Qt::Key_Tab, "\t");
    Key(Qt::Key_Backtab, "\t", Qt::ShiftModifier);
    EXPECT_EQ(mEdit->GetText(), "Hi") << "command keys, Escape and Tab change no text";
    EXPECT_EQ(mHost.messages, "escape tab backtab ");

    // The last argument makes it a one-line editor. Messages from setting the text are cleared, so
    // only the Return is judged.
    mEdit->SetTextAndMode({}, "Hi", false);
    mHost.messages.clear();
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(mEdit->GetText(), "Hi") << "a one-line editor takes no Return";
    EXPECT_EQ(mHost.messages, "");
}

TEST_F(OMCocoaTxeTextEditTest, NavigationKeysGoThroughTheNavigatorsAndRedrawTheView)
{
    mEdit->SetText("one two");
    // Grabbing paints the widget at once. Painting before the count is taken leaves nothing
    // pending, so one more draw afterwards is due to the key.
    mView->Widget().grab();
    const int draws = mHost.draws;
    Key(Qt::Key_Right, "", Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 1})) << "Shift extends";
    mView->Widget().grab();
    EXPECT_EQ(mHost.draws, draws + 1);
    // From the selection 0 to 1 the caret jumps over "one" and the blank to 4, the start of "two".
    Key(Qt::Key_Right, "", Qt::ControlModifier);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{4, 4})) << "Command moves a word";
}

TEST_F(OMCocoaTxeTextEditTest, ClicksPlaceTheCaretAndPickWords)
{
    mEdit->SetText("one two");
    // The point is far to the right of the seven characters, so the caret goes behind the last
    // one.
    Click({150, 15});
    EXPECT_EQ(Selection(), (OBGenericRange<int>{7, 7})) << "past the line's end";
    // Qt announces a double click as a normal click followed by a double-click press. The word is
    // taken without the blank after it, hence 0 to 3.
    Click({6, 15});
    Click({6, 15}, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 3}));
}

TEST_F(OMCocoaTxeTextEditTest, TheTextDrawsIntoTheViewInsideItsFrame)
{
    mEdit->SetText("Rain");
    mEdit->Refresh();
    mView->Widget().grab();
    const Drawing::ImagePort& port = mView->GetPort();
    EXPECT_NE(port.PixelAt({0, 30}), Drawing::kWhite) << "the field's frame";
    int inked = 0;
    // The loops stay inside the inset of 4 in a view 60 high, so the frame's lines are not counted
    // as letters.
    for (int v = 4; v < 56; ++v)
        for (int h = 4; h < 60; ++h)
            inked += port.PixelAt({h, v}) != Drawing::kWhite;
    EXPECT_GT(inked, 20) << "the letters";
}

TEST_F(OMCocoaTxeTextEditTest, TheCaretBlinksOnlyInTheFocusedViewOfTheActiveWindow)
{
    // If the window never became active, the zeros expected below would hold for the wrong reason.
    ASSERT_TRUE(mView->IsWindowKey()) << "the offscreen platform activates a shown window";
    EXPECT_GT(CaretChangesWhileIdling(), 0);

    mOther->show();
    mOther->setFocus();
    EXPECT_EQ(CaretChangesWhileIdling(), 0) << "another view has the keys";

    // The view gets the keys back first, so that only the window in front can stop the caret.
    mView->BecomeFirstResponder();
    QWidget front;
    front.show();
    front.activateWindow();
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(CaretChangesWhileIdling(), 0) << "another window is in front";
}

TEST_F(OMCocoaTxeTextEditTest, TheSurfaceConvertsThroughTheViewsWindow)
{
    const OMCocoaPaintSurface surface(*mView);
    EXPECT_EQ(surface.GetBounds(), (OBGenericRect<int>{0, 0, 200, 60}));
    EXPECT_EQ(surface.GetPort(), &mView->GetPort());
    // The expected position comes from Qt itself, independent of the surface's own conversion.
    const QPoint global = mView->Widget().mapToGlobal(QPoint(3, 4));
    EXPECT_EQ(surface.LocalToGlobal({3, 4}), (OBGenericPoint<int>{global.x(), global.y()}));
    EXPECT_EQ(surface.GlobalToLocal({global.x(), global.y()}), (OBGenericPoint<int>{3, 4}));
    const QPoint window = mWindow->mapToGlobal(QPoint(0, 0));
    // The window is 300 by 200, and its bounds are given in screen coordinates, not from 0.
    EXPECT_EQ(surface.GetWindowBounds(), (OBGenericRect<int>{window.x(), window.y(), window.x() + 300, window.y() + 200}));
}

} // namespace
