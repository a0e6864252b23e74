/*
 * Turns booleans, numbers, colours, font styles, pairs and measurements into attribute text and
 * back. Most readers answer malformed text with a fixed fallback instead of throwing, so a caller
 * that must tell bad text from a real value has to test it first, as IsColorText and IsStyleText
 * do. ParsePoints reports bad text by an empty optional.
 */
#include "Common/file-formats/OBXMLValues.h"

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBMeasurement.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// One "#" and three channels of four digits: 1 + 3 * 4.
constexpr std::size_t kColorTextLength = 13;

// Characters that make a pair text no pair: letters and the keyboard's punctuation but the comma.
bool RefusedInPair(char character)
{
    static constexpr std::string_view kPunctuation = "-=[]\\;'./`~!@#$%^&*()_+{}|:\"<>?";
    // std::isalpha is undefined for negative values, which a plain char above 0x7F may have.
    const auto byte = static_cast<unsigned char>(character);
    return (byte < 0x80 && std::isalpha(byte)) || kPunctuation.find(character) != std::string_view::npos;
}

// The leading hexadecimal digits; 0 when there are none (colour text may hold "#" anywhere).
std::uint32_t ParseChannel(std::string_view digits)
{
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hexadecimal digit: "12#4" gives 0x12, which
    // is 18.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

} // namespace

namespace OBXMLValues {

std::string FormatBool(bool value)
{
    return value ? "Yes" : "No";
}

bool ParseBool(std::string_view text, bool defaultValue)
{
    if (text == "Yes")
        return true;
    if (text == "No")
        return false;
    return defaultValue;
}

std::string FormatInt(std::int32_t value)
{
    return OBStringUtil::IntToString(value);
}

std::int32_t ParseInt(std::string_view text)
{
    return OBStringUtil::StringToInt(text);
}

std::string FormatColor(const OBColor& color)
{
    // The precision pads with zeros, so a channel of 255 becomes "00FF" and the channels stay at
    // fixed places.
    return OBStringUtil::Format("#%.4X%.4X%.4X", color.GetRed(), color.GetGreen(), color.GetBlue());
}

bool IsColorText(std::string_view text)
{
    if (text.size() != kColorTextLength)
        return false;
    for (const char character : text)
        if (character != '#' && !std::isxdigit(static_cast<unsigned char>(character)))
            return false;
    return true;
}

OBColor ParseColor(std::string_view text)
{
    if (!IsColorText(text))
        return OBColor::Black();
    // The channels start at 1, 5 and 9: "#FFFF00000080" gives 65535, 0 and 128.
    return {ParseChannel(text.substr(1, 4)), ParseChannel(text.substr(5, 4)), ParseChannel(text.substr(9, 4))};
}

std::string FormatStyle(std::uint32_t style)
{
    std::string text;
    // The order of kWords sets the order of the names, and a bit without a word there is dropped.
    for (const auto& [bit, name] : OBFontStyle::kWords) {
        if ((style & bit) == 0)
            continue;
        if (!text.empty())
            text += '+';
        text += name;
    }
    return text;
}

std::uint32_t ParseStyle(std::string_view text)
{
    std::uint32_t style = 0;
    for (const std::string& piece : OBStringUtil::Tokenize(text, "+"))
        for (const auto& [bit, name] : OBFontStyle::kWords)
            if (piece == name)
                style |= bit;
    // Bits are joined by "or", so neither the order of the pieces nor a repeated name matters.
    return style;
}

bool IsStyleText(std::string_view text)
{
    return text.empty() || ParseStyle(text) != 0;
}

std::string FormatPair(std::pair<std::int32_t, std::int32_t> pair)
{
    return OBStringUtil::Format("%d,%d", pair.first, pair.second);
}

std::pair<std::int32_t, std::int32_t> ParsePair(std::string_view text)
{
    std::string compact;
    for (const char character : text) {
        if (character == ' ')
            continue;
        if (RefusedInPair(character))
            return {0, 0};
        compact += character;
    }
    const std::size_t comma = compact.find(',');
    if (comma == std::string::npos || compact.find(',', comma + 1) != std::string::npos)
        return {0, 0};
    const std::string_view whole(compact);
    // " 3, 14" is compacted to "3,14" and gives (3, 14), while "3," leaves an empty second piece
    // and gives (3, -1).
    return {ParseInt(whole.substr(0, comma)), ParseInt(whole.substr(comma + 1))};
}

std::string FormatInches(std::int32_t points)
{
    return OBStringUtil::PointsToInchesText(points);
}

std::optional<std::int32_t> ParsePoints(std::string_view text)
{
    const OBMeasurement measurement = OBMeasurement::Parse(text, OBMeasurement::Unit::Inches);
    if (!measurement.IsValid())
        return std::nullopt;
    return RoundAwayFromZero(measurement.GetPoints());
}

std::int32_t RoundAwayFromZero(double value)
{
    // NaN fails both range comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // The limits are compared as doubles, since casting a double outside the 32-bit range is
    // undefined.
    if (rounded <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace OBXMLValues
