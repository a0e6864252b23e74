/*
 * Keeps one process-wide list of handlers and calls those whose time has come. While Dispatch
 * walks the active list by index, new handlers go to toAdd, removals to toRemove, and changed
 * times are written into the entry in place. When the walk ends, removals are applied first and
 * additions after.
 */
#include "Core/Common/base/OBTimeHandler.h"

#include "Core/Common/base/OBEvent.h"

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    OBTimeHandler* handler;
    OBTimeHandler::Time next;
    OBTimeHandler::Time period;
    OBTimeHandler::Time idleWait;
    // Set when the entry's times were replaced during a dispatch; the new times then stand.
    bool rescheduled = false;
};

struct ScheduleState {
    std::vector<Entry> active;
    std::vector<Entry> toAdd;
    std::vector<OBTimeHandler*> toRemove;
    bool dispatching = false;
};

// Never destroyed: handlers that are statics themselves leave the schedule as the program exits.
ScheduleState& State()
{
    static ScheduleState& state = *new ScheduleState;
    return state;
}

template <typename List, typename Handler>
auto FindEntry(List& entries, Handler* handler)
{
    return std::find_if(entries.begin(), entries.end(), [handler](const Entry& entry) { return entry.handler == handler; });
}

// Both limits must have passed: with the last action at 450, an idleWait of 100 and next at 500,
// the entry is due from 550.
bool IsDue(const Entry& entry, OBTimeHandler::Time now)
{
    return now >= OBEvent::GetLastActionTicks() + entry.idleWait && now >= entry.next;
}

} // namespace

OBTimeHandler::~OBTimeHandler()
{
    Unschedule(this);
}

void OBTimeHandler::Schedule(OBTimeHandler* handler, Time next, Time period, Time idleWait)
{
    ScheduleState& state = State();
    // Scheduling again cancels a removal asked earlier in the same dispatch.
    if (state.dispatching)
        std::erase(state.toRemove, handler);
    auto found = FindEntry(state.active, handler);
    if (found == state.active.end() && state.dispatching) {
        found = FindEntry(state.toAdd, handler);
        if (found == state.toAdd.end()) {
            state.toAdd.push_back({handler, next, period, idleWait});
            return;
        }
    } else if (found == state.active.end()) {
        state.active.push_back({handler, next, period, idleWait});
        return;
    }
    *found = {handler, next, period, idleWait, state.dispatching};
}

void OBTimeHandler::Unschedule(OBTimeHandler* handler)
{
    ScheduleState& state = State();
    if (state.dispatching) {
        std::erase_if(state.toAdd, [handler](const Entry& entry) { return entry.handler == handler; });
        // The entry stays in the list so that indexes hold; Dispatch skips it without touching the
        // handler, which may be destroyed by then.
        if (FindEntry(state.active, handler) != state.active.end())
            state.toRemove.push_back(handler);
        return;
    }
    std::erase_if(state.active, [handler](const Entry& entry) { return entry.handler == handler; });
}

void OBTimeHandler::Dispatch()
{
    ScheduleState& state = State();
    if (state.dispatching)
        return;
    // One reading serves the whole pass, however long the handlers take.
    const Time now = OBClock::Current();
    state.dispatching = true;
    state.toAdd.clear();
    state.toRemove.clear();
    // Indexes, not iterators: a handler may schedule others while it runs.
    for (std::size_t i = 0; i < state.active.size();) {
        Entry& entry = state.active[i];
        const bool removed = std::find(state.toRemove.begin(), state.toRemove.end(), entry.handler) != state.toRemove.end();
        if (!IsDue(entry, now) || removed) {
            ++i;
            continue;
        }
        // An earlier handler may have set this, so it is cleared before the call; afterwards it
        // tells whether the times were replaced during TimeFired.
        entry.rescheduled = false;
        entry.handler->TimeFired();
        Entry& fired = state.active[i];
        if (fired.rescheduled) {
            ++i;
            continue;
        }
        // Erasing a one-shot entry moves the next one to index i, so i is not advanced.
        if (fired.period == Time{0}) {
            state.active.erase(state.active.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Steps past now in whole periods: next 100, period 30 and now 170 give 130, 160, then
        // 190. The period must be positive.
        while (fired.next <= now)
            fired.next += fired.period;
        ++i;
    }
    // Cleared first, so that the calls below change the active list instead of queuing again.
    state.dispatching = false;
    const std::vector<OBTimeHandler*> toRemove = std::move(state.toRemove);
    const std::vector<Entry> toAdd = std::move(state.toAdd);
    for (OBTimeHandler* handler : toRemove)
        Unschedule(handler);
    for (const Entry& entry : toAdd)
        Schedule(entry.handler, entry.next, entry.period, entry.idleWait);
}
