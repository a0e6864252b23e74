/*
 * Works out new scene numbers from the text of existing ones. Next counts up and Between fits a
 * number between two neighbours; both go through Parse, which splits a text into an integer and a
 * suffix. Where Parse gives no plain number, Next falls back on the raw trailing digits, while
 * Between answers nothing if either side has no leading number. The functions keep no state and
 * work on characters alone.
 */
#include "Common/script-text/scenes/OBSceneNumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

bool IsBlank(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// A number as read: its leading decimal value and, up to the next blank, the text after it.
struct Parsed {
    std::int64_t mNumber = 0;
    std::string mSuffix;
    bool HasSuffix() const { return !mSuffix.empty(); }
};

// Skips blanks and one plus sign first, because std::from_chars accepts neither. No digits, or a
// value outside the signed 32-bit range, gives nothing; " 12 B x" gives 12 with the suffix "B".
std::optional<Parsed> Parse(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == '+')
        ++at;
    Parsed parsed;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    parsed.mNumber = value;
    std::string_view rest = text.substr(static_cast<std::size_t>(end - text.data()));
    const auto first = std::find_if_not(rest.begin(), rest.end(), IsBlank);
    parsed.mSuffix.assign(first, std::find_if(first, rest.end(), IsBlank));
    return parsed;
}

// The decimal digits plus one, without leading zeros, however many there are.
std::string Incremented(std::string_view digits)
{
    std::string value(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));
    if (value.empty())
        value = "0";
    std::size_t at = value.size();
    // The nines at the end turn to zeros and the digit before them takes the carry: "199" gives
    // "200", and "99", with no such digit, gives "100".
    while (at > 0 && value[at - 1] == '9')
        value[--at] = '0';
    if (at == 0)
        value.insert(value.begin(), '1');
    else
        ++value[at - 1];
    return value;
}

// The "a" characters ending the suffix's last run of them: "aA" has one, "aaA" two, "A" none.
std::size_t CountFinalLowerA(std::string_view suffix)
{
    const std::size_t last = suffix.find_last_of('a');
    if (last == std::string_view::npos)
        return 0;
    const std::size_t before = suffix.find_last_not_of('a', last);
    return before == std::string_view::npos ? last + 1 : last - before;
}

// The suffix with its last character raised by one; past "Z" a letter is added instead.
std::string Raised(const Parsed& number)
{
    // The suffix must not be empty, as back() needs a character; Between checks that first. The
    // number is written anew from its value, so "05A" gives "5B".
    std::string suffix = number.mSuffix;
    if (suffix.back() == 'Z')
        suffix += 'A';
    else
        ++suffix.back();
    return std::to_string(number.mNumber) + suffix;
}

std::string BeforeLettered(std::string_view previous, std::size_t lowerCount)
{
    return std::string(previous) + std::string(lowerCount + 1, 'a') + 'A';
}

} // namespace

namespace OBSceneNumberText {

std::string Next(std::string_view previous)
{
    if (const std::optional<Parsed> parsed = Parse(previous); parsed && !parsed->HasSuffix())
        return std::to_string(parsed->mNumber + 1);
    // A suffixed, unreadable or too large number comes here: "5A9" gives "5A10", and "99999999999"
    // is counted up digit by digit.
    std::size_t digits = previous.size();
    while (digits > 0 && IsDigit(previous[digits - 1]))
        --digits;
    if (digits == previous.size())
        return std::string(previous) + '1';
    return std::string(previous.substr(0, digits)) + Incremented(previous.substr(digits));
}

std::optional<std::string> Between(std::string_view previous, std::string_view next)
{
    const std::optional<Parsed> before = Parse(previous);
    const std::optional<Parsed> after = Parse(next);
    if (!before || !after)
        return std::nullopt;
    const std::size_t beforeCount = before->HasSuffix() ? CountFinalLowerA(before->mSuffix) : 0;
    std::size_t afterCount = after->HasSuffix() ? CountFinalLowerA(after->mSuffix) : 0;
    // Equal counts add no further "a"; with 5 and 5aA the counts are 0 and 1, so BeforeLettered
    // writes two and gives 5aaA.
    if (beforeCount == afterCount)
        afterCount = 0;
    const std::string appended = std::string(previous) + 'A';

    if (!after->HasSuffix())
        return before->HasSuffix() ? Raised(*before) : appended;
    if (before->mNumber != after->mNumber)
        return appended;
    if (!before->HasSuffix())
        return BeforeLettered(previous, afterCount);
    if (after->mSuffix.size() == before->mSuffix.size())
        return appended;
    // 5AA and 5B raise the last letter to 5AB; 5A and 5AA pass on to the last return and give
    // 5AaA.
    if (after->mSuffix.size() < before->mSuffix.size())
        return Raised(*before);
    return BeforeLettered(previous, afterCount);
}

std::string_view WithoutDecimals(std::string_view number)
{
    const std::size_t dot = number.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? number : number.substr(0, dot);
}

} // namespace OBSceneNumberText
