// A timer of the companion programs: off, once or repeatedly after its period, on the one scheduler and
// the application clock. Subclasses act in Action.
#pragma once

#include "platform/toolbox/Scheduler.h"

#include <cstdint>
#include <optional>

class Timer {
public:
    enum class Mode : std::int32_t { Off = 0, Single = 1, Multiple = 2 };

    // Off, with a period of one second.
    Timer() = default;
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Mode GetMode() const { return mMode; }
    // Starts the period afresh; a single timer turns itself off once it has acted.
    void SetMode(Mode mode);
    std::int32_t GetPeriod() const { return mPeriod; }
    // In milliseconds, at least 1; starts the period afresh.
    void SetPeriod(std::int32_t milliseconds);

protected:
    virtual void Action() = 0;

private:
    void Schedule();
    void Fire();

    Mode mMode = Mode::Off;
    std::int32_t mPeriod = 1000;
    std::optional<Scheduler::TimerID> mScheduled;
};
