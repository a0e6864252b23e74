// The timers of periodic actions: event-loop timers and idle timers of the main event loop.
#pragma once

#include "Core/Common/base/OBPeriodicAction.h"
#include "carbon-wrappers/OMCEventLoopTimer.h"

// Receives the timer's callback and owns the controller that sends it, so the two are destroyed
// together.
class OMPeriodicActionInvoker : public OMCEventLoopTimerInterface, public OBPeriodicActionInvoker {
public:
    enum class Kind { Repeating, Once, Idle };

    // The frequency must be above zero, since the constructor divides by it; the factory checks
    // that first.
    OMPeriodicActionInvoker(OBPeriodicAction& action, double frequency, Kind kind);
    void TimerFired() override;

private:
    // Not owned: the action must outlive the invoker, which calls it at each firing.
    OBPeriodicAction& mAction;
    std::unique_ptr<OMCEventLoopTimerControllerBase> mTimer;
};

class OMPeriodicActionFactory : public OBPeriodicActionFactory {
public:
    std::unique_ptr<OBPeriodicActionInvoker> CreateTimerHz(OBPeriodicAction& action, double frequency) override;
    // Uses Kind::Once, whereas the same call in hertz uses Kind::Repeating.
    std::unique_ptr<OBPeriodicActionInvoker> CreateTimerMs(OBPeriodicAction& action, std::int32_t milliseconds) override;
    std::unique_ptr<OBPeriodicActionInvoker> CreateIdleTimerHz(OBPeriodicAction& action, double frequency) override;
    std::unique_ptr<OBPeriodicActionInvoker> CreateIdleTimerMs(OBPeriodicAction& action, std::int32_t milliseconds) override;
};
