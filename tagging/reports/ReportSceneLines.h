// The scene lines of the two reports, from a scene heading paragraph's number and text.
#pragma once

#include <string>
#include <string_view>

namespace ReportSceneLines {

inline constexpr int kNumberPlaces = 4;

// A number of up to four characters right-aligned in four places; a longer one keeps its last four.
std::string NumberField(std::string_view number);
// The scene report's: the number field, a blank, the prefix, then " " and the location and " - " and the time,
// each only where that part is not empty.
std::string SceneReportLine(std::string_view number, std::string_view heading);
// The element report's: the number field and every part with its separator, also round an empty part.
std::string ElementReportLine(std::string_view number, std::string_view heading);

} // namespace ReportSceneLines
