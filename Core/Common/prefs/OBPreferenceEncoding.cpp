/*
 * Converts typed settings to the value kinds the settings file can hold, and back, without keeping
 * any state. Each format has a writer and a reader that must agree on key names, byte order and
 * field order, or settings already on disk are misread.
 */
#include "Core/Common/prefs/OBPreferenceEncoding.h"

#include <cstdlib>
#include <sstream>

namespace OBPreferenceEncoding {

namespace {

// The C library's reading: text that is no number reads as 0.
std::int32_t Number(const OBPreferenceFile::Dictionary& dictionary, const std::string& key)
{
    const auto found = dictionary.find(key);
    // Leading digits count even when other text follows, so "12px" reads as 12.
    return found == dictionary.end() ? 0 : static_cast<std::int32_t>(std::strtol(found->second.c_str(), nullptr, 10));
}

OBGenericRect<int> RectOf(int x, int y, int width, int height)
{
    OBGenericRect<int> rect;
    rect.mPosition = OBGenericPoint<int>(x, y);
    rect.mDimension = OBGenericDimension<int>(width, height);
    return rect;
}

} // namespace

OBPreferenceFile::Data LongData(std::int32_t value)
{
    // Going through unsigned keeps the bit pattern of negative numbers: 258 becomes 00 00 01 02
    // and -1 becomes ff ff ff ff.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

std::optional<std::int32_t> LongFromData(const OBPreferenceFile::Data& data)
{
    if (data.size() < 4)
        return std::nullopt;
    // Each byte is widened before its shift, so a first byte of 0x80 or more stays within unsigned
    // arithmetic.
    const std::uint32_t bits = std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 |
                               std::uint32_t{data[2]} << 8 | std::uint32_t{data[3]};
    return static_cast<std::int32_t>(bits);
}

OBPreferenceFile::Dictionary ColorDictionary(const OBColor& color)
{
    // Channels are written as signed decimals, so 4294967295 is stored as "-1"; the cast in
    // ColorFromDictionary turns it back.
    const auto text = [](std::uint32_t channel) { return std::to_string(static_cast<std::int32_t>(channel)); };
    return {{"red", text(color.GetRed())}, {"green", text(color.GetGreen())}, {"blue", text(color.GetBlue())}};
}

OBColor ColorFromDictionary(const OBPreferenceFile::Dictionary& dictionary)
{
    const auto channel = [&](const char* key) { return static_cast<std::uint32_t>(Number(dictionary, key)); };
    return OBColor(channel("red"), channel("green"), channel("blue"));
}

OBPreferenceFile::Dictionary RectDictionary(const OBGenericRect<int>& rect)
{
    return {{"X Position", std::to_string(rect.mPosition.mX)},
            {"Y Position", std::to_string(rect.mPosition.mY)},
            {"Width", std::to_string(rect.mDimension.mWidth)},
            {"Height", std::to_string(rect.mDimension.mHeight)}};
}

OBGenericRect<int> RectFromDictionary(const OBPreferenceFile::Dictionary& dictionary)
{
    return RectOf(Number(dictionary, "X Position"), Number(dictionary, "Y Position"), Number(dictionary, "Width"),
                  Number(dictionary, "Height"));
}

std::string FormatWindowFrame(const OBGenericRect<int>& window, const std::vector<OBGenericRect<int>>& screens,
                              int desktopBottom)
{
    OBGenericRect<int> screen = screens.empty() ? OBGenericRect<int>() : screens.front();
    for (const OBGenericRect<int>& candidate : screens) {
        if (candidate.ContainsPoint(window.mPosition)) {
            screen = candidate;
            break;
        }
    }
    std::string text;
    // With the desktop's bottom at 1080, a 640 by 480 window at (100, 200) has its bottom at 680
    // and starts the text with "100 400 640 480". ParseWindowFrame recovers the top as 1080 - 400
    // - 480 = 200.
    for (const int number : {window.Left(), desktopBottom - window.Bottom(), window.mDimension.mWidth,
                             window.mDimension.mHeight, screen.Left(), screen.Top(), screen.mDimension.mWidth,
                             screen.mDimension.mHeight})
        text += std::to_string(number) + " ";
    return text;
}

std::optional<OBGenericRect<int>> ParseWindowFrame(const std::string& text, int desktopBottom)
{
    std::istringstream in(text);
    int x, fromBottom, width, height;
    // Extraction also fails on a number too large for int, so such a text gives no frame.
    if (!(in >> x >> fromBottom >> width >> height))
        return std::nullopt;
    // Wide arithmetic: the text may hold any numbers, and wrapping is no fault here.
    const std::int64_t y = std::int64_t{desktopBottom} - fromBottom - height;
    return RectOf(x, static_cast<int>(y), width, height);
}

} // namespace OBPreferenceEncoding
