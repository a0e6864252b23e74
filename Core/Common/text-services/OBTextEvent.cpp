/*
 * Hands the sender's 32-bit value on unchanged to whoever calls GetValue.
 */
#include "Core/Common/text-services/OBTextEvent.h"

OBTextEvent::OBTextEvent(std::uint32_t value) : OBEvent(false, false, false, OBClock::Current()), mValue(value) {}
