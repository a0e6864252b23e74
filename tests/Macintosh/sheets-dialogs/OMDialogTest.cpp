/*
 * Drives dialogs through real key events, simulated clicks and direct calls, then checks what they
 * send, show or keep. RecordingDialog collects the messages it receives, which separates a key
 * that presses a button from one that closes the window. Keys reach a dialog through the commander
 * target, which the fixture's Show sets by hand and one test leaves to window activation. The last
 * test stands apart and asks the application's modal check about a Qt dialog and an app-modal
 * window in turn.
 */
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/sheets-dialogs/OMTextualProgressDialog.h"
#include "platform/framework/LControls.h"
#include "tests/support/TestDialogLayout.h"

#include <QDialog>

namespace {

using Rect32 = OBGenericRect<std::int32_t>;

constexpr ResIDT kDialog = 1200;
constexpr ResIDT kDialogWithCancel = 1201;
constexpr ResIDT kProgress = 3800;

class OMDialogTest : public DialogLayoutTest {
protected:
    // Makes the dialog the target explicitly, so the key tests don't depend on the window becoming
    // active. The caller owns the result.
    std::unique_ptr<RecordingDialog> Show(ResIDT viewID)
    {
        auto dialog = Make<RecordingDialog>(viewID);
        dialog->Show();
        LCommander::SwitchTarget(dialog.get());
        return dialog;
    }
};

TEST_F(OMDialogTest, EscapeAndCommandPeriodCloseADialogWithoutACancelButton)
{
    // Qt reports the Command key as ControlModifier on the Mac, hence that modifier for
    // Command-period.
    for (const auto& [key, modifiers, text] : {std::tuple{Qt::Key_Escape, Qt::NoModifier, QString()},
                                               std::tuple{Qt::Key_Period, Qt::ControlModifier, QString(".")}}) {
        // The key closes the dialog, so each key gets a new one.
        auto dialog = Show(kDialog);
        Press(GetWindowWidget(dialog->GetMacWindow()), key, modifiers, text);
        EXPECT_FALSE(dialog->IsVisible()) << text.toStdString();
    }
}

TEST_F(OMDialogTest, ADialogThatComesToTheFrontTakesTheKeys)
{
    // Show is avoided here because it would set the target itself. Only activation may do so in
    // this test.
    auto dialog = Make<RecordingDialog>(kDialogWithCancel);
    dialog->Show();
    QWidget* widget = GetWindowWidget(dialog->GetMacWindow());
    widget->activateWindow();
    // Activation arrives as an event, so it is delivered before the target is checked.
    QApplication::processEvents();
    ASSERT_TRUE(widget->isActiveWindow());
    EXPECT_TRUE(dialog->IsTarget());
    Press(widget, Qt::Key_Return);
    EXPECT_EQ(dialog->mMessages, std::vector<MessageT>{msg_OK});
}

TEST_F(OMDialogTest, EscapeThatTheDialogTakesItselfPressesCancelAndLeavesItOpen)
{
    auto dialog = Show(kDialogWithCancel);
    Press(GetWindowWidget(dialog->GetMacWindow()), Qt::Key_Escape);
    EXPECT_TRUE(dialog->IsVisible());
    // With a Cancel button the key becomes msg_Cancel, and closing is left to whoever handles the
    // message. This dialog only records it.
    EXPECT_EQ(dialog->mMessages, std::vector<MessageT>{msg_Cancel});
}

TEST_F(OMDialogTest, ReturnAnswersOKThroughTheDefaultButton)
{
    auto dialog = Show(kDialogWithCancel);
    Press(GetWindowWidget(dialog->GetMacWindow()), Qt::Key_Return);
    EXPECT_EQ(dialog->mMessages, std::vector<MessageT>{msg_OK});
    EXPECT_TRUE(dialog->IsVisible());
}

TEST_F(OMDialogTest, ADialogIsKeptOutOfTheWindowMenu)
{
    auto dialog = Make<RecordingDialog>(kDialog);
    WindowAttributes attributes = 0;
    GetWindowAttributes(dialog->GetMacWindow(), &attributes);
    EXPECT_EQ(attributes & kWindowInWindowMenuAttribute, 0u);
}

// The framework dialog and the textual progress dialog alike.
TEST_F(OMDialogTest, WhileADialogIsTheTargetOnlyAboutIsEnabled)
{
    std::vector<std::unique_ptr<LWindow>> dialogs;
    dialogs.push_back(Make<RecordingDialog>(kDialog));
    dialogs.push_back(Make<OMTextualProgressDialog>(kProgress));
    for (const auto& dialog : dialogs) {
        LCommander::SwitchTarget(dialog.get());
        for (const CommandT command : {kCmdAbout, cmd_Close, cmd_Quit, 12}) {
            // Starts as the opposite of the expected answer, so a dialog that leaves the flag
            // untouched fails for every command.
            bool enabled = !(command == kCmdAbout);
            bool usesMark = false;
            UInt16 mark = noMark;
            std::string name;
            LCommander::GetTarget()->ProcessCommandStatus(command, enabled, usesMark, mark, name);
            EXPECT_EQ(enabled, command == kCmdAbout) << command;
        }
    }
}

TEST_F(OMDialogTest, BoundsBeyondTheToolboxRangeAreKeptAtItsEdge)
{
    auto dialog = Make<RecordingDialog>(kDialog);
    // 40000 does not fit in 16 bits. Both ends are pinned at the same distance from zero, so the
    // low edge is -32767 and not -32768.
    dialog->SetContentBounds(Rect32(-40000, -40000, 40000, 40000));
    EXPECT_EQ(dialog->GetContentBounds(), Rect32(-32767, -32767, 32767, 32767));
}

TEST_F(OMDialogTest, AStateWithTheUnusedZoomCodeChangesNothing)
{
    auto dialog = Make<RecordingDialog>(kDialog);
    const Rect32 before = dialog->GetContentBounds();
    // The dialog has not been shown, so both its bounds and its hidden state must survive the
    // call.
    dialog->SetWindowState(OBWindowState(OBWindowState::kUnusedMode, Rect32(10, 10, 50, 50), true));
    EXPECT_EQ(dialog->GetContentBounds(), before);
    EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(OMDialogTest, TheTextualProgressDialogFindsItsTextsAndClosesOnOK)
{
    auto dialog = Make<OMTextualProgressDialog>(kProgress);
    dialog->Show();
    ASSERT_NE(dialog->GetTextPane(), nullptr);
    ASSERT_NE(dialog->GetStatusPane(), nullptr);
    EXPECT_EQ(dialog->GetTextPane()->GetDescriptor(), "Counting");
    // The click is simulated on the control itself, without mouse events.
    Pane<LControlPane>(*dialog, 1).SimulateHotSpotClick();
    EXPECT_FALSE(dialog->IsVisible());
}

TEST(OMOmbrelAppModalDialogCheckTest, SeesQtsModalDialogsAndAppModalWindows)
{
    const OMOmbrelAppModalDialogCheck check;
    EXPECT_FALSE(check.IsModalUp());
    {
        // The inner scope destroys the Qt dialog, so the later checks see the app-modal window
        // alone.
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        EXPECT_TRUE(check.IsModalUp());
    }
    WindowRef window = nullptr;
    CreateNewWindow(0, Rect{0, 0, 100, 100}, &window);
    ShowWindow(window);
    BeginAppModalStateForWindow(window);
    EXPECT_TRUE(check.IsModalUp());
    EndAppModalStateForWindow(window);
    // The window is still open here: it is the modal state that counts, not a visible window.
    EXPECT_FALSE(check.IsModalUp());
    DisposeWindow(window);
    // Lets anything the disposal left pending finish within this test.
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
