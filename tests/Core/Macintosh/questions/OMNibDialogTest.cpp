/*
 * Runs a dialog's modal loop and checks that it returns the command that ended it, OK or cancel.
 * The commands are scheduled before the loop starts and arrive while it runs; the two sent ahead
 * of the ending one must leave it running.
 */
#include "Core/Macintosh/questions/OMNibDialog.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/TestLayoutBundle.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

WindowRef PlainWindow()
{
    return OMCNibManager(OMCString("Dialogs").Get(), TestLayoutBundle()).CreateWindow(std::string("Plain"));
}

// Sends the commands one at a time from inside the modal loop.
void SendWhileModal(WindowRef window, const std::vector<UInt32>& commands)
{
    // The lambda copies the window and command, since the list is a temporary that is gone when
    // the timers fire.
    for (UInt32 command : commands)
        QTimer::singleShot(0, [window, command] {
            OMCCommandEvent event(command, kEventCommandProcess);
            SendEventToEventTarget(event.GetEventRef(), GetWindowEventTarget(window));
        });
}

TEST(OMNibDialog, RunModalAnswersTheCommandThatEndedIt)
{
    for (UInt32 ending : {OMNibDialog::kOK, OMNibDialog::kCancel}) {
        OMNibDialog dialog(PlainWindow());
        SendWhileModal(dialog.GetWindowRef(), {FourCC("Xtra"), FourCC("clos"), ending});
        EXPECT_EQ(dialog.RunModal(), ending);
        EXPECT_FALSE(dialog.IsVisible());
    }
    // Lets pending events run out here, so they do not reach a later test.
    RunLoop::Instance().RunUntilIdle();
}

} // namespace
