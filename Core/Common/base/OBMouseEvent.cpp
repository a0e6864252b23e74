/*
 * Leaves the modifier keys and time to OBEvent and keeps the click count and location here.
 */
#include "Core/Common/base/OBMouseEvent.h"

OBMouseEvent::OBMouseEvent(bool commandDown, bool shiftDown, bool optionDown, OBClock::Time timeStamp, std::int32_t clickCount,
                           OBGenericPoint<int> location)
    : OBEvent(commandDown, shiftDown, optionDown, timeStamp), mClickCount(clickCount), mLocation(location)
{
}
