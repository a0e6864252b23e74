// The event through which a styled text hands the change flags it gathered to its listener.
#pragma once

#include "Core/Common/base/OBEvent.h"

#include <cstdint>

// The flag bits belong to the text that sends the event and its listeners.
class OBTextEvent : public OBEvent {
public:
    // No modifier keys, stamped with the application clock's current time.
    explicit OBTextEvent(std::uint32_t value);

    std::uint32_t GetValue() const { return mValue; }

private:
    std::uint32_t mValue;
};
