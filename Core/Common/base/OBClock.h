// The application clock: the one monotonic time base of timers, idle detection and event time stamps.
#pragma once

#include <chrono>
#include <cstdint>

class OBClock {
public:
    // Time since the clock's start; never goes backwards.
    using Time = std::chrono::milliseconds;

    virtual ~OBClock() = default;
    virtual Time Now() const = 0;

    // The installed clock: a steady clock unless a test substituted its own.
    static OBClock& Instance();
    static Time Current() { return Instance().Now(); }
    // Ticks of 1/60 second; wraps around like the old 32-bit tick count.
    static std::uint32_t Ticks();

private:
    friend class StClockSubstitute;
    static OBClock* sInstalled;
};

// The clock of the running program.
class OBSteadyClock : public OBClock {
public:
    OBSteadyClock();
    Time Now() const override;

private:
    std::chrono::steady_clock::time_point mStart;
};

// A clock that moves only when told, so that tests of timed behaviour never wait.
class OBHandClock : public OBClock {
public:
    Time Now() const override { return mNow; }
    void Advance(Time by) { mNow += by; }

private:
    Time mNow{0};
};

// Installs a clock for the guard's lifetime and puts the previous one back afterwards.
class StClockSubstitute {
public:
    explicit StClockSubstitute(OBClock& clock);
    ~StClockSubstitute();
    StClockSubstitute(const StClockSubstitute&) = delete;
    StClockSubstitute& operator=(const StClockSubstitute&) = delete;

private:
    OBClock* mPrevious;
};
