// The space before a paragraph: an element keeps it in blank lines of its font, the XML document
// format stores it in points.
#pragma once

#include "Core/Common/values/OBFontSpec.h"

#include <cstdint>

namespace OBXMLSpaceBefore {

// The font's line height comes from the installed graphics factory; a font that reports no line
// height counts its size (and a size below one point counts one), so neither direction divides by 0.
std::int32_t ToPoints(std::int32_t lines, const OBFontSpec& font);
// The nearest whole number of lines, halves away from zero.
std::int32_t ToLines(std::int32_t points, const OBFontSpec& font);
// In lines of the height given; a height below one point counts one.
std::int32_t ToLines(std::int32_t points, std::int32_t lineHeight);

} // namespace OBXMLSpaceBefore
