/*
 * Routes two kinds of cancel request to the virtual Cancel: the cancel command arriving through
 * ObeyCommand, and a raw key press that the toolbox recognises as a user cancel. Other commands go
 * on to the window class.
 */
#include "carbon-wrappers/OMCDialog.h"

#include "carbon-wrappers/OMCEvent.h"

#include <iterator>

namespace {

const EventTypeSpec kRawKeyEvents[] = {{kEventClassKeyboard, kEventRawKeyDown}};
constexpr UInt32 kCancelCommand = FourCC("not!");

} // namespace

OMCDialog::OMCDialog(WindowRef window) : OMCWindow(window)
{
    InstallEventHandler(GetWindowEventTarget(window), &HandleRawKey, std::size(kRawKeyEvents), kRawKeyEvents, this,
                        &mKeyHandler);
    ClearAttributes(kWindowInWindowMenuAttribute);
}

OMCDialog::~OMCDialog()
{
    if (mKeyHandler)
        RemoveEventHandler(mKeyHandler);
}

OSStatus OMCDialog::ObeyCommand(OMCCommandEvent& event)
{
    if (event.GetCommandID() != kCancelCommand)
        return OMCWindow::ObeyCommand(event);
    Cancel();
    return noErr;
}

OSStatus OMCDialog::HandleRawKey(EventHandlerCallRef, EventRef event, void* dialog)
{
    // Returning eventNotHandledErr lets an ordinary key continue to the window's other handlers.
    if (GetEventKind(event) != kEventRawKeyDown || !IsUserCancelEventRef(event))
        return eventNotHandledErr;
    static_cast<OMCDialog*>(dialog)->Cancel();
    return noErr;
}
