// Asks for a scene to be shown; the value is the sender's scene step.
#pragma once

#include "Core/Common/OBMessage.h"

#include <cstdint>

class OBNavigateSceneMessage : public OBMessage {
public:
    explicit OBNavigateSceneMessage(std::int32_t value) : mValue(value) {}

    std::string GetName() const override { return "navigate scene"; }
    std::int32_t GetValue() const { return mValue; }

private:
    std::int32_t mValue;
};
