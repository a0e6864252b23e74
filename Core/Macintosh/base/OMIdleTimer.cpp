/*
 * Watches events passing through the application and stores the tick count and the event's own
 * time for those that count as activity. Both values are static, so they can be read without the
 * attachment.
 */
#include "Core/Macintosh/base/OMIdleTimer.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/Events.h"

UInt32 OMIdleTimer::sLastActivityTicks = 0;
UInt32 OMIdleTimer::sLastActivityTime = 0;

OMIdleTimer::OMIdleTimer() : LAttachment(msg_AnyMessage, true) {}

UInt32 OMIdleTimer::TicksSinceLastActivity()
{
    // Unsigned subtraction survives a wrap: 5 - 0xFFFFFFFB gives 10.
    return OBClock::Ticks() - sLastActivityTicks;
}

void OMIdleTimer::ExecuteSelf(MessageT message, void* parameter)
{
    if (message != msg_Event || !parameter)
        return;
    const auto& event = *static_cast<const EventRecord*>(parameter);
    if (event.what == nullEvent || event.what == updateEvt || event.what == osEvt)
        return;
    sLastActivityTicks = OBClock::Ticks();
    sLastActivityTime = event.when;
}
