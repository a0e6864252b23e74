/*
 * Routes the toolbox's process and update-status command events to a commander's virtual methods.
 * Install registers the static Dispatch with the object as its user data; Dispatch gets the object
 * back, wraps the event and chooses the method by the event's kind. Status updates pass through
 * UpdateStatus, which carries the subclass's answer to the event and to the menu item or control
 * behind it.
 */
#include "carbon-wrappers/OMCCommander.h"

#include "carbon-wrappers/OMCMenu.h"
#include "platform/toolbox/Controls.h"

#include <iterator>

namespace {

const EventTypeSpec kCommandEvents[] = {{kEventClassCommand, kEventCommandProcess},
                                        {kEventClassCommand, kEventCommandUpdateStatus}};

} // namespace

OMCCommander::OMCCommander(EventTargetRef target)
{
    Install(target);
}

// The handler holds a bare pointer to this object, so it must go before the object does. It is
// null if Install never ran.
OMCCommander::~OMCCommander()
{
    if (mHandler)
        RemoveEventHandler(mHandler);
}

// Meant to run once per object: mHandler keeps one handler, the one the destructor removes.
void OMCCommander::Install(EventTargetRef target)
{
    InstallEventHandler(target, &Dispatch, std::size(kCommandEvents), kCommandEvents, this, &mHandler);
}

OSStatus OMCCommander::ObeyCommand(OMCCommandEvent&)
{
    return eventNotHandledErr;
}

OSStatus OMCCommander::UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled)
{
    enabled = event.GetCommandID() == 0 ? 1 : 0;
    return eventNotHandledErr;
}

OSStatus OMCCommander::Dispatch(EventHandlerCallRef, EventRef event, void* commander)
{
    auto& self = *static_cast<OMCCommander*>(commander);
    try {
        OMCCommandEvent command(event);
        switch (command.GetKind()) {
        case kEventCommandProcess:
            return self.ObeyCommand(command);
        case kEventCommandUpdateStatus:
            return self.UpdateStatus(command);
        default:
            return eventNotHandledErr;
        }
    } catch (...) {
        // A failing commander must not stop the command from reaching the next one.
        return eventNotHandledErr;
    }
}

OSStatus OMCCommander::UpdateStatus(OMCCommandEvent& event)
{
    UInt32 enabled = 0;
    const OSStatus status = UpdateCommandStatus(event, enabled);
    // The event gets the answer even when the status is not handled; the menu item or control is
    // touched only when it is.
    event.SetEnabled(enabled != 0);
    if (status == eventNotHandledErr)
        return status;
    if (event.IsFromMenu()) {
        event.GetMenuItem()->SetEnabled(enabled != 0);
    } else if (event.IsFromControl()) {
        ControlRef control = event.GetControl();
        if (IsControlEnabled(control) != (enabled != 0))
            enabled ? EnableControl(control) : DisableControl(control);
    }
    return status;
}
