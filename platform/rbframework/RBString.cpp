/*
 * Parses, searches and splits byte strings, leaving case rules, rounding and integer formatting to
 * OBStringUtil. Val first cuts out the text that forms a number and only then converts it, so
 * trailing text does no harm.
 */
#include "platform/rbframework/RBString.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <charconv>

namespace RBString {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the digits at the start.
std::size_t DigitRun(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    return length;
}

// The sign, digits and fraction that start the text; empty when no digit is among them.
std::string_view LeadingNumber(std::string_view text)
{
    // For "-12.5kg" the sign puts end at 1, two digits move it to 3, and the point with one digit
    // to 5, giving "-12.5".
    std::size_t end = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    std::size_t digits = DigitRun(text.substr(end));
    end += digits;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = DigitRun(text.substr(end + 1));
        digits += fraction;
        end += 1 + fraction;
    }
    // Counting digits apart from the length rejects "-", "." and "+." while still taking "5." and
    // ".5".
    return digits == 0 ? std::string_view() : text.substr(0, end);
}

} // namespace

double Val(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    std::string_view number = LeadingNumber(text);
    const bool negative = !number.empty() && number.front() == '-';
    // std::from_chars accepts no leading plus, so either sign is removed here and a minus is
    // applied at the end.
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    // Stays 0 when the number is empty or out of a double's range, as std::from_chars then leaves
    // it unchanged.
    double value = 0;
    // Not strtod: the user's locale must not turn the full stop into something else.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

std::int32_t ToInteger(double value)
{
    return OBStringUtil::Round(value);
}

std::string Str(std::int32_t value)
{
    return OBStringUtil::IntToString(value);
}

bool Equal(std::string_view a, std::string_view b)
{
    return OBStringUtil::EqualNoCaseUpper(a, b);
}

int InStr(std::string_view text, std::string_view part, int start)
{
    // Turns the position from 1 into an offset from 0; a start below 1 counts as 1.
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (from > text.size())
        return 0;
    const int found = OBStringUtil::Find(text.substr(from), part, OBStringUtil::IgnoreCase::Yes);
    // The find is relative to the cut text. For "an" in "banana" from 3, the offset is 2, "nana"
    // has it at 1, and the answer is 1 + 2 + 1 = 4.
    return found < 0 ? 0 : found + static_cast<int>(from) + 1;
}

std::string Uppercase(std::string_view text)
{
    std::string upper(text);
    OBStringUtil::ToUpper(upper);
    return upper;
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    OBStringUtil::ToLower(lower);
    return lower;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    // An empty separator would be found at 0 forever without shortening the text, and the loop
    // would not end.
    if (separator.empty())
        return {std::string(text)};
    std::vector<std::string> fields;
    for (std::size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        fields.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // What follows the last separator is a field even when empty: "a," gives "a" and "", and an
    // empty text gives one empty field.
    fields.emplace_back(text);
    return fields;
}

} // namespace RBString
