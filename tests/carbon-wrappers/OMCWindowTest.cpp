/*
 * Checks windows, controls, menus, dialogs and sheets that are built from the layouts of a test
 * bundle. MakeWindow creates a window by name, a wrapper such as OMCWindow, OMCModalDialog or
 * OMCNibWindow takes it over, and the test drives it with Toolbox events or Qt events and reads
 * the outcome from the wrapper or from the QWidget beneath. For modal dialogs the steps have to be
 * queued before RunModal, since that call does not return until one of them ends the dialog.
 */
#include "carbon-wrappers/OMCControl.h"
#include "carbon-wrappers/OMCControlKeyFilter.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCEventLoopTimer.h"
#include "carbon-wrappers/OMCModalDialog.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCNibWindow.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCSheet.h"
#include "platform/toolbox/Layouts.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/TestLayoutBundle.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr UInt32 kClose = FourCC("clos");

class OMCWindowTest : public testing::Test {
protected:
    // Windows disposed of during a test go at the next pass.
    void TearDown() override { RunLoop::Instance().RunUntilIdle(); }

    // The manager is local and gone when this returns, so the window must not depend on it
    // afterwards.
    WindowRef MakeWindow(const char* name, const char* nib = "Dialogs")
    {
        const OMCNibManager manager(OMCString(nib).Get(), TestLayoutBundle());
        return manager.CreateWindow(std::string(name));
    }

    // Sends straight to the window's event target and returns what its handlers answered, so a
    // test can tell a handled command from one passed on.
    static OSStatus Send(WindowRef window, UInt32 command, UInt32 kind = kEventCommandProcess)
    {
        OMCCommandEvent event(command, kind);
        return SendEventToEventTarget(event.GetEventRef(), GetWindowEventTarget(window));
    }

    static void PressKey(WindowRef window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = {})
    {
        // sendEvent delivers before it returns, so the event can live on the stack. It goes to the
        // window's widget itself, whichever control has the focus.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(GetWindowWidget(window), &press);
    }

    // Runs the steps one at a time from inside the modal loop that starts next.
    static void WhileModal(std::vector<std::function<void()>> steps)
    {
        // A timer with no delay still waits for an event loop, so nothing runs here; the modal
        // loop picks the steps up in turn. They capture the test's locals by reference, so those
        // locals must outlive the RunModal call.
        for (auto& step : steps)
            QTimer::singleShot(0, std::move(step));
    }
};

TEST_F(OMCWindowTest, LayoutWindowShowsItsControls)
{
    OMCWindow window(MakeWindow("Confirm"));
    ASSERT_NE(window.GetWindowRef(), nullptr);
    window.Show();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(GetWindowWidget(window.GetWindowRef())->windowTitle(), "Confirm");
    // The Confirm layout numbers its controls from 1 to 6; another test relies on 7 being absent.
    for (SInt32 id = 1; id <= 6; ++id) {
        const OMCControl control = window.GetControl(id);
        ASSERT_NE(control.GetControlRef(), nullptr) << id;
        EXPECT_TRUE(control.IsVisible()) << id;
    }
    const Rect nested = window.GetControl(4).GetBounds();
    EXPECT_EQ(nested.left, 154);
    EXPECT_EQ(nested.top, 44);
    // Control 4 lies inside control 3. Sub-controls are counted from 1, and asking the parent or
    // the window leads to the same control.
    EXPECT_EQ(OMCControl::OMCControlInWindow(window, 3).CountSubControls(), 1);
    EXPECT_EQ(window.GetControl(3).GetSubControl(1).GetControlRef(), window.GetControl(4).GetControlRef());
}

TEST_F(OMCWindowTest, ControlsReadAndSetByIdentifier)
{
    OMCWindow window(MakeWindow("Confirm"));
    OMCEditText field(window.GetWindowRef(), 2);
    EXPECT_EQ(field.GetText(), "12");
    // D2 and D3 are the curly quotes of Mac Roman; the field has to give back the same bytes,
    // although the widget holds Unicode text.
    field.SetText("\xD2Hi\xD3");
    EXPECT_EQ(field.GetText(), "\xD2Hi\xD3");
    // For an edit field the title and the text are one and the same.
    OMCControl(window.GetWindowRef(), 2).SetTitle("By title");
    EXPECT_EQ(field.GetText(), "By title");

    OMCCheckBox box(window.GetWindowRef(), 4);
    EXPECT_TRUE(box.IsChecked());
    // The value 2 is the mixed state of a Toolbox check box, and IsChecked does not count it as
    // checked.
    box.SetValue(2);
    EXPECT_FALSE(box.IsChecked());
    box.SetChecked(false);
    EXPECT_EQ(box.GetValue(), 0);

    OMCStaticText label(window.GetWindowRef(), 1);
    label.SetText("Plain");
    EXPECT_EQ(OMCString(label.CopyText(), true).ToStdString(), "Plain");
    // Text with bytes outside ASCII makes the label read back as empty, and the earlier "Plain"
    // does not remain either.
    label.SetText("\xD2not ASCII\xD3");
    EXPECT_EQ(OMCString(label.CopyText(), true).ToStdString(), "");

    OMCControl button(window.GetWindowRef(), 6);
    button.Disable();
    EXPECT_FALSE(button.IsEnabled());
    button.Hide();
    EXPECT_FALSE(button.IsVisible());
}

TEST_F(OMCWindowTest, MissingControlIsReportedAndNull)
{
    OMCWindow window(MakeWindow("Confirm"));
    // Output is captured around the constructor alone, because the lookup and its report happen
    // there and not at the later reads.
    testing::internal::CaptureStderr();
    const OMCControl missing(window.GetWindowRef(), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to get control 7 from window:-30584\n");
    EXPECT_EQ(missing.GetControlRef(), nullptr);
    // A wrapper around no control still answers, with zero and an empty rectangle, so callers may
    // read from it without a check.
    EXPECT_EQ(missing.GetValue(), 0);
    EXPECT_EQ(missing.GetBounds(), Rect{});
}

TEST_F(OMCWindowTest, AMenuKeepsItsIdentifierSeparatorsAndSubmenus)
{
    OMCNibManager manager(OMCString("Dialogs").Get(), TestLayoutBundle());
    const MenuRef format = manager.CreateMenuByName("Format");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(GetMenuID(format), 7);
    // Qt counts actions from 0 and the Toolbox counts menu items from 1, so action 1 here is item
    // 2, and the submenu below hangs from item 3.
    EXPECT_TRUE(GetMenuQMenu(format)->actions().at(1)->isSeparator());
    const MenuRef colors = GetMenuItemHierarchicalMenu(format, 3);
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(GetMenuID(colors), 164);
    MenuCommand command = 0;
    GetMenuItemCommandID(colors, 1, &command);
    EXPECT_EQ(command, kMenuItemSyntheticCommand);
    ReleaseMenu(format);

    // A menu that opens itself ends where nesting gives out.
    const MenuRef loop = manager.CreateMenuByName("Loop");
    ASSERT_NE(loop, nullptr);
    int depth = 0;
    // The walk follows the first item's submenu until there is none. The limit of 20 is only a
    // ceiling for the check, not the exact depth at which nesting stops.
    for (MenuRef menu = loop; menu; menu = GetMenuItemHierarchicalMenu(menu, 1))
        ++depth;
    EXPECT_LT(depth, 20);
    ReleaseMenu(loop);
}

TEST_F(OMCWindowTest, ALayoutHoldsWindowsOrMenusWhenItDescribesEither)
{
    const struct {
        const char* layout;
        bool holds;
    } cases[] = {{"Dialogs", true},
                 {"Others", true},
                 {"Buttons", true},
                 {"ViewResources", false},
                 {"PanelPlaceholders", false}};
    for (const auto& test : cases) {
        // Each turn opens its own reference and disposes of it, so no layout carries over into the
        // next case.
        IBNibRef nib = nullptr;
        ASSERT_EQ(CreateNibReferenceWithCFBundle(TestLayoutBundle(), OMCString(test.layout).Get(), &nib), noErr);
        EXPECT_EQ(NibHoldsWindowsOrMenus(nib), test.holds) << test.layout;
        DisposeNibReference(nib);
    }
    EXPECT_FALSE(NibHoldsWindowsOrMenus(nullptr));
}

TEST_F(OMCWindowTest, ManagerSearchesItsLayoutsInOrder)
{
    // The layout given to the constructor is searched first and the added ones follow in the order
    // of the calls. "Plain" is therefore answered by Dialogs, while "Extra" is found only after
    // passing ViewResources, which holds no windows or menus.
    OMCNibManager manager(OMCString("Dialogs").Get(), TestLayoutBundle());
    manager.AddNib(CFSTR("ViewResources"));
    manager.AddNib(CFSTR("Others"));
    manager.AddNib(CFSTR("Missing"));
    manager.AddNib(CFSTR("Truncated"));
    const struct {
        const char* name;
        const char* title;
    } cases[] = {{"Plain", "From Dialogs"}, {"Extra", "Only Others"}};
    for (const auto& test : cases) {
        OMCWindow window(manager.CreateWindow(std::string(test.name)));
        ASSERT_NE(window.GetWindowRef(), nullptr) << test.name;
        EXPECT_EQ(GetWindowWidget(window.GetWindowRef())->windowTitle(), test.title);
    }
    // A name that yields no window gives null once the search is through; nothing is thrown.
    EXPECT_EQ(manager.CreateWindow(std::string("Broken")), nullptr);
    EXPECT_EQ(manager.CreateWindow(std::string("Nowhere")), nullptr);

    const MenuRef menu = manager.CreateMenuByName("Context");
    ASSERT_NE(menu, nullptr);
    MenuCommand command = 0;
    GetMenuItemCommandID(menu, 2, &command);
    EXPECT_EQ(command, FourCC("copy"));
    ReleaseMenu(menu);
}

TEST_F(OMCWindowTest, WindowFromMissingLayoutIsNullAndHarmless)
{
    OMCModalDialog dialog("No Such Layout", "Confirm");
    EXPECT_EQ(dialog.GetWindowRef(), nullptr);
    // With no window behind it, the dialog has to take these calls quietly and report itself as
    // not visible.
    dialog.Show();
    dialog.SetTitle("Still nothing");
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(OMCWindowTest, CloseCommandFollowsTheCloseBox)
{
    const struct {
        const char* name;
        UInt32 enabled;
    } cases[] = {{"Confirm", 1}, {"Plain", 0}};
    for (const auto& test : cases) {
        OMCWindow window(MakeWindow(test.name));
        OMCCommandEvent status(kClose, kEventCommandUpdateStatus);
        // Starts at 2, which is neither expected answer, so a handler that leaves the value
        // untouched fails both cases.
        UInt32 enabled = 2;
        EXPECT_EQ(window.UpdateCommandStatus(status, enabled), noErr);
        EXPECT_EQ(enabled, test.enabled) << test.name;
    }
}

TEST_F(OMCWindowTest, CloseDeletesTheWindowObject)
{
    // Reports its own destruction through a reference to a local of the test, which can still be
    // read after the object is gone.
    struct Watched : OMCWindow {
        Watched(WindowRef window, bool& gone) : OMCWindow(window), gone(gone) {}
        ~Watched() override { gone = true; }
        bool& gone;
    };
    bool gone = false;
    // Made with new and never deleted here, because the close command deletes the object. The
    // pointer must not be used once Send has returned.
    auto* window = new Watched(MakeWindow("Confirm"), gone);
    window->Show();
    EXPECT_EQ(Send(window->GetWindowRef(), kClose), noErr);
    EXPECT_TRUE(gone);
}

TEST_F(OMCWindowTest, WindowShowsWhatIsDrawnIntoItsPort)
{
    // Fills the window's port with red whenever it is asked to draw, and keeps the last bounds it
    // was told of.
    struct Painted : OMCWindow {
        using OMCWindow::OMCWindow;
        void DrawExtra() override { GetWindowPortImage(GetWindowRef()).fill(Qt::red); }
        void BoundsChanged(const Rect&, const Rect&, const Rect& current) override { bounds = current; }
        Rect bounds{};
    } window(MakeWindow("Plain"));
    window.Show();
    // Grabbing renders the widget, so a red pixel proves that what DrawExtra put into the port
    // image reaches the screen contents.
    const QImage shown = GetWindowWidget(window.GetWindowRef())->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));

    // A Rect lists top, left, bottom and right: the width is 330 - 30 = 300 and the height 120 -
    // 20 = 100, the size expected of the port image below.
    const Rect moved{20, 30, 120, 330};
    window.SetBounds(kWindowContentRgn, moved);
    // Lets the pending resize work run before the recorded bounds and the new port image are
    // examined.
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(window.bounds, moved);
    EXPECT_EQ(GetWindowPortImage(window.GetWindowRef()).size(), QSize(300, 100));
}

TEST_F(OMCWindowTest, WheelEventsAreConsumed)
{
    OMCWindow window(MakeWindow("Plain"));
    // The event carries no parameters at all, and the window must still answer noErr instead of
    // passing it on.
    OMCEvent wheel(kEventClassMouse, kEventMouseWheelMoved);
    EXPECT_EQ(SendEventToEventTarget(wheel.GetEventRef(), GetWindowEventTarget(window.GetWindowRef())), noErr);
}

TEST_F(OMCWindowTest, ModalDialogEndsOnItsDismissingCommands)
{
    OMCModalDialog dialog(MakeWindow("Confirm"));
    UInt32 resultMeanwhile = 0;
    bool visibleMeanwhile = false;
    // Keys and clicks meant for the dialog must not reach the windows behind it.
    bool blocksOthersMeanwhile = false;
    // An ordinary command is recorded as the result but does not end the dialog, so the next step
    // still finds it running and visible. Only the click on button 6, which sends kOK, makes
    // RunModal return.
    WhileModal({[&] { Send(dialog.GetWindowRef(), FourCC("abcd")); },
                [&] {
                    resultMeanwhile = dialog.GetResult();
                    visibleMeanwhile = dialog.IsVisible();
                    blocksOthersMeanwhile = QApplication::activeModalWidget() == GetWindowWidget(dialog.GetWindowRef());
                },
                [&] { static_cast<QPushButton*>(dialog.GetControl(6).GetControlRef())->click(); }});
    EXPECT_EQ(dialog.RunModal(false), OMCModalDialog::kOK);
    EXPECT_EQ(resultMeanwhile, FourCC("abcd"));
    EXPECT_TRUE(visibleMeanwhile);
    EXPECT_TRUE(blocksOthersMeanwhile);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the windows behind take input again";
}

TEST_F(OMCWindowTest, EscapeCancelsDialogMadeFromWindow)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } cases[] = {{Qt::Key_Escape, Qt::NoModifier, "\x1B"}, {Qt::Key_Period, Qt::ControlModifier, "."}};
    // Both key strokes have to end the dialog with kCancel. Each case needs its own dialog, as the
    // previous one has already been dismissed.
    for (const auto& test : cases) {
        OMCModalDialog dialog(MakeWindow("Confirm"));
        EXPECT_FALSE(dialog.GetAttributes() & kWindowInWindowMenuAttribute);
        WhileModal({[&] { PressKey(dialog.GetWindowRef(), test.key, test.modifiers, test.text); }});
        EXPECT_EQ(dialog.RunModal(false), OMCModalDialog::kCancel);
    }
}

TEST_F(OMCWindowTest, ClosingRunningDialogEndsItWithoutDeletingIt)
{
    OMCModalDialog dialog(MakeWindow("Confirm"));
    WhileModal({[&] { Send(dialog.GetWindowRef(), kClose); }});
    // The close command becomes the result of the modal run. Unlike a plain OMCWindow, the dialog
    // must not delete itself here: it is a local variable, and its caller still reads controls
    // after the loop.
    EXPECT_EQ(dialog.RunModal(false), kClose);
    EXPECT_NE(dialog.GetControl(6).GetControlRef(), nullptr);
}

TEST_F(OMCWindowTest, ModalDialogSuspendsTimersWhenAsked)
{
    for (const bool suspend : {true, false}) {
        OMCModalDialog dialog(MakeWindow("Confirm"));
        bool openMeanwhile = false;
        // The gate is sampled from inside the modal loop, and the second step then ends the
        // dialog. With suspend true the sample has to be false, and with suspend false it has to
        // be true.
        WhileModal({[&] { openMeanwhile = OMCEventLoopTimerGate::Instance().IsEnabled(); },
                    [&] { Send(dialog.GetWindowRef(), OMCModalDialog::kOK); }});
        dialog.RunModal(suspend);
        EXPECT_EQ(openMeanwhile, !suspend);
        // The gate must be open again after the run in both cases, or timers would stay silent for
        // the rest of the program.
        EXPECT_TRUE(OMCEventLoopTimerGate::Instance().IsEnabled());
    }
}

TEST_F(OMCWindowTest, SheetIsModalToItsParentOnly)
{
    OMCWindow parent(MakeWindow("Plain"));
    parent.Show();
    {
        // The inner scope destroys the sheet while its parent still exists.
        OMCSheet sheet(MakeWindow("Confirm"), &parent);
        sheet.Show();
        QWidget* widget = GetWindowWidget(sheet.GetWindowRef());
        EXPECT_TRUE(sheet.IsVisible());
        EXPECT_EQ(widget->windowModality(), Qt::WindowModal);
        EXPECT_EQ(widget->parentWidget(), GetWindowWidget(parent.GetWindowRef()));
        sheet.Hide();
        EXPECT_FALSE(sheet.IsVisible());
        // Hiding takes the sheet's widget out of the parent's, so a hidden sheet no longer belongs
        // to the parent window.
        EXPECT_EQ(widget->parentWidget(), nullptr);
        // Shown once more so that the sheet is attached when its destructor runs, which is the
        // case the check after the scope is about.
        sheet.Show();
    }
    // The sheet was detached as it went, so the parent does not delete it twice.
    EXPECT_TRUE(parent.IsVisible());
}

TEST_F(OMCWindowTest, NumericFilterPassesDigitsAndEditingKeysOnly)
{
    // Codes 8 and 127 are backspace and delete, which must pass or the field could not be
    // corrected. Tab, the minus sign and the decimal point are refused, so only whole numbers
    // without a sign can be typed.
    const struct {
        SInt16 character;
        bool passes;
    } cases[] = {{'5', true}, {8, true}, {28, true}, {127, true}, {'-', false}, {'.', false}, {9, false}, {0xA5, false}};
    for (const auto& test : cases) {
        // The filter takes both values by pointer, so every case hands it fresh copies.
        SInt16 keyCode = 0;
        SInt16 character = test.character;
        EXPECT_EQ(OMCNumericKeyFilterUPP::Filter(nullptr, &keyCode, &character, nullptr) == kControlKeyFilterPassKey,
                  test.passes)
            << test.character;
    }
}

TEST_F(OMCWindowTest, KeyFilterGuardsTheField)
{
    OMCWindow window(MakeWindow("Confirm"));
    OMCEditText field(window.GetWindowRef(), 2);
    field.SetKeyFilter(OMCEditText::GetNumericFilter());
    auto* edit = static_cast<QLineEdit*>(field.GetControlRef());
    edit->setFocus();
    // The field starts with "12". The filter lets "3" and "4" through and drops "-" and "x", which
    // leaves "1234" with the caret after the fourth character.
    for (const char* text : {"3", "-", "x", "4"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(field.GetText(), "1234");
    EXPECT_EQ(field.GetSelection().selStart, 4);

    OMCEscapeKeyFilterUPP escape;
    // 0x35 is the Mac virtual key code of Escape and 27 its character; the filter has to block the
    // key so that it does not end up in the field.
    SInt16 keyCode = 0x35;
    SInt16 character = 27;
    EXPECT_EQ(OMCEscapeKeyFilterUPP::Filter(nullptr, &keyCode, &character, nullptr), kControlKeyFilterBlockKey);
}

// An attachment that writes down each message it is run with, in order of arrival.
class MessageLog : public LAttachment {
public:
    std::vector<MessageT> messages;

protected:
    void ExecuteSelf(MessageT message, void* /*parameter*/) override { messages.push_back(message); }
};

TEST_F(OMCWindowTest, NibWindowDescribesItselfByTitleAndFindsItsControls)
{
    OMCNibWindow window(MakeWindow("Confirm"), nullptr);
    EXPECT_EQ(window.GetTitle(), "Confirm");
    EXPECT_EQ(window.GetDescription(), "OMCNibWindow\nTitle: Confirm\n");
    SetWindowTitleWithCFString(window.GetMacWindow(), CFSTR(""));
    // An empty title keeps its line in the description, so the layout of the text does not depend
    // on the window having a title.
    EXPECT_EQ(window.GetDescription(), "OMCNibWindow\nTitle: \n");

    // The check box sits inside a user pane.
    OMCControl box = window.GetControl(4);
    EXPECT_EQ(box.GetValue(), 1);
    box.SetValue(0);
    // The control is looked up anew, which shows that the value is kept in the control and not in
    // the wrapper that set it.
    EXPECT_EQ(window.GetControl(4).GetValue(), 0);
}

TEST_F(OMCWindowTest, NibWindowTheCloseBoxRunsTheFrameworkClosePathAfterTheAttachments)
{
    // Declared before the window, so the log is destroyed after the window it is attached to.
    MessageLog log;
    OMCNibWindow window(MakeWindow("Confirm"), nullptr);
    window.AddAttachment(log);
    window.Show();
    ASSERT_TRUE(IsWindowVisible(window.GetMacWindow()));

    GetWindowWidget(window.GetMacWindow())->close();
    // The attachment sees one cmd_Close and nothing else, and the window is then hidden. The
    // object itself is a local and stays usable.
    EXPECT_EQ(log.messages, std::vector<MessageT>{cmd_Close});
    EXPECT_FALSE(IsWindowVisible(window.GetMacWindow()));
}

TEST_F(OMCWindowTest, NibWindowToolboxCloseCommandPassesOnAndItsStatusFollowsTheCloseBox)
{
    const struct {
        const char* name;
        UInt32 enabled;
    } cases[] = {{"Confirm", 1}, {"Plain", 0}};
    for (const auto& test : cases) {
        OMCNibWindow window(MakeWindow(test.name), nullptr);
        OMCCommandEvent status(kClose, kEventCommandUpdateStatus);
        UInt32 enabled = 2;
        EXPECT_EQ(window.UpdateCommandStatus(status, enabled), noErr);
        EXPECT_EQ(enabled, test.enabled) << test.name;

        OMCCommandEvent close(kClose, kEventCommandProcess);
        // This window leaves the Toolbox close command unhandled, with or without a close box,
        // where OMCWindow answers noErr and deletes itself.
        EXPECT_EQ(SendEventToEventTarget(close.GetEventRef(), GetWindowEventTarget(window.GetMacWindow())),
                  eventNotHandledErr)
            << test.name;
    }
}

} // namespace
