// Background work of the main thread, done in small pieces from timers of the main event loop,
// and the factory of the timers that drive it.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstdint>
#include <memory>

class OBPeriodicAction {
public:
    virtual ~OBPeriodicAction() = default;
    // One bounded step of the work.
    virtual void Perform() = 0;
    // Whether work is queued; timers call Perform whatever this answers.
    virtual bool HasPendingWork() { return true; }
};

// Drives one action; deleting it stops its timer. The action must outlive it.
class OBPeriodicActionInvoker {
public:
    virtual ~OBPeriodicActionInvoker() = default;
};

class OBPeriodicActionFactory : public OBAbstractSingleton<OBPeriodicActionFactory> {
public:
    // First call after 1/frequency seconds, then every 1/frequency seconds.
    virtual std::unique_ptr<OBPeriodicActionInvoker> CreateTimerHz(OBPeriodicAction& action, double frequency) = 0;
    // One call `milliseconds` after creation; the timer stays until the invoker is deleted.
    virtual std::unique_ptr<OBPeriodicActionInvoker> CreateTimerMs(OBPeriodicAction& action, std::int32_t milliseconds) = 0;
    // Once the user has been idle for 1/frequency seconds, then every 1/frequency seconds while
    // the idleness lasts, and once more when it ends.
    virtual std::unique_ptr<OBPeriodicActionInvoker> CreateIdleTimerHz(OBPeriodicAction& action, double frequency) = 0;
    virtual std::unique_ptr<OBPeriodicActionInvoker> CreateIdleTimerMs(OBPeriodicAction& action, std::int32_t milliseconds) = 0;
};
