// A character who speaks in a scene of the scene report: the cue's name as first written there, how many cues it has
// in the scene, and whether the scene is the first in the report where the character speaks.
#pragma once

#include <cstdint>
#include <string>

struct OBSceneCharacter {
    std::string mName;
    std::int32_t mCues = 0;
    bool mFirstAppearance = false;
};
