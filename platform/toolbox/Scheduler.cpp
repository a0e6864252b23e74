/*
 * Keeps one-shot, repeating and idle timers in a map by ID and fires those that are due. DueTime
 * alone decides when a timer counts, for both FireDue and NextDue, so the run loop's waiting
 * agrees with what will fire. User activity pushes each idle timer's start back and leaves a
 * Stopped message pending for those that had started. IDs only grow, so timers due in the same
 * pass fire in the order they were added.
 */
#include "platform/toolbox/Scheduler.h"

#include <vector>

Scheduler& Scheduler::Instance()
{
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::TimerID Scheduler::AddTimer(Time delay, Time interval, std::function<void()> callback)
{
    Timer timer;
    timer.interval = interval;
    timer.next = OBClock::Current() + delay;
    timer.fire = std::move(callback);
    mTimers.emplace(mNextID, std::move(timer));
    return mNextID++;
}

Scheduler::TimerID Scheduler::AddIdleTimer(Time delay, Time interval, std::function<void(IdleMessage)> callback)
{
    Timer timer;
    timer.idle = true;
    timer.delay = delay;
    timer.interval = interval;
    // Idleness before the timer existed does not count.
    timer.next = std::max(mLastActivity, OBClock::Current()) + delay;
    timer.fireIdle = std::move(callback);
    mTimers.emplace(mNextID, std::move(timer));
    return mNextID++;
}

void Scheduler::Remove(TimerID timer)
{
    mTimers.erase(timer);
}

void Scheduler::NoteUserActivity()
{
    mLastActivity = OBClock::Current();
    for (auto& [id, timer] : mTimers) {
        if (!timer.idle)
            continue;
        // Only a timer that has told Started owes a Stopped. The flag survives further activity
        // until the message is delivered.
        timer.stopPending = timer.stopPending || timer.started;
        timer.started = false;
        timer.next = mLastActivity + timer.delay;
    }
}

std::optional<Scheduler::Time> Scheduler::DueTime(const Timer& timer) const
{
    // A pending Stopped is due from the moment of the activity, so the next FireDue delivers it.
    if (timer.stopPending)
        return mLastActivity;
    // An idle timer with no interval has nothing to say between Started and Stopped.
    if (timer.spent || (timer.idle && timer.started && timer.interval == Time{0}))
        return std::nullopt;
    return timer.next;
}

bool Scheduler::FireDue()
{
    const Time now = OBClock::Current();
    // Collected first, since callbacks may change the map. A timer added by a callback waits for
    // the next FireDue.
    std::vector<TimerID> due;
    for (const auto& [id, timer] : mTimers) {
        const auto when = DueTime(timer);
        if (when && *when <= now)
            due.push_back(id);
    }
    // A callback may remove other timers, so each is looked up again before it fires.
    for (TimerID id : due)
        if (mTimers.contains(id))
            Fire(id, now);
    return !due.empty();
}

// Moves the timer on before calling it, so a pass run inside the callback does not find the same
// tick still due.
void Scheduler::Fire(TimerID id, Time now)
{
    Timer& timer = mTimers.at(id);
    if (!timer.idle) {
        if (timer.interval == Time{0})
            timer.spent = true;
        else
            while (timer.next <= now)
                timer.next += timer.interval;
        // Called through a copy, because the callback may remove its own timer and so destroy the
        // stored function.
        auto fire = timer.fire;
        fire();
        return;
    }
    IdleMessage message = IdleMessage::Idling;
    if (timer.stopPending) {
        timer.stopPending = false;
        message = IdleMessage::Stopped;
    } else {
        message = timer.started ? IdleMessage::Idling : IdleMessage::Started;
        timer.started = true;
        if (timer.interval > Time{0})
            while (timer.next <= now)
                timer.next += timer.interval;
    }
    auto fire = timer.fireIdle;
    fire(message);
}

// The time may already be past, when a timer is overdue.
std::optional<Scheduler::Time> Scheduler::NextDue() const
{
    std::optional<Time> earliest;
    for (const auto& [id, timer] : mTimers) {
        const auto when = DueTime(timer);
        if (when && (!earliest || *when < *earliest))
            earliest = when;
    }
    return earliest;
}
