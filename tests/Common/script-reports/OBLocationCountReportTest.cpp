// The location report: the scene-order list and the outlines of each sort over one small script, compared whole with
// their kept texts, and the edges of grouping, counting, cutting and collecting in steps.
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBLocationCountReport.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"

#include <gtest/gtest.h>

namespace {

class OBLocationCountReportTest : public ReportFixture {
protected:
    std::string Run(std::int32_t choice)
    {
        OBLocationReportPrefs prefs;
        prefs.SetSortChoice(S(choice));
        Result().DeleteRange(OBDocumentRangeSpec());
        RunReport(OBReportImp::kLocationReport, prefs);
        return ResultText();
    }
    // Kitchen three times (once in other case, once with curly quotes), the hall twice and the garden once.
    void FillLocations()
    {
        Fill({{OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
              {OBElement::kAction, "Coffee."},
              {OBElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
              {OBElement::kSceneHeading, "int. kitchen - day"},
              {OBElement::kSceneHeading, "INT. HALL - NIGHT"},
              {OBElement::kSceneHeading, "INT. HALL - DAY"},
              {OBElement::kSceneHeading, "INT. \xD2" "BOB'S\xD3 KITCHEN - DAY"},
              {OBElement::kSceneHeading, "INT. \"BOB'S\" KITCHEN - DAY"},
              {OBElement::kSceneHeading, "UPSTAIRS"}});
    }
    const std::string mHeading = "Pilot -- " + S(86) + "\r\r";
};

TEST_F(OBLocationCountReportTest, EachSortWritesItsKeptText)
{
    FillLocations();
    const struct {
        std::int32_t choice;
        const char* file;
    } cases[] = {{87, "location-scene-order.txt"}, {88, "location-by-location.txt"},
                 {89, "location-most-first.txt"},  {90, "location-fewest-first.txt"},
                 {91, "location-by-intro.txt"},    {92, "location-by-time.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.choice), Expected(c.file)) << c.file;
}

TEST_F(OBLocationCountReportTest, AScriptWithoutHeadingsGetsTheHeadingAlone)
{
    Fill({{OBElement::kAction, "Nothing happens."}});
    for (const std::int32_t choice : {87, 88, 92})
        EXPECT_EQ(Run(choice), mHeading) << choice;
}

TEST_F(OBLocationCountReportTest, AnUnknownChoiceCountsEveryHeadingOnOneEmptyLine)
{
    FillLocations();
    EXPECT_EQ(Run(0), mHeading + "\r (8 " + S(97) + ")\r\r (8)\r (8)\tP.1\r");
}

// Only the place is handed to the cut (these tests measure without cutting; the PDF tests see the cut).
TEST_F(OBLocationCountReportTest, TimeCountAndPageFollowTheCutPlace)
{
    const std::string place(200, 'W');
    Fill({{OBElement::kSceneHeading, "INT. " + place + " - NIGHT"}});
    for (const std::int32_t choice : {87, 88}) {
        const std::string text = Run(choice);
        const std::string end = choice == 87 ? " - NIGHT\tP.1\r" : " - NIGHT (1)\tP.1\r";
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << choice;
    }
}

TEST_F(OBLocationCountReportTest, HeadingsCollectedOverManyStepsGiveTheSameReport)
{
    ScriptParagraphList paragraphs;
    for (int scene = 0; scene < 250; ++scene)
        paragraphs.emplace_back(OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene % 7) + " - DAY");
    Fill(paragraphs);
    OBLocationReportPrefs prefs;
    prefs.SetSortChoice(S(89));
    const auto report = OBReportImp::Create(OBReportImp::kLocationReport, Text(), Result(), prefs, "Pilot.obx");
    std::uint32_t position = 0;
    int steps = 1;
    while (report->DoStep(position))
        ++steps;
    EXPECT_EQ(steps, 3);
    const std::string inSteps = ResultText();
    EXPECT_EQ(Run(89), inSteps);
    // Rooms 0 to 4 hold 36 headings each, rooms 5 and 6 hold 35: the larger groups first, alphabetically among
    // themselves.
    EXPECT_LT(inSteps.find("ROOM 0 (36"), inSteps.find("ROOM 4 (36"));
    EXPECT_LT(inSteps.find("ROOM 4 (36"), inSteps.find("ROOM 5 (35"));
    EXPECT_LT(inSteps.find("ROOM 5 (35"), inSteps.find("ROOM 6 (35"));
}

TEST_F(OBLocationCountReportTest, ALockedPageShowsItsLabel)
{
    Fill({{OBElement::kSceneHeading, "INT. HALL - DAY"}});
    Text().Data().Data().mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "2A")});
    ASSERT_EQ(Text().PageLabelAt(0, true), "2A");
    EXPECT_EQ(Run(87), mHeading + "INT. HALL - DAY\tP.2A\r");
}

} // namespace
