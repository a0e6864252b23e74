// The companion programs' string functions over Mac OS Roman bytes. Positions count characters from 1,
// with 0 for none; comparisons ignore the case of letters, accented ones too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RBString {

// The decimal number at the start of the text: blanks skipped, then a sign, digits and a fraction.
// 0 when there is none.
double Val(std::string_view text);
// Rounded to the nearest integer, halves up; beyond the 32-bit range, its nearest end.
std::int32_t ToInteger(double value);
std::string Str(std::int32_t value);

bool Equal(std::string_view a, std::string_view b);
// The first position at or after `start` where `part` begins, or 0.
int InStr(std::string_view text, std::string_view part, int start = 1);
std::string Uppercase(std::string_view text);
std::string Lowercase(std::string_view text);
// The fields between separators, empty ones kept: "a,,b" gives three. An empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

} // namespace RBString
