// How typed settings are kept as the values of the settings file: numbers as four big-endian
// bytes, colours and rectangles as dictionaries of decimal texts, and window frames as a line of
// numbers measured from the bottom of the desktop, so that they survive a change of screens.
#pragma once

#include "Core/Common/OBPreferenceFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OBPreferenceEncoding {

// A rectangle as x, y, width and height, with y growing downwards.
using Frame = std::array<std::int32_t, 4>;

OBPreferenceFile::Data LongData(std::int32_t value);
// The first four bytes; nothing when there are fewer.
std::optional<std::int32_t> LongFromData(const OBPreferenceFile::Data& data);

// Channels 0 to 65535 under "red", "green" and "blue".
OBPreferenceFile::Dictionary ColorDictionary(std::int32_t red, std::int32_t green, std::int32_t blue);
// A missing or non-numeric channel reads as 0.
std::array<std::int32_t, 3> ColorFromDictionary(const OBPreferenceFile::Dictionary& dictionary);

// Under "X Position", "Y Position", "Width" and "Height".
OBPreferenceFile::Dictionary RectDictionary(const Frame& rect);
// A missing or non-numeric field reads as 0.
Frame RectFromDictionary(const OBPreferenceFile::Dictionary& dictionary);

// x, the distance from the desktop's bottom edge up to the window's, width and height, then the
// screen that holds the window's top-left corner (the first screen when none does), each number
// followed by one blank.
std::string FormatWindowFrame(const Frame& window, const std::vector<Frame>& screens, std::int32_t desktopBottom);
// Only the first four numbers are read; nothing when the text holds fewer.
std::optional<Frame> ParseWindowFrame(const std::string& text, std::int32_t desktopBottom);

} // namespace OBPreferenceEncoding
