// How the XML document format writes and reads its shared value types as attribute text.
#pragma once

#include "Core/Common/values/OBColor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace OBXMLValues {

// "Yes" or "No"; reading any other text, "yes" included, gives the default.
std::string FormatBool(bool value);
bool ParseBool(std::string_view text, bool defaultValue);

// The leading decimal number after blanks; -1 when the text holds none.
std::string FormatInt(std::int32_t value);
std::int32_t ParseInt(std::string_view text);

// "#" and the red, green and blue channels as four upper-case hexadecimal digits each.
std::string FormatColor(const OBColor& color);
// Exactly 13 characters, each "#" or a hexadecimal digit of either case.
bool IsColorText(std::string_view text);
// Black for a text that is not colour text.
OBColor ParseColor(std::string_view text);

// The names of the set style bits joined by "+"; the empty text for none.
std::string FormatStyle(std::uint32_t style);
// The bits of the pieces that name a style exactly; other pieces are ignored.
std::uint32_t ParseStyle(std::string_view text);
// True when the text is empty or names at least one style.
bool IsStyleText(std::string_view text);

// "first,second". Reading ignores blanks; a letter or punctuation other than the comma, or other
// than two pieces, gives (0, 0); a piece that is no number gives -1.
std::string FormatPair(std::pair<std::int32_t, std::int32_t> pair);
std::pair<std::int32_t, std::int32_t> ParsePair(std::string_view text);

// Whole points written as inches with two decimals and no unit.
std::string FormatInches(std::int32_t points);
// A measurement (inches without a unit) in whole points, halves away from zero; nothing when the
// text does not start with a number or names an unknown unit.
std::optional<std::int32_t> ParsePoints(std::string_view text);

// Nearest integer, halves away from zero, held within the range of 32-bit integers.
std::int32_t RoundAwayFromZero(double value);

} // namespace OBXMLValues
