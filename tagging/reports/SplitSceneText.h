// A scene heading in the parts the reports print apart: "INT. KITCHEN - DAY" gives the prefix "INT. ", the
// location "KITCHEN " and the time "DAY", each keeping the blanks that stand inside it.
#pragma once

#include <string>
#include <string_view>

// The three results are emptied first. An empty heading leaves them empty; one holding "OMITTED" (in any case) or
// no blank is all location. Otherwise the prefix runs to the first blank, that blank too; the location starts at
// the next character that is no blank and runs to the last "-" (or the end, with no time, when no "-" follows);
// the time is what follows that "-", leading blanks skipped. Only blanks after the prefix leave location and time
// empty.
void SplitSceneText(std::string_view heading, std::string& prefix, std::string& location, std::string& time);
