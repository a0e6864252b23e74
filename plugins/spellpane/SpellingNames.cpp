/*
 * Checks names character by character against plain ASCII ranges, so the answer does not change
 * with the locale.
 */
#include "plugins/spellpane/SpellingNames.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestName = 128;

bool IsAsciiLowerOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsAsciiLetterOrDigit(char c)
{
    return IsAsciiLowerOrDigit(c) || (c >= 'A' && c <= 'Z');
}

} // namespace

bool SpellingNames::IsDictionaryBase(const std::string& name)
{
    // The empty test comes before front(), which needs a character. "de-DE" passes, "-de" fails at
    // its first character and "de.DE" at the dot.
    return !name.empty() && name.size() <= kLongestName && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiLetterOrDigit(c) || c == '_' || c == '-'; });
}

bool SpellingNames::IsPackageName(const std::string& name)
{
    // "hunspell-de" passes; "a" is too short and "Hunspell" starts with a capital.
    return name.size() >= 2 && name.size() <= kLongestName && IsAsciiLowerOrDigit(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return IsAsciiLowerOrDigit(c) || c == '+' || c == '-' || c == '.'; });
}
