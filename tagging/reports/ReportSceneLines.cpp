/*
 * Builds the scene lines of both reports as plain text. The heading is cut up by SplitSceneText,
 * the parts are joined behind the number field, and WithPage adds the page last.
 */
#include "tagging/reports/ReportSceneLines.h"

#include "tagging/reports/SplitSceneText.h"

#include <utility>

namespace ReportSceneLines {

std::string NumberField(std::string_view number)
{
    // Four blanks in front make the text long enough for the cut: "12" gives "  12" and "12345"
    // gives "2345".
    const std::string padded = std::string(kNumberPlaces, ' ') + std::string(number);
    return padded.substr(padded.size() - kNumberPlaces);
}

std::string SceneReportLine(std::string_view number, std::string_view heading, std::string_view page)
{
    std::string prefix;
    std::string location;
    std::string time;
    SplitSceneText(heading, prefix, location, time);
    std::string line = NumberField(number) + " " + prefix;
    if (!location.empty())
        line += " " + location;
    if (!time.empty())
        line += " - " + time;
    return WithPage(std::move(line), page);
}

std::string ElementReportLine(std::string_view number, std::string_view heading, std::string_view page)
{
    std::string prefix;
    std::string location;
    std::string time;
    SplitSceneText(heading, prefix, location, time);
    // The separators stand even round empty parts: scene 3 with the heading "OMITTED" gives "   3
    // OMITTED - ".
    return WithPage(NumberField(number) + " " + prefix + " " + location + " - " + time, page);
}

std::string WithPage(std::string line, std::string_view page)
{
    // A page of blanks alone counts as no page, just like an empty one.
    if (page.find_first_not_of(' ') == std::string_view::npos)
        return line;
    return line + "  (page " + std::string(page) + ")";
}

} // namespace ReportSceneLines
