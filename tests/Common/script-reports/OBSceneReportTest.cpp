// The scene report over a script with a teaser before its first heading: kept texts for the sorts, and the edges of
// the lead-in, first appearances, scene numbers, the extremes and the last page.
#include "tests/Common/script-reports/ReportFixture.h"

#include "Common/script-reports/OBSceneReport.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <gtest/gtest.h>

namespace {

// A test fills the script, runs the scene report through Run and checks either the text or the
// places where its characters are drawn. Run sets one sort choice, empties the result document and
// answers the new text, so one test can try several sorts in a row. S gives the report's labels by
// number, which keeps the expected texts in step with the resource strings.
class OBSceneReportTest : public ReportFixture {
protected:
    void FillTeaserAndScenes()
    {
        // Before the first heading there is a speaker as well as action, so the lead-in has a name
        // to list. John's cues differ in case and suffix but belong to one speaker, and the garden
        // scene has no speaker at all.
        Fill({{OBElement::kAction, "Teaser."},
              {OBElement::kCharacter, "MARY"},
              {OBElement::kDialogue, "Who is there?"},
              {OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
              {OBElement::kCharacter, "John"},
              {OBElement::kDialogue, "Me."},
              {OBElement::kCharacter, "JOHN (CONT'D)"},
              {OBElement::kDialogue, "Still me."},
              {OBElement::kCharacter, "MARY"},
              {OBElement::kDialogue, "Oh."},
              {OBElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
              {OBElement::kAction, "Rain."},
              {OBElement::kSceneHeading, "INT. ATTIC - DAY"},
              {OBElement::kAction, "Dust everywhere. Boxes. More boxes. A trunk in the corner, locked, old, heavy."},
              {OBElement::kAction, "Light through one window."},
              {OBElement::kCharacter, "ANN"},
              {OBElement::kDialogue, "Here."}});
    }
    std::string Run(std::int32_t choice)
    {
        OBSceneReportPrefs prefs;
        // Zero stands for no choice, the state of a fresh record. Other numbers are turned into
        // the entry's text, because that text is what the preferences hold.
        prefs.SetSortChoice(choice == 0 ? std::string() : S(choice));
        // What an earlier run wrote must go first, or the searches would find the old report.
        Result().DeleteRange(OBDocumentRangeSpec());
        RunReport(OBReportImp::kSceneReport, prefs);
        return ResultText();
    }
    // The report in script order on a letter page, whose heads line, after the number head, and the entry given
    // share their tab stops; answers the report.
    std::string ExpectHeadsOverTheirColumns(const std::string& numberHead, const std::string& entry)
    {
        Result().SetFrame({0, 0, 612, 792});
        const std::string text = Run(101);
        // The number head is either empty or the label with its tab, so the same line serves
        // reports with and without a number column.
        const std::string heads = numberHead + S(106) + "\t" + S(107) + "\t" + S(108) + "\r";
        // A missing part is reported but doesn't stop the test. The offset is then -1, and the
        // measurements that follow mean nothing, so the first failure is the one to read.
        const auto at = [&text](const std::string& part, std::size_t after) {
            const std::size_t found = text.find(part, after);
            EXPECT_NE(found, std::string::npos) << part;
            return static_cast<std::int32_t>(found);
        };
        // The heads line may begin with the number column, so the heading's label starts that many
        // characters further on.
        const std::int32_t headingHead = at(heads, 0) + static_cast<std::int32_t>(numberHead.size());
        const std::int32_t line = at(entry, 0);
        // This is the left edge of the character at an offset. Given the tab or return right after
        // a word, it tells where that word ends, which is how the right-aligned columns are
        // measured.
        const auto left = [this](std::int32_t offset) { return Result().PositionRect(false, false, offset).Left(); };
        // The 1 is the tab between the two labels. With labels of 7 and 4 letters the page label
        // would end 12 characters after the heading label starts, on the tab that follows it.
        const std::int32_t pageHeadEnd = headingHead + static_cast<std::int32_t>(S(106).size() + 1 + S(107).size());
        const std::int32_t lengthHeadEnd = pageHeadEnd + 1 + static_cast<std::int32_t>(S(108).size());
        // The entry must end with the tab after its page number, and the -1 lands on that tab.
        // "1\tINT. KITCHEN - DAY\t1\t" has 23 characters, so the page number ends at offset 22 of
        // the line.
        const std::int32_t pageEnd = line + static_cast<std::int32_t>(entry.size()) - 1;
        // The next return closes the entry's line, so it stands right behind the length.
        const std::int32_t lengthEnd = at("\r", pageEnd + 1);
        // With a number column the heading begins after the first tab. Without one the first tab
        // comes after the heading, so this value is passed over below and the start of the line is
        // used.
        const std::int32_t headingStart = line + static_cast<std::int32_t>(entry.find('\t') + 1);
        EXPECT_EQ(left(headingHead), left(numberHead.empty() ? line : headingStart));
        // The heads and the entries have texts of different widths that end at the same stop, so
        // their ends may lie one unit apart.
        EXPECT_NEAR(left(pageHeadEnd), left(pageEnd), 1);
        EXPECT_NEAR(left(lengthHeadEnd), left(lengthEnd), 1);
        // Without this check, columns that all fell on one spot would pass the comparisons above.
        EXPECT_LT(left(pageHeadEnd), left(lengthHeadEnd));
        return text;
    }
    // The report from the line after the label on.
    std::string After(const std::string& text, std::int32_t label)
    {
        // The text must contain the label. The answer begins right behind its first occurrence,
        // with the return or the value that follows.
        return text.substr(text.find(S(label)) + S(label).size());
    }
};

TEST_F(OBSceneReportTest, TheSortsWriteTheirKeptTexts)
{
    FillTeaserAndScenes();
    EXPECT_EQ(Run(101), Expected("scene-script-order.txt"));
    EXPECT_EQ(Run(102), Expected("scene-by-heading.txt"));
    EXPECT_EQ(Run(104), Expected("scene-longest-first.txt"));
}

TEST_F(OBSceneReportTest, SceneNumbersMakeAColumnOfTheirOwn)
{
    FillTeaserAndScenes();
    OBSceneNumberMgr& numbers = Text().Data().Data().mSceneNumberMgr;
    // Only two of the three headings get a number, so the column has to deal with a scene that has
    // none.
    numbers.SetSceneNumberAt("1", OBTextPosition(OffsetOf("INT. KITCHEN")));
    numbers.SetSceneNumberAt("2A", OBTextPosition(OffsetOf("EXT. GARDEN")));
    const std::string text = Run(101);
    EXPECT_NE(text.find("\r" + S(105) + "\t" + S(106) + "\t" + S(107) + "\t" + S(108) + "\r"), std::string::npos);
    // The lead-in is numbered 0 and its heading is empty, which leaves two tabs together before
    // page 1.
    EXPECT_NE(text.find("\r0\t\t1\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\r2A\tEXT. GARDEN - NIGHT\t1\t"), std::string::npos) << text;
    // A scene without a number keeps the tab of the empty column, or its heading would slide under
    // the number label.
    EXPECT_NE(text.find("\r\tINT. ATTIC - DAY\t1\t"), std::string::npos) << text;
}

// Heads and entries share their tab stops: HEADING starts where the headings do, PAGE and LENGTH end where their
// columns end.
TEST_F(OBSceneReportTest, EachColumnHeadStandsOverItsColumn)
{
    FillTeaserAndScenes();
    Text().Data().Data().mSceneNumberMgr.SetSceneNumberAt("1", OBTextPosition(OffsetOf("INT. KITCHEN")));
    ExpectHeadsOverTheirColumns(S(105) + "\t", "1\tINT. KITCHEN - DAY\t1\t");
}

// A script as typed: six scenes whose headings are in lower case, and cues its character list lacks.
TEST_F(OBSceneReportTest, ATypedScriptsReportOpensWithItsTitleAndEachHeadStandsOverItsColumn)
{
    ScriptParagraphList typed;
    for (int scene = 1; scene <= 6; ++scene) {
        // The headings are typed in lower case, but the entry looked for below is in capitals, as
        // the report writes it.
        typed.push_back({OBElement::kSceneHeading, "int. room " + std::to_string(scene) + " - day"});
        typed.push_back({OBElement::kAction, "Something happens here."});
        typed.push_back({OBElement::kCharacter, scene % 2 == 0 ? "ann" : "DR. OKAFOR"});
        typed.push_back({OBElement::kDialogue, "Hello there."});
    }
    Fill(typed);
    // With the list empty, the speakers can be found only from the cues themselves.
    Text().Data().Data().mSmartTypeCharacters.clear();
    // The empty number head says that no scene is numbered, so the entry begins with its heading.
    const std::string text = ExpectHeadsOverTheirColumns("", "INT. ROOM 2 - DAY\t1\t");
    EXPECT_EQ(text.substr(0, text.find('\r')), "Pilot -- " + S(100));
}

TEST_F(OBSceneReportTest, AScriptWithoutHeadingsIsOneLeadInLongestAndShortestAtOnce)
{
    Fill({{OBElement::kAction, "Only this."}, {OBElement::kCharacter, "ANN"}, {OBElement::kDialogue, "Yes."}});
    // The line has an empty heading, page 1 and a length of 0, then the speakers with their cue
    // counts.
    const std::string line = "\r\t1\t0\rANN (1)\r";
    // The one scene is written three times: in the list, and again under labels 109 and 110. Label
    // 111 then gives the last page, with no return after it.
    EXPECT_EQ(Run(101), "Pilot -- " + S(100) + "\r\r\r" + S(106) + "\t" + S(107) + "\t" + S(108) + "\r" + line + "\r" +
                            S(109) + "\r" + line + "\r" + S(110) + "\r" + line + "\r" + S(111) + "1");
}

TEST_F(OBSceneReportTest, AScriptStartingWithAHeadingHasNoLeadIn)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM - DAY"}, {OBElement::kAction, "Quiet."}});
    const std::string text = Run(101);
    // A lead-in would show as a line with an empty heading on page 1, so that is the pattern that
    // must be missing.
    EXPECT_EQ(text.find("\r\t1\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\rINT. ROOM - DAY\t1\t"), std::string::npos) << text;
}

// Equal lengths: the earlier scene is the longest and the shortest whatever the order written.
TEST_F(OBSceneReportTest, ExtremesAreChosenInScriptOrderAndTheLastPageIsTheLastScenes)
{
    // B comes before A in the script but after it by name, so sorting by heading changes their
    // order. The filler lines below belong to A and lengthen it, which leaves B and C equal as the
    // shortest.
    ScriptParagraphList paragraphs{{OBElement::kSceneHeading, "INT. B - DAY"},
                                   {OBElement::kAction, "Same."},
                                   {OBElement::kSceneHeading, "INT. A - DAY"},
                                   {OBElement::kAction, "Same."}};
    for (int line = 0; line < 60; ++line)
        paragraphs.emplace_back(OBElement::kAction, "Filler " + std::to_string(line) + ".");
    paragraphs.emplace_back(OBElement::kSceneHeading, "INT. C - DAY");
    paragraphs.emplace_back(OBElement::kAction, "Same.");
    Fill(paragraphs);
    const std::string lastPage = Text().PageLabelAt(OffsetOf("INT. C"), true);
    // If the filler didn't push C off the first page, the check of the last page would prove
    // nothing, so the test stops here.
    ASSERT_NE(lastPage, "1");
    for (const std::int32_t choice : {0, 101, 102, 103, 104}) {
        const std::string text = Run(choice);
        // Fifteen characters are two returns, the twelve of "INT. B - DAY" and the tab. B must win
        // over the equally short C in each order, including the one with no choice.
        EXPECT_EQ(After(text, 110).substr(0, 15), "\r\rINT. B - DAY\t") << choice;
        // The whole rest of the text is compared, so the page label must also be the end of the
        // report.
        EXPECT_EQ(After(text, 111), lastPage) << choice;
    }
}

// A character is named in bold italic in the first scene they speak in, plainly after; a name keeps its style
// through its count and its comma.
TEST_F(OBSceneReportTest, ACharactersFirstSceneNamesThemInBoldItalicEachNameInOneStyleToItsComma)
{
    // Martha has already spoken in the hall when the beach scene begins, while Tommy is new there.
    // One line of the report thus holds a first appearance and a later one.
    Fill({{OBElement::kSceneHeading, "INT. HALL - DAY"},
          {OBElement::kCharacter, "MARTHA"},
          {OBElement::kDialogue, "Hi."},
          {OBElement::kSceneHeading, "EXT. BEACH - DAY"},
          {OBElement::kCharacter, "TOMMY"},
          {OBElement::kDialogue, "Hi."},
          {OBElement::kCharacter, "MARTHA"},
          {OBElement::kDialogue, "Hi."},
          {OBElement::kCharacter, "TOMMY (O.S.)"},
          {OBElement::kDialogue, "Hi."}});
    const std::string text = Run(0);
    // "TOMMY" and "TOMMY (O.S.)" count as one speaker, which gives the 2.
    const std::string line = "TOMMY (2), MARTHA (1)\r";
    const std::size_t start = text.find(line);
    ASSERT_NE(start, std::string::npos) << text;
    // "TOMMY (2), " takes offsets 0 to 10 of the line, so the style must change at 11, after the
    // comma and its space.
    const std::size_t martha = start + line.find("MARTHA");
    for (std::size_t offset = start; offset < start + line.size(); ++offset) {
        const int at = static_cast<int>(offset);
        const std::uint32_t first = offset < martha ? OBFontStyle::Bold | OBFontStyle::Italic : 0;
        // Capitals are expected on each character of the line, and bold italic only adds to them.
        // Going character by character catches a style that breaks off at the count or the comma.
        EXPECT_EQ(Result().GetFontDesc(OBRangeSpec(at, at + 1)).GetStyle(), OBFontStyle::AllCaps | first)
            << "'" << text[offset] << "' at " << offset - start;
    }
}

} // namespace
