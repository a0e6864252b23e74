// The application clock: the one monotonic time base of timers, idle detection and event time stamps.
#pragma once

#include <chrono>
#include <cstdint>

class OBClock {
public:
    // Time since the clock's start; never goes backwards.
    using Time = std::chrono::milliseconds;

    using WallTime = std::chrono::system_clock::time_point;

    virtual ~OBClock() = default;
    virtual Time Now() const = 0;
    // The calendar time of the present moment, for the dates the program shows.
    virtual WallTime Wall() const = 0;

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
    // The system's.
    WallTime Wall() const override;

private:
    std::chrono::steady_clock::time_point mStart;
};

// A clock that moves only when told, so that tests of timed behaviour never wait.
class OBHandClock : public OBClock {
public:
    // Noon of 15 June 2000, UTC, when the clock starts: the same day in nearly every time zone.
    static constexpr std::chrono::seconds kWallStart{961070400};

    Time Now() const override { return mNow; }
    WallTime Wall() const override { return WallTime(kWallStart) + mNow; }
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
