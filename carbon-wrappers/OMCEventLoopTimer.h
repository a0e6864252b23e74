// Event-loop timers and idle timers that call one client each time they fire, and the one switch
// that stops every such callback while a modal dialog runs.
#pragma once

#include "platform/toolbox/Scheduler.h"

// What a timer calls; it must outlive the controller that calls it.
class OMCEventLoopTimerInterface {
public:
    virtual ~OMCEventLoopTimerInterface() = default;
    virtual void TimerFired() = 0;
};

// Owns one installed timer, removed when the controller goes.
class OMCEventLoopTimerControllerBase {
public:
    virtual ~OMCEventLoopTimerControllerBase();
    OMCEventLoopTimerControllerBase(const OMCEventLoopTimerControllerBase&) = delete;
    OMCEventLoopTimerControllerBase& operator=(const OMCEventLoopTimerControllerBase&) = delete;

protected:
    OMCEventLoopTimerControllerBase() = default;
    // Calls the client when the gate is open; an exception from it is reported and the timer goes on.
    static void EventLoopTimerProc(OMCEventLoopTimerInterface* client);
    static Scheduler::Time ToTime(double seconds);

    Scheduler::TimerID mTimer = 0;
};

class OMCEventLoopTimerController : public OMCEventLoopTimerControllerBase {
public:
    // Times in seconds; the first call after `firstDelay`, then every `interval` (0: only once).
    OMCEventLoopTimerController(OMCEventLoopTimerInterface* client, double interval, double firstDelay);
};

// The client is called when the user's idleness starts (after `firstDelay`), at every `interval`
// while it lasts, and when it ends.
class OMCEventLoopIdleTimerController : public OMCEventLoopTimerControllerBase {
public:
    OMCEventLoopIdleTimerController(OMCEventLoopTimerInterface* client, double interval, double firstDelay);
};

// A plain switch, not a count: one Resume ends every Suspend before it.
class OMCEventLoopTimerGate {
public:
    static OMCEventLoopTimerGate& Instance();
    void Suspend() { mEnabled = false; }
    void Resume() { mEnabled = true; }
    bool IsEnabled() const { return mEnabled; }

private:
    OMCEventLoopTimerGate() = default;
    bool mEnabled = true;
};
