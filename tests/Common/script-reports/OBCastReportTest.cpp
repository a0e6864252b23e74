// The cast report over one small script whose cast names one another: speeches, speaking scenes and scenes named in
// action, compared whole with kept texts, and the edges of the columns and of the cast list.
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBCastReport.h"
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"

#include <gtest/gtest.h>

namespace {

class OBCastReportTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        Fill({{OBElement::kCharacter, "bob (V.O.)"},
              {OBElement::kDialogue, "Before it all."},
              {OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
              {OBElement::kAction, "John Smith enters. JOHNSON waves."},
              {OBElement::kCharacter, "JOHN"},
              {OBElement::kDialogue, "Hi."},
              {OBElement::kDialogue, "Again."},
              {OBElement::kCharacter, "MARY"},
              {OBElement::kParenthetical, "(softly)"},
              {OBElement::kDialogue, "Hello."},
              {OBElement::kCharacter, "JOHN SMITH"},
              {OBElement::kAction, "He sits."},
              {OBElement::kDialogue, "Unheard."},
              {OBElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
              {OBElement::kAction, "Smith runs. Mary and John wait."},
              {OBElement::kCharacter, " mary "},
              {OBElement::kDialogue, "Go."}});
        SetCast({"MARY", "John", "EVE", "JOHN SMITH", "Smith", "BOB", "john"});
    }
    void SetCast(std::initializer_list<const char*> names)
    {
        auto& cast = Text().Data().Data().mSmartTypeCharacters;
        cast.clear();
        for (const char* name : names)
            cast.emplace_back(name);
    }
    std::string Run(std::int32_t choice, bool speeches = true, bool speaking = true, bool scenes = true)
    {
        OBCastReportPrefs prefs;
        prefs.SetSortChoice(S(choice));
        prefs.SetDialogue(speeches);
        prefs.SetLines(speaking);
        prefs.SetAppearances(scenes);
        Result().DeleteRange(OBDocumentRangeSpec());
        RunReport(OBReportImp::kCastReport, prefs);
        return ResultText();
    }
    const std::string mHeading = "Pilot -- " + S(113) + "\r\r";
};

// EVE neither speaks nor is named; "john" is JOHN again; JOHN SMITH is named but never heard.
TEST_F(OBCastReportTest, TheSortsWriteTheirKeptTexts)
{
    EXPECT_EQ(Run(114), Expected("cast-as-listed.txt"));
    EXPECT_EQ(Run(115), Expected("cast-by-name.txt"));
}

TEST_F(OBCastReportTest, EachSortOrdersByItsCountKeepingListOrderForEqualCounts)
{
    const struct {
        std::int32_t choice;
        const char* order;
    } cases[] = {{114, "MARY JOHN JOHN SMITH SMITH BOB"}, {115, "BOB JOHN JOHN SMITH MARY SMITH"},
                 {116, "MARY JOHN JOHN SMITH SMITH BOB"}, {117, "JOHN SMITH SMITH BOB MARY JOHN"},
                 {118, "MARY JOHN BOB JOHN SMITH SMITH"}, {119, "JOHN SMITH SMITH JOHN BOB MARY"},
                 {0, "MARY JOHN JOHN SMITH SMITH BOB"}};
    for (const auto& c : cases) {
        const std::string text = Run(c.choice, false, false, false);
        std::string names;
        for (std::size_t line = text.find("\r\r", mHeading.size()) + 2; line < text.size();) {
            const std::size_t tab = text.find('\t', line);
            names += (names.empty() ? "" : " ") + text.substr(line, tab - line);
            line = text.find('\r', tab) + 1;
        }
        EXPECT_EQ(names, c.order) << c.choice;
    }
}

TEST_F(OBCastReportTest, AllColumnsOffGivesTheNameAndOneTab)
{
    const std::string text = Run(114, false, false, false);
    EXPECT_EQ(text, mHeading + S(122) + "\t\r\rMARY\t\rJOHN\t\rJOHN SMITH\t\rSMITH\t\rBOB\t\r");
}

// The listed characters come first, then the speakers the list lacks, each once whatever its case.
TEST_F(OBCastReportTest, SpeakersTheCharacterListLacksAreOfTheCast)
{
    SetCast({"EVE", "MARY"});
    EXPECT_EQ(Run(114, false, false, false),
              mHeading + S(122) + "\t\r\rMARY\t\rBOB\t\rJOHN\t\rJOHN SMITH\t\r");
}

TEST_F(OBCastReportTest, AScriptWithoutCuesOrACharacterListGivesTheHeadingsAlone)
{
    SetCast({});
    Fill({{OBElement::kAction, "Nobody speaks."}});
    EXPECT_EQ(Run(115), mHeading + S(122) + "\t\t" + S(517) + "\t" + S(121) + "\t" + S(120) + "\r\r");
}

// The header repeats the name, speaking-scenes and scenes headings, not the speeches heading.
TEST_F(OBCastReportTest, ThePageHeaderRepeatsTheColumnHeadings)
{
    Run(115);
    const std::string header = Result().HeaderMgr().HeaderText().GetText(OBDocumentRangeSpec(), false, false);
    EXPECT_EQ(header, "Pilot -- " + S(113) + "\t[]\r\r" + S(122) + "\t" + S(121) + "\t" + S(120) + "\r");
}

// Only the name is handed to the cut (these tests measure without cutting).
TEST_F(OBCastReportTest, TheCountsFollowALongName)
{
    const std::string name(120, 'Z');
    SetCast({name.c_str()});
    Fill({{OBElement::kSceneHeading, "INT. ROOM - DAY"}, {OBElement::kCharacter, name}, {OBElement::kDialogue, "Hi."}});
    const std::string text = Run(115);
    EXPECT_EQ(text.substr(text.size() - 7), "\t1\t1\t1\r");
}

} // namespace
