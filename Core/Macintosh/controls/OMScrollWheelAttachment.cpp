/*
 * Unpacks the axis and delta of a wheel event and passes them to the subclass's ScrollWheel, after
 * turning off the host's own handling.
 */
#include "Core/Macintosh/controls/OMScrollWheelAttachment.h"

#include "platform/toolbox/CarbonEvents.h"

namespace {

constexpr EventParamName kEventParamMouseWheelAxis = FourCC("mwax");
constexpr UInt32 kEventMouseWheelAxisX = 0;

} // namespace

void OMScrollWheelAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    SetExecuteHost(false);
    auto* event = static_cast<EventRef>(parameter);
    // Vertical and no movement, should the event supply neither value.
    UInt32 axis = 1;
    SInt32 delta = 0;
    GetEventParameter(event, kEventParamMouseWheelAxis, typeUInt32, nullptr, sizeof(axis), nullptr, &axis);
    GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof(delta), nullptr, &delta);
    ScrollWheel(axis != kEventMouseWheelAxisX, delta);
}
