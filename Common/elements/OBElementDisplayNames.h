// Where the texts of the built-in elements stand in the "Additional Strings" list.
#pragma once

#include "Core/Common/strings/OBStringResourceMgr.h"

#include <cstdint>
#include <string>

namespace OBElementDisplayNames {

// The texts shown for the names General to Transition, in the order of their type codes.
inline constexpr std::int32_t kGeneral = 22;
inline constexpr std::int32_t kSceneHeading = 23;
inline constexpr std::int32_t kAction = 24;
inline constexpr std::int32_t kCharacter = 25;
inline constexpr std::int32_t kParenthetical = 26;
inline constexpr std::int32_t kDialogue = 27;
inline constexpr std::int32_t kTransition = 28;
// The rich-text style names of Scene Heading to Transition, in that order.
inline constexpr std::int32_t kSceneHeadingStyleName = 33;

inline std::string Get(std::int32_t entry)
{
    return OBGetResString({"Additional Strings", entry});
}

} // namespace OBElementDisplayNames
