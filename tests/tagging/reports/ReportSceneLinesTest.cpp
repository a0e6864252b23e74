// Scene headings in their parts, and the scene lines the two reports make of them.
#include "tagging/reports/ReportSceneLines.h"
#include "tagging/reports/SplitSceneText.h"

#include <gtest/gtest.h>

#include <tuple>

// Pins down how a heading is cut into prefix, location and time, and how a report line is put
// together from number, heading and page. The first test reads the three parts directly; the
// second sees them only as joined in the finished line. Blanks kept at the end of a part reappear
// there, which is why some expected lines hold two blanks in a row.
TEST(SplitSceneTextTest, HeadingsSplitIntoPrefixLocationAndTime)
{
    // Each row is heading, prefix, location, time. The prefix runs through the first blank, and
    // the time follows the last dash after it, so the dash in "A-B C" splits nothing. A heading
    // with no blank, or with the word Omitted, is all location.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"INT. KITCHEN - DAY", "INT. ", "KITCHEN ", "DAY"},
        {"EXT. ROAD - NIGHT - LATER", "EXT. ", "ROAD - NIGHT ", "LATER"},
        {"EXT.   FIELD-  DAY", "EXT. ", "FIELD", "DAY"},
        {"INT. HOUSE", "INT. ", "HOUSE", ""},
        {"INT. HOUSE -", "INT. ", "HOUSE ", ""},
        {"INT. X", "INT. ", "X", ""},
        // Blanks skipped up to the last character leave no location, even when that character is none.
        {"INT.  X", "INT. ", "", ""},
        {"INT.  XY", "INT. ", "XY", ""},
        {"EXT. BEACH -- NIGHT", "EXT. ", "BEACH -", "NIGHT"},
        {"A-B C", "A-B ", "C", ""},
        {"INT.   ", "INT. ", "", ""},
        {"INTERIOR", "", "INTERIOR", ""},
        {"SCENE 5 Omitted - DAY", "", "SCENE 5 Omitted - DAY", ""},
        {"", "", "", ""},
    };
    for (const auto& [heading, prefix, location, time] : cases) {
        // Starting from "old" shows up a part that the call leaves unwritten where an empty one is
        // expected.
        std::string readPrefix = "old";
        std::string readLocation = "old";
        std::string readTime = "old";
        SplitSceneText(heading, readPrefix, readLocation, readTime);
        EXPECT_EQ(std::tie(readPrefix, readLocation, readTime), std::make_tuple(prefix, location, time)) << heading;
    }
}

TEST(ReportSceneLinesTest, NumbersTakeFourPlacesAndEachReportJoinsThePartsItsOwnWayBeforeThePage)
{
    // The field is the last four characters, filled with blanks on the left: "123AB" loses its 1.
    for (const auto& [number, field] : {std::pair{"5", "   5"}, {"12A", " 12A"}, {"123AB", "23AB"}, {"", "    "},
                                        {"   12", "  12"}})
        EXPECT_EQ(ReportSceneLines::NumberField(number), field) << number;

    EXPECT_EQ(ReportSceneLines::SceneReportLine("12", "INT. KITCHEN - DAY", ""), "  12 INT.  KITCHEN  - DAY");
    // A page of one blank counts as none. The empty prefix still leaves its joining blank, hence
    // two before OMITTED.
    EXPECT_EQ(ReportSceneLines::SceneReportLine("13", "OMITTED", " "), "  13  OMITTED");
    EXPECT_EQ(ReportSceneLines::SceneReportLine("", "INTERIOR", ""), "      INTERIOR");
    EXPECT_EQ(ReportSceneLines::SceneReportLine("1", "INT. HOUSE", "3"), "   1 INT.  HOUSE  (page 3)");

    EXPECT_EQ(ReportSceneLines::ElementReportLine("12", "INT. HOUSE - DAY", ""), "  12 INT.  HOUSE  - DAY");
    // The element report keeps the dash when there is no time; the scene report's line for the
    // same heading has none.
    EXPECT_EQ(ReportSceneLines::ElementReportLine("1", "INT. HOUSE", "2A"), "   1 INT.  HOUSE -   (page 2A)");
}
