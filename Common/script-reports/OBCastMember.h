// One member of the cast report: the character's name in capitals, how often the character speaks, and the scenes,
// by the offsets of their headings, in which the character speaks or is named in action.
#pragma once

#include <cstdint>
#include <set>
#include <string>

struct OBCastMember {
    std::string mName;
    std::int32_t mSpeeches = 0;
    std::set<std::int32_t> mSpeakingScenes;
    // The speaking scenes among them.
    std::set<std::int32_t> mScenes;
};
