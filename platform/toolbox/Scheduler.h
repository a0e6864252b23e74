// The one scheduler of timed work: event-loop timers and idle timers on the application clock.
// The run loop asks it to fire what is due; nothing here waits. Main thread only.
#pragma once

#include "Core/Common/base/OBClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class Scheduler {
public:
    using Time = OBClock::Time;
    using TimerID = std::uint64_t;
    enum class IdleMessage { Started = 1, Idling = 2, Stopped = 3 };

    static Scheduler& Instance();

    // First call after `delay`, then every `interval`; an interval of 0 fires once.
    TimerID AddTimer(Time delay, Time interval, std::function<void()> callback);
    // Started once the user has been idle for `delay`, Idling every `interval` after that, and
    // Stopped when the user acts again.
    TimerID AddIdleTimer(Time delay, Time interval, std::function<void(IdleMessage)> callback);
    void Remove(TimerID timer);

    void NoteUserActivity();
    Time GetLastUserActivity() const { return mLastActivity; }

    // Fires every timer that is due now, each at most once; true when any fired.
    bool FireDue();
    // When the next timer falls due, if any will.
    std::optional<Time> NextDue() const;

private:
    struct Timer {
        bool idle = false;
        Time interval{0};
        Time next{0};
        // A one-shot timer that has fired stays installed but never fires again.
        bool spent = false;
        // Idle timers: the delay after activity, and where the idle period stands.
        Time delay{0};
        bool started = false;
        bool stopPending = false;
        std::function<void()> fire;
        std::function<void(IdleMessage)> fireIdle;
    };

    std::optional<Time> DueTime(const Timer& timer) const;
    void Fire(TimerID id, Time now);

    std::map<TimerID, Timer> mTimers;
    TimerID mNextID = 1;
    Time mLastActivity{0};
};
