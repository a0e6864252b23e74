// The scene lines of the two reports, from a scene's number, its heading and the page it starts on.
#pragma once

#include <string>
#include <string_view>

namespace ReportSceneLines {

inline constexpr int kNumberPlaces = 4;

// A number of up to four characters right-aligned in four places; a longer one keeps its last four.
std::string NumberField(std::string_view number);
// The scene report's: the number field, a blank, the prefix, then " " and the location and " - " and the time,
// each only where that part is not empty; then the page.
std::string SceneReportLine(std::string_view number, std::string_view heading, std::string_view page);
// The element report's: the number field and every part with its separator, also round an empty part; then the
// page.
std::string ElementReportLine(std::string_view number, std::string_view heading, std::string_view page);
// "  (page 3)" after the line; nothing for a scene whose page the script does not give.
std::string WithPage(std::string line, std::string_view page);

} // namespace ReportSceneLines
