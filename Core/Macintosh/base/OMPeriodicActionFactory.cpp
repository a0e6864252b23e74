/*
 * Makes invokers that call a periodic action from an event-loop timer or an idle timer. Each
 * factory method checks its rate or period, turns it into a frequency and picks a kind; the
 * invoker turns the frequency back into seconds and builds the matching controller. When the timer
 * fires, TimerFired performs the action.
 */
#include "Core/Macintosh/base/OMPeriodicActionFactory.h"

#include "Core/Common/base/OBException.h"

namespace {

[[maybe_unused]] const auto* sInstalledPeriodicActionFactory = new OMPeriodicActionFactory;

// A rate of zero or less would make a timer that fires on every pass of the loop.
double FrequencyOf(double frequency)
{
    OB_ASSERT(frequency > 0.0, "Core/Macintosh/OMPeriodicActionFactory");
    return frequency;
}

double FrequencyOfPeriod(std::int32_t milliseconds)
{
    // Checked before the division, which a period of zero would turn into infinity.
    OB_ASSERT(milliseconds > 0, "Core/Macintosh/OMPeriodicActionFactory");
    // 250 milliseconds give 4 Hz, from which the invoker gets a period of 0.25 seconds.
    return 1000.0 / milliseconds;
}

} // namespace

OMPeriodicActionInvoker::OMPeriodicActionInvoker(OBPeriodicAction& action, double frequency, Kind kind) : mAction(action)
{
    const double period = 1.0 / frequency;
    // Idle and Repeating pass the period for both times; Once passes 0.0 for the first, so 250
    // milliseconds arrive as 0.0 and 0.25.
    if (kind == Kind::Idle)
        mTimer = std::make_unique<OMCEventLoopIdleTimerController>(this, period, period);
    else
        mTimer = std::make_unique<OMCEventLoopTimerController>(this, kind == Kind::Once ? 0.0 : period, period);
}

void OMPeriodicActionInvoker::TimerFired()
{
    mAction.Perform();
}

std::unique_ptr<OBPeriodicActionInvoker> OMPeriodicActionFactory::CreateTimerHz(OBPeriodicAction& action, double frequency)
{
    return std::make_unique<OMPeriodicActionInvoker>(action, FrequencyOf(frequency), OMPeriodicActionInvoker::Kind::Repeating);
}

std::unique_ptr<OBPeriodicActionInvoker> OMPeriodicActionFactory::CreateTimerMs(OBPeriodicAction& action, std::int32_t milliseconds)
{
    return std::make_unique<OMPeriodicActionInvoker>(action, FrequencyOfPeriod(milliseconds), OMPeriodicActionInvoker::Kind::Once);
}

std::unique_ptr<OBPeriodicActionInvoker> OMPeriodicActionFactory::CreateIdleTimerHz(OBPeriodicAction& action, double frequency)
{
    return std::make_unique<OMPeriodicActionInvoker>(action, FrequencyOf(frequency), OMPeriodicActionInvoker::Kind::Idle);
}

std::unique_ptr<OBPeriodicActionInvoker> OMPeriodicActionFactory::CreateIdleTimerMs(OBPeriodicAction& action, std::int32_t milliseconds)
{
    return std::make_unique<OMPeriodicActionInvoker>(action, FrequencyOfPeriod(milliseconds), OMPeriodicActionInvoker::Kind::Idle);
}
