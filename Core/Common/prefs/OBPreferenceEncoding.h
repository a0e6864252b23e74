// How typed settings are kept as the values of the settings file: numbers as four big-endian
// bytes, colours and rectangles as dictionaries of decimal texts, and window frames as a line of
// numbers measured from the bottom of the desktop, so that they survive a change of screens.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/prefs/OBPreferenceFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OBPreferenceEncoding {

OBPreferenceFile::Data LongData(std::int32_t value);
// The first four bytes; nothing when there are fewer.
std::optional<std::int32_t> LongFromData(const OBPreferenceFile::Data& data);

// Channels under "red", "green" and "blue".
OBPreferenceFile::Dictionary ColorDictionary(const OBColor& color);
// A missing or non-numeric channel reads as 0.
OBColor ColorFromDictionary(const OBPreferenceFile::Dictionary& dictionary);

// Under "X Position", "Y Position", "Width" and "Height".
OBPreferenceFile::Dictionary RectDictionary(const OBGenericRect<int>& rect);
// A missing or non-numeric field reads as 0.
OBGenericRect<int> RectFromDictionary(const OBPreferenceFile::Dictionary& dictionary);

// x, the distance from the desktop's bottom edge up to the window's, width and height, then the
// screen that holds the window's top-left corner (the first screen when none does), each number
// followed by one blank. y grows downwards.
std::string FormatWindowFrame(const OBGenericRect<int>& window, const std::vector<OBGenericRect<int>>& screens,
                              int desktopBottom);
// Only the first four numbers are read; nothing when the text holds fewer.
std::optional<OBGenericRect<int>> ParseWindowFrame(const std::string& text, int desktopBottom);

} // namespace OBPreferenceEncoding
