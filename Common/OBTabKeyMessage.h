// Tells a small editor's handlers that Tab was pressed, and whether with Shift.
#pragma once

#include "Core/Common/OBMessage.h"

#include <cstdint>

class OBTabKeyMessage : public OBMessage {
public:
    explicit OBTabKeyMessage(bool shiftDown) : mShiftDown(shiftDown ? 1 : 0) {}

    std::string GetName() const override { return "Tab Key Received"; }
    bool IsShiftDown() const { return mShiftDown != 0; }

private:
    std::int32_t mShiftDown;
};
