// An object that takes commands from the toolbox's command chain: one handler on one event target
// turns the command events into ObeyCommand and UpdateCommandStatus. Answering eventNotHandledErr
// passes a command on to the next target.
#pragma once

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCObject.h"

class OMCCommander : public OMCObject {
public:
    explicit OMCCommander(EventTargetRef target);
    ~OMCCommander() override;

    virtual OSStatus ObeyCommand(OMCCommandEvent& event);
    // The base enables only command 0 and does not handle the status.
    virtual OSStatus UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled);

protected:
    // For a subclass whose target exists only later; it calls Install once it does.
    OMCCommander() = default;
    void Install(EventTargetRef target);

private:
    static OSStatus Dispatch(EventHandlerCallRef, EventRef event, void* commander);
    OSStatus UpdateStatus(OMCCommandEvent& event);

    EventHandlerRef mHandler = nullptr;
};
