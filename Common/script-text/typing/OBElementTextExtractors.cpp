/*
 * Cuts scene headings at their first space and their last " -", and trims transitions. "INT. HOUSE
 * - KITCHEN - NIGHT" has the location "HOUSE - KITCHEN" and the time "NIGHT", since only the last
 * mark separates the time.
 */
#include "Common/script-text/typing/OBElementTextExtractors.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::string_view kTimeMark = " -";

bool IsLetterOrDigit(char character)
{
    return !OBStringUtil::IsWordSeparator(character);
}

std::string FromFirstLetterOrDigit(const std::string& text)
{
    const auto first = std::find_if(text.begin(), text.end(), IsLetterOrDigit);
    // Empty when the text holds separators alone.
    return std::string(first, text.end());
}

std::string TrimmedRight(std::string text)
{
    OBStringUtil::TrimRightWhite(text);
    return text;
}

} // namespace

std::string OBSceneIntroOf(const std::string& heading)
{
    std::string intro = heading.substr(0, heading.find(' '));
    const auto last = std::find_if(intro.rbegin(), intro.rend(), IsLetterOrDigit);
    // The distance is the length up to and including the last character kept; when none qualifies
    // it is 0 and the intro becomes empty.
    intro.erase(static_cast<std::size_t>(intro.rend() - last));
    return intro;
}

std::string OBLocationOf(const std::string& heading)
{
    const std::size_t space = heading.find(' ');
    // A heading of one word, or one starting with a space, has no location.
    if (space == std::string::npos || space == 0)
        return {};
    std::string location = FromFirstLetterOrDigit(heading.substr(space + 1));
    if (const std::size_t mark = location.rfind(kTimeMark); mark != std::string::npos)
        location.erase(mark);
    return TrimmedRight(location);
}

std::string OBTimeOfDayOf(const std::string& heading)
{
    const std::size_t mark = heading.rfind(kTimeMark);
    if (mark == std::string::npos)
        return {};
    return TrimmedRight(FromFirstLetterOrDigit(heading.substr(mark + kTimeMark.size())));
}

std::string OBTransitionOf(const std::string& text)
{
    std::string transition = text;
    OBStringUtil::TrimLeftWhite(transition);
    return TrimmedRight(transition);
}
