/*
 * Merges change flags into one mask, which Flush sends as a single event, either straight from
 * Notify or when the scheduled time fires.
 */
#include "TxeText/Common/text/OBTextChangeNotifier.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "TxeText/Common/text/OBTextListener.h"

void OBTextChangeNotifier::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mPending = 0;
    mPendingWindow = nullptr;
    Unschedule(this);
}

void OBTextChangeNotifier::Notify(std::uint32_t flags, bool immediate, const void* window)
{
    if (!mEnabled || !mListener)
        return;
    if (mPending != 0 && mPendingWindow != window)
        Flush();
    mPendingWindow = window;
    mPending |= flags;
    // Gathered flags go out with a scroll: 1 waiting and 8 arriving are sent as 9.
    if (immediate || flags == kScrolled)
        Flush();
    else
        Schedule(this, OBClock::Current());
}

void OBTextChangeNotifier::Flush()
{
    Unschedule(this);
    if (mPending == 0)
        return;
    const std::uint32_t flags = mPending;
    // Cleared before the call, so flags the listener itself raises are kept for the next event.
    mPending = 0;
    mListener->TextChangedEvent(OBTextEvent(flags));
}
