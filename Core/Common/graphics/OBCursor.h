// The mouse cursor the model code asks for, shown by the user-interface service.
#pragma once

#include <cstdint>

namespace OBCursorKind {
inline constexpr std::int32_t kArrow = 1;
inline constexpr std::int32_t kText = 3;
} // namespace OBCursorKind

// Any kind but the text cursor shows the arrow. Nothing without a user interface.
void OBSetCursor(std::int32_t kind);
