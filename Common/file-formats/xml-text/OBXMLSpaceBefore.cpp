/*
 * Converts the space before a paragraph between lines and points by multiplying or dividing by a
 * line height, then rounding to a whole number.
 */
#include "Common/file-formats/xml-text/OBXMLSpaceBefore.h"

#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/graphics/OBGraphicsFactory.h"

#include <algorithm>

namespace {

double LineHeight(const OBFontSpec& font)
{
    const int height = OBGraphicsFactory::Get().GetFontHeight(font);
    return height > 0 ? height : std::max(font.GetSize(), 1);
}

} // namespace

namespace OBXMLSpaceBefore {

std::int32_t ToPoints(std::int32_t lines, const OBFontSpec& font)
{
    return OBXMLValues::RoundAwayFromZero(lines * LineHeight(font));
}

std::int32_t ToLines(std::int32_t points, const OBFontSpec& font)
{
    return OBXMLValues::RoundAwayFromZero(points / LineHeight(font));
}

std::int32_t ToLines(std::int32_t points, std::int32_t lineHeight)
{
    // The cast keeps the fraction for the rounding: 30 points at a height of 12 are 2.5 lines,
    // which gives 3, not 2.
    return OBXMLValues::RoundAwayFromZero(points / static_cast<double>(std::max(lineHeight, 1)));
}

} // namespace OBXMLSpaceBefore
