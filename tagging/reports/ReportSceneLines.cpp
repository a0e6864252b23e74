#include "tagging/reports/ReportSceneLines.h"

#include "tagging/reports/SplitSceneText.h"

namespace ReportSceneLines {

std::string NumberField(std::string_view number)
{
    const std::string padded = std::string(kNumberPlaces, ' ') + std::string(number);
    return padded.substr(padded.size() - kNumberPlaces);
}

std::string SceneReportLine(std::string_view number, std::string_view heading)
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
    return line;
}

std::string ElementReportLine(std::string_view number, std::string_view heading)
{
    std::string prefix;
    std::string location;
    std::string time;
    SplitSceneText(heading, prefix, location, time);
    return NumberField(number) + " " + prefix + " " + location + " - " + time;
}

} // namespace ReportSceneLines
