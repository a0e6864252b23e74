/*
 * Keeps at most one entry in the scheduler, replacing it whenever the mode or period is set.
 */
#include "platform/rbframework/Timer.h"

#include <algorithm>
#include <chrono>
#include <utility>

Timer::~Timer()
{
    // The entry calls back into this object, so it must not outlast it.
    if (mScheduled)
        Scheduler::Instance().Remove(*mScheduled);
}

void Timer::SetMode(Mode mode)
{
    mMode = mode;
    Schedule();
}

void Timer::SetPeriod(std::int32_t milliseconds)
{
    mPeriod = std::max(milliseconds, 1);
    Schedule();
}

void Timer::Schedule()
{
    if (mScheduled)
        Scheduler::Instance().Remove(*std::exchange(mScheduled, std::nullopt));
    if (mMode == Mode::Off)
        return;
    const std::chrono::milliseconds period(mPeriod);
    const std::chrono::milliseconds repeat = mMode == Mode::Multiple ? period : std::chrono::milliseconds(0);
    mScheduled = Scheduler::Instance().AddTimer(period, repeat, [this] { Fire(); });
}

void Timer::Fire()
{
    // Turned off before Action runs, so an Action that starts the timer again is not undone.
    if (mMode == Mode::Single)
        SetMode(Mode::Off);
    Action();
}
