// Asks the pane the user works in to move to a scene picked in the scene navigator.
#pragma once

#include "Core/Common/base/OBMessage.h"

#include <cstdint>
#include <string>

inline const std::string kNavigateScene = "navigate scene";

class OBNavigateSceneMessage : public OBMessage {
public:
    // 0-based, in the script's scene list.
    explicit OBNavigateSceneMessage(std::int32_t scene) : mScene(scene) {}
    std::string GetName() const override { return kNavigateScene; }
    std::int32_t GetSceneIndex() const { return mScene; }

private:
    std::int32_t mScene;
};
