/*
 * Converts numbers, colours, rectangles and window frames to and from the forms the preferences
 * keep. A Frame holds x, y, width and height with y growing downwards, while the window text
 * counts y upwards from the desktop's bottom, so FormatWindowFrame and ParseWindowFrame must be
 * given the same desktop bottom to return the same frame.
 */
#include "Core/Common/OBPreferenceEncoding.h"

#include <cstdlib>
#include <sstream>

namespace OBPreferenceEncoding {

namespace {

// The C library's reading: text that is no number reads as 0.
std::int32_t Number(const OBPreferenceFile::Dictionary& dictionary, const std::string& key)
{
    const auto found = dictionary.find(key);
    // A missing key also reads as 0, and digits before other text still count: "12pt" gives 12.
    return found == dictionary.end() ? 0 : static_cast<std::int32_t>(std::strtol(found->second.c_str(), nullptr, 10));
}

bool Contains(const Frame& screen, std::int32_t x, std::int32_t y)
{
    // The right and bottom edges lie outside: a screen at 0 with width 1440 contains x 1439 but
    // not 1440.
    return x >= screen[0] && x < screen[0] + screen[2] && y >= screen[1] && y < screen[1] + screen[3];
}

} // namespace

OBPreferenceFile::Data LongData(std::int32_t value)
{
    // The highest byte goes first, whatever the machine's byte order: 258 becomes 0, 0, 1, 2.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

std::optional<std::int32_t> LongFromData(const OBPreferenceFile::Data& data)
{
    // Too few bytes give no value; bytes after the fourth are ignored.
    if (data.size() < 4)
        return std::nullopt;
    const std::uint32_t bits = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                               std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    return static_cast<std::int32_t>(bits);
}

OBPreferenceFile::Dictionary ColorDictionary(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return {{"red", std::to_string(red)}, {"green", std::to_string(green)}, {"blue", std::to_string(blue)}};
}

std::array<std::int32_t, 3> ColorFromDictionary(const OBPreferenceFile::Dictionary& dictionary)
{
    return {Number(dictionary, "red"), Number(dictionary, "green"), Number(dictionary, "blue")};
}

OBPreferenceFile::Dictionary RectDictionary(const Frame& rect)
{
    return {{"X Position", std::to_string(rect[0])},
            {"Y Position", std::to_string(rect[1])},
            {"Width", std::to_string(rect[2])},
            {"Height", std::to_string(rect[3])}};
}

Frame RectFromDictionary(const OBPreferenceFile::Dictionary& dictionary)
{
    return {Number(dictionary, "X Position"), Number(dictionary, "Y Position"), Number(dictionary, "Width"),
            Number(dictionary, "Height")};
}

std::string FormatWindowFrame(const Frame& window, const std::vector<Frame>& screens, std::int32_t desktopBottom)
{
    // The first screen stands in when none contains the window's top left corner, and zeros when
    // there are no screens.
    Frame screen = screens.empty() ? Frame{} : screens.front();
    for (const Frame& candidate : screens) {
        if (Contains(candidate, window[0], window[1])) {
            screen = candidate;
            break;
        }
    }
    std::string text;
    // With the desktop's bottom at 900, a window at 100, 50 sized 400 by 300 gives 900 - (50 +
    // 300) = 550, so the text starts "100 550 400 300 ". The screen's four numbers follow without
    // this conversion.
    for (const std::int32_t number : {window[0], desktopBottom - (window[1] + window[3]), window[2], window[3],
                                      screen[0], screen[1], screen[2], screen[3]})
        text += std::to_string(number) + " ";
    return text;
}

std::optional<Frame> ParseWindowFrame(const std::string& text, std::int32_t desktopBottom)
{
    std::istringstream in(text);
    std::int32_t x, fromBottom, width, height;
    // Only the window's four numbers are needed; the screen's are not read, and text without them
    // is accepted.
    if (!(in >> x >> fromBottom >> width >> height))
        return std::nullopt;
    // Undoes the conversion: 900 - (550 + 300) gives 50 again.
    return Frame{x, desktopBottom - (fromBottom + height), width, height};
}

} // namespace OBPreferenceEncoding
