/*
 * Cuts a scene heading into prefix, location and time at its first blank and its last hyphen,
 * returning early where a part is lacking.
 */
#include "tagging/reports/SplitSceneText.h"

#include "platform/rbframework/RBString.h"

void SplitSceneText(std::string_view heading, std::string& prefix, std::string& location, std::string& time)
{
    prefix.clear();
    location.clear();
    time.clear();
    const std::size_t blank = heading.find(' ');
    // InStr counts from 1 and gives 0 for no match, so a heading that starts with the word is
    // caught too.
    if (RBString::InStr(heading, "OMITTED") > 0 || blank == std::string_view::npos) {
        location = heading;
        return;
    }
    prefix = heading.substr(0, blank + 1);
    const std::size_t start = heading.find_first_not_of(' ', blank + 1);
    // Skipping blanks stops at the heading's last character, so a single character after them is no location.
    const bool skippedToLast = start > blank + 1 && start + 1 == heading.size();
    if (start == std::string_view::npos || skippedToLast)
        return;
    // The last hyphen counts: "INT. DRIVE-IN - NIGHT" gives "DRIVE-IN " and "NIGHT". In "INT-EXT.
    // HOUSE" the hyphen lies before the location, so there is no time.
    const std::size_t dash = heading.rfind('-');
    if (dash == std::string_view::npos || dash < start) {
        location = heading.substr(start);
        return;
    }
    location = heading.substr(start, dash - start);
    const std::size_t timeStart = heading.find_first_not_of(' ', dash + 1);
    if (timeStart != std::string_view::npos)
        time = heading.substr(timeStart);
}
