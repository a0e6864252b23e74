// The fixed colours of the highlighter pens, named by their four-character command codes.
#pragma once

#include "Core/Common/values/OBColor.h"

#include <cstdint>

// The pen's colour, or the default highlighter colour for a code that names no pen.
OBColor OBHighlighterColor(std::uint32_t code);
OBColor OBDefaultHighlighterColor();
