// What a splitter drag needs of the split view whose splitter it moves.
#pragma once

#include "platform/toolbox/MacWindows.h"

#include <cstdint>

class OMSplitterClient {
public:
    virtual ~OMSplitterClient() = default;

    // The window whose port the mouse is followed in.
    virtual WindowRef GetTrackingPort() = 0;
    // A point in port coordinates as a splitter position.
    virtual std::int16_t PositionFromPoint(std::int32_t horizontal, std::int32_t vertical) = 0;
    // The drag reached `newPosition`; called on every move, also when the two are equal.
    virtual void MoveSplitter(std::int16_t oldPosition, std::int16_t newPosition) = 0;
};
