/*
 * Tests how a scene heading is cut into intro, location and time of day. The cut depends on the
 * separators and on the known locations held in the script's stored lists, and the parts come back
 * in the heading's own case. A part the heading lacks is empty.
 */
#include "Common/script-text/scenes/OBSceneDynamicSceneHeading.h"

#include <gtest/gtest.h>

namespace {

OBSPTextData::Stored NavigatorHeadingLists()
{
    OBSPTextData::Stored lists;
    lists.mSmartTypeTimesOfDay = {OBNameObject("Day"), OBNameObject("night ")};
    lists.mSmartTypeLocations = {OBNameObject("Warehouse - Back Room"), OBNameObject("HOUSE")};
    return lists;
}

struct HeadingCase {
    const char* heading;
    const char* intro;
    const char* location;
    const char* time;
};

} // namespace

TEST(OBSceneDynamicSceneHeadingTest, CutsIntroLocationAndTime)
{
    // "BACK ROOM" stays in the location because the whole name is in the list, though written
    // there in another case. "LATER" is in no list and still counts as the time. In "ST. MARY'S"
    // the second full stop cuts nothing, as the intro has already ended.
    const HeadingCase cases[] = {
        {"INT. HOUSE - DAY", "INT", "HOUSE", "DAY"},
        {"INT. HOUSE - NIGHT", "INT", "HOUSE", "NIGHT"},
        {"HOUSE - DAY", "", "HOUSE", "DAY"},
        {"INT.", "INT", "", ""},
        {"INT. ", "INT", "", ""},
        {"EXT. WAREHOUSE - BACK ROOM", "EXT", "WAREHOUSE - BACK ROOM", ""},
        {"EXT. WAREHOUSE - BACK ROOM - DAY", "EXT", "WAREHOUSE - BACK ROOM", "DAY"},
        {"INT. KITCHEN - LATER", "INT", "KITCHEN", "LATER"},
        {"INT. ST. MARY'S - NIGHT", "INT", "ST. MARY'S", "NIGHT"},
        {"INT./EXT. DANIEL'S CAR - DAY", "INT./EXT", "DANIEL'S CAR", "DAY"},
        {"INT. KITCHEN - ", "INT", "KITCHEN", ""},
        {"INT. KITCHEN", "INT", "KITCHEN", ""},
        {"", "", "", ""},
    };
    const OBSPTextData::Stored lists = NavigatorHeadingLists();
    for (const HeadingCase& c : cases) {
        const OBSceneDynamicSceneHeading heading(c.heading, lists);
        EXPECT_EQ(heading.GetIntro(), c.intro) << c.heading;
        EXPECT_EQ(heading.GetLocation(), c.location) << c.heading;
        EXPECT_EQ(heading.GetTimeOfDay(), c.time) << c.heading;
    }
}

TEST(OBSceneDynamicSceneHeadingTest, FollowsTheScriptsOwnSeparators)
{
    OBSPTextData::Stored lists = NavigatorHeadingLists();
    lists.mSceneIntroSeparator = "/";
    lists.mTimeOfDaySeparator = " -- ";
    // With these separators the single dash is just part of the location.
    const OBSceneDynamicSceneHeading heading("INT/HOUSE - GARDEN -- DAY", lists);
    EXPECT_EQ(heading.GetIntro(), "INT");
    EXPECT_EQ(heading.GetLocation(), "HOUSE - GARDEN");
    EXPECT_EQ(heading.GetTimeOfDay(), "DAY");
}
