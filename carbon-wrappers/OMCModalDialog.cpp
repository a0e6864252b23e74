/*
 * Runs a window as an application-modal dialog and returns the command that ended it. RunModal
 * blocks in the modal loop while events reach ObeyCommand, Close or the key handler; each can
 * store a result in mResult and quit the loop, after which RunModal hides the window and reads the
 * result.
 */
#include "carbon-wrappers/OMCModalDialog.h"

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCEventLoopTimer.h"

#include <iterator>

namespace {

constexpr UInt32 kCloseCommand = FourCC("clos");
const EventTypeSpec kRawKeyEvents[] = {{kEventClassKeyboard, kEventRawKeyDown}};

// Resumes the timers however the loop ends.
class StTimerSuspension {
public:
    explicit StTimerSuspension(bool suspend) : mSuspended(suspend)
    {
        // With false the gate is left alone, so an inner run does not reopen one closed by an
        // outer run.
        if (mSuspended)
            OMCEventLoopTimerGate::Instance().Suspend();
    }
    ~StTimerSuspension()
    {
        if (mSuspended)
            OMCEventLoopTimerGate::Instance().Resume();
    }
    StTimerSuspension(const StTimerSuspension&) = delete;
    StTimerSuspension& operator=(const StTimerSuspension&) = delete;

private:
    bool mSuspended;
};

} // namespace

OMCModalDialog::OMCModalDialog(const std::string& nibName, const std::string& windowName) : OMCWindow(nibName, windowName)
{
}

OMCModalDialog::OMCModalDialog(WindowRef window) : OMCWindow(window)
{
    InstallEventHandler(GetWindowEventTarget(window), &HandleRawKey, std::size(kRawKeyEvents), kRawKeyEvents, this,
                        &mKeyHandler);
    ClearAttributes(kWindowInWindowMenuAttribute);
}

OMCModalDialog::~OMCModalDialog()
{
    if (mKeyHandler)
        RemoveEventHandler(mKeyHandler);
}

UInt32 OMCModalDialog::RunModal(bool suspendTimers)
{
    const StTimerSuspension suspension(suspendTimers);
    // Clears the flag even if the loop throws; Close relies on it to tell a running dialog from an
    // idle one.
    struct StRunning {
        bool& running;
        explicit StRunning(bool& flag) : running(flag) { running = true; }
        ~StRunning() { running = false; }
    } running(mRunning);
    Show();
    RunAppModal();
    Hide();
    return mResult;
}

OSStatus OMCModalDialog::ObeyCommand(OMCCommandEvent& event)
{
    // Stored for every command, dismissing or not, and overwritten by the next; it has to be set
    // before the loop quits, as RunModal returns it.
    mResult = event.GetCommandID();
    if (!mDismissers.contains(mResult))
        return OMCWindow::ObeyCommand(event);
    QuitAppModal();
    return noErr;
}

void OMCModalDialog::Close()
{
    // During a run this only ends the loop, with the close command as result, and leaves RunModal
    // to hide the window.
    if (mRunning)
        Dismiss(kCloseCommand);
    else
        OMCWindow::Close();
}

OSStatus OMCModalDialog::HandleRawKey(EventHandlerCallRef, EventRef event, void* dialog)
{
    if (GetEventKind(event) != kEventRawKeyDown || !IsUserCancelEventRef(event))
        return eventNotHandledErr;
    static_cast<OMCModalDialog*>(dialog)->Dismiss(kCancel);
    return noErr;
}

void OMCModalDialog::Dismiss(UInt32 result)
{
    mResult = result;
    QuitAppModal();
}
