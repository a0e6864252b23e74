/*
 * Hands out the substituted clock if there is one, otherwise a steady clock built on first need,
 * and derives ticks from whichever is current.
 */
#include "Core/Common/base/OBClock.h"

OBClock* OBClock::sInstalled = nullptr;

OBClock& OBClock::Instance()
{
    static OBSteadyClock steady;
    return sInstalled ? *sInstalled : steady;
}

std::uint32_t OBClock::Ticks()
{
    // Multiplying first keeps short times: 50 ms gives 3 ticks, where dividing first would give 0.
    return static_cast<std::uint32_t>(Current().count() * 60 / 1000);
}

OBSteadyClock::OBSteadyClock() : mStart(std::chrono::steady_clock::now()) {}

OBClock::Time OBSteadyClock::Now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - mStart);
}

OBClock::WallTime OBSteadyClock::Wall() const
{
    return std::chrono::system_clock::now();
}

StClockSubstitute::StClockSubstitute(OBClock& clock) : mPrevious(OBClock::sInstalled)
{
    OBClock::sInstalled = &clock;
}

StClockSubstitute::~StClockSubstitute()
{
    // Nested guards must end in reverse order, or an outdated pointer is put back.
    OBClock::sInstalled = mPrevious;
}
