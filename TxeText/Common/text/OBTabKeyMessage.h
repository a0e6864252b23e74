// What an in-place editor tells its owner when Tab or Shift-Tab is pressed in it, so that the owner moves to the
// next or the previous field.
#pragma once

#include "Core/Common/base/OBMessage.h"

enum class OBTabDirection : bool { Forward, Backward };

class OBTabKeyMessage : public OBMessage {
public:
    static constexpr const char* kName = "Tab Key Received";

    explicit OBTabKeyMessage(OBTabDirection direction) : mDirection(direction) {}
    std::string GetName() const override { return kName; }
    bool IsBackward() const { return mDirection == OBTabDirection::Backward; }

private:
    OBTabDirection mDirection;
};
