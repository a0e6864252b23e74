// An object called back at a given application-clock time, once or repeatedly, optionally after the user pauses.
// The application's idle step runs the one process-wide schedule.
#pragma once

#include "Core/Common/base/OBClock.h"

class OBTimeHandler {
public:
    using Time = OBClock::Time;

    // A handler leaves the schedule when it is destroyed.
    virtual ~OBTimeHandler();
    virtual void TimeFired() = 0;

    // Adds the handler, or replaces the times of its entry. A period of 0 runs once; an entry is due
    // only when at least idleWait has passed since the user's last action.
    static void Schedule(OBTimeHandler* handler, Time next, Time period = Time{0}, Time idleWait = Time{0});
    static void Unschedule(OBTimeHandler* handler);
    // Calls every due handler once; missed periods are skipped, not caught up. Not reentrant: a
    // nested call returns at once, and changes made during a dispatch apply when it ends.
    static void Dispatch();
};
