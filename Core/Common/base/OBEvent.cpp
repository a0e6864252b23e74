/*
 * Keeps one time of the last action for the whole program, which constructing an event sets and
 * idle time is measured from.
 */
#include "Core/Common/base/OBEvent.h"

namespace {

// Until something sets it, idle time counts from the clock's start.
OBClock::Time sLastAction{0};

} // namespace

OBEvent::OBEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp)
    : mCommandDown(commandDown), mShiftDown(shiftDown), mOptionDown(optionDown), mTime(timeStamp)
{
    SetLastActionTicks(timeStamp);
}

OBClock::Time OBEvent::GetLastActionTicks()
{
    return sLastAction;
}

void OBEvent::SetLastActionTicks(OBClock::Time time)
{
    sLastAction = time;
}

OBClock::Time OBEvent::TicksSinceLastAction()
{
    // Meaningful only if event time stamps come from the same clock.
    return OBClock::Current() - sLastAction;
}

std::int64_t OBEvent::SecondsSinceLastAction()
{
    // Part seconds are dropped: 1999 ms gives 1.
    return std::chrono::duration_cast<std::chrono::seconds>(TicksSinceLastAction()).count();
}

OBKeyEvent::OBKeyEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp, const OBKey& key)
    : OBEvent(commandDown, shiftDown, optionDown, timeStamp), mKey(key)
{
}

// Goes through the base's value constructor, so copying also records the original's time as the
// last action.
OBKeyEvent::OBKeyEvent(const OBKeyEvent& other)
    : OBEvent(other.IsCommandDown(), other.IsShiftDown(), other.IsOptionDown(), other.GetTime()), mKey(other.mKey)
{
}
