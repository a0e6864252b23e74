/*
 * Feeds plain text to the script importer and checks how lines turn into paragraphs with elements.
 * A line's own shape, the lines around it, the share of blank lines and the widest line all have a
 * say, so the same words can come out differently in two tests. Two further tests cover
 * OBTextCleaner, which writes into a rich text document instead of a script, and an import that is
 * cancelled halfway. Tests with several inputs call NewScript before each one.
 */
#include "tests/Common/importers/ImportFixture.h"

#include "Common/importers/OBTextCleaner.h"
#include "Common/rich-text/OBRTText.h"

namespace {

using Paragraphs = std::vector<ExportParagraph>;

constexpr std::int32_t kCharacter = OBElement::kCharacter;
constexpr std::int32_t kDialogue = OBElement::kDialogue;
constexpr std::int32_t kParenthetical = OBElement::kParenthetical;
constexpr std::int32_t kTransition = OBElement::kTransition;

struct TextCase {
    const char* name;
    std::string text;
    Paragraphs expected;
};

class OBTextImportTest : public ImportFixture {};

TEST_F(OBTextImportTest, LinesBecomeTheElementsTheirShapeAndNeighboursTell)
{
    // Some results are easy to miss. In the first case the leading 12 leaves the text while the
    // trailing one stays. In the third, 17, Page 3 and even Page 600 are dropped, yet the bare 600
    // is kept and becomes a heading. A line with nothing but a control byte leaves no paragraph,
    // and an empty file still gives one.
    const TextCase cases[] = {
        {"a numbered heading keeps the trailing number in its text",
         "12 INT. HOUSE - DAY 12\n\nJohn walks in.\n",
         {{kHeading, "INT. HOUSE - DAY 12"}, {kAction, "John walks in."}}},
        {"an ordinal is no scene number, yet the line is a heading without it",
         "1ST FLOOR\n\nJohn walks in.\n",
         {{kHeading, "FLOOR"}, {kAction, "John walks in."}}},
        {"page furniture is dropped, a number beyond the page numbers kept",
         "INT. HOUSE - DAY\n\nJohn walks in.\n\nCONTINUED:\n(MORE)\n17\nPage 3\nPage 600\n600\n",
         {{kHeading, "INT. HOUSE - DAY"}, {kAction, "John walks in."}, {kHeading, "600"}}},
        {"a page number after a form feed is dropped like any other",
         "INT. HOUSE - DAY\n\nJohn walks in.\n\f                    2.\n\nMARY\nHello.\n",
         {{kHeading, "INT. HOUSE - DAY"}, {kAction, "John walks in."}, {kCharacter, "MARY"}, {kDialogue, "Hello."}}},
        {"a cue with a lower-case extension counts as capitals; the line after a cue is dialogue",
         "INT. HOUSE - DAY\n\nMary waits.\n\nJOHN (cont'd)\nI'm back.\n\nMARY\n(smiling)\nGood.\n\nCUT TO:\n\n",
         {{kHeading, "INT. HOUSE - DAY"}, {kAction, "Mary waits."}, {kCharacter, "JOHN (cont'd)"},
          {kDialogue, "I'm back."}, {kCharacter, "MARY"}, {kParenthetical, "(smiling)"}, {kDialogue, "Good."},
          {kTransition, "CUT TO:"}}},
        {"a line after a known cue is dialogue even in capitals",
         "INT. HOUSE - DAY\n\nJOHN\n(quietly)\nHello there.\n\nMARY\n(loud)\nWhat?\n\nJOHN\nI SAID HELLO.\n\nTHE END\n\nFADE OUT.\n",
         {{kHeading, "INT. HOUSE - DAY"}, {kCharacter, "JOHN"}, {kParenthetical, "(quietly)"},
          {kDialogue, "Hello there."}, {kCharacter, "MARY"}, {kParenthetical, "(loud)"}, {kDialogue, "What?"},
          {kCharacter, "JOHN"}, {kDialogue, "I SAID HELLO."}, {kAction, "THE END"}, {kTransition, "FADE OUT."}}},
        {"control bytes of a damaged file are left out, so the script is what its saved file holds",
         "INT. \x1BHOUSE - DAY\n\nJohn\x7F walks\x01 in.\n\n\x1B\n",
         {{kHeading, "INT. HOUSE - DAY"}, {kAction, "John walks in."}}},
        {"an empty file is one empty heading", "", {{kHeading, ""}}},
        {"a byte-order mark and Windows line ends leave nothing behind",
         "\xEF\xBB\xBFINT. CAF\xC3\x89 - DAY\r\n\r\nJohn sits.\r\n",
         {{kHeading, "INT. CAF\x83 - DAY"}, {kAction, "John sits."}}},
    };
    for (const TextCase& test : cases) {
        NewScript();
        ImportText(test.text);
        EXPECT_EQ(Imported(), test.expected) << test.name;
    }
}

TEST_F(OBTextImportTest, AHeadingTakesTheNumberItWasGivenAndAnOrdinalClearsIt)
{
    ImportText("12 INT. HOUSE - DAY 12\n\nJohn walks in.\n\n1ST FLOOR\n\nHe climbs.\n\n14A EXT. ROOF - NIGHT\n\nWind.\n");
    const Paragraphs paragraphs = Imported();
    // The lines below index up to paragraph 4, so a wrong count has to end the test here.
    ASSERT_EQ(paragraphs.size(), 6u);
    EXPECT_EQ(SceneNumberAt(0), "12");
    // The two paragraphs before the heading and their two returns: 19 + 14 + 2 = 35.
    const auto second = static_cast<std::int32_t>(paragraphs[0].second.size() + paragraphs[1].second.size() + 2);
    EXPECT_EQ(paragraphs[2], ExportParagraph(kHeading, "FLOOR"));
    EXPECT_EQ(SceneNumberAt(second), "");
    EXPECT_EQ(paragraphs[4], ExportParagraph(kHeading, "EXT. ROOF - NIGHT"));
    // "Wind." and the return before it take six characters, so this offset is the end of the last
    // heading, which still belongs to that heading's paragraph.
    EXPECT_EQ(SceneNumberAt(Text().TextLength() - 6), "14A");
}

TEST_F(OBTextImportTest, WrappedLinesJoinTheirParagraphAndBlankLinesSplitAction)
{
    // Lines of one paragraph that were only wrapped come back as one; a blank line ends an action paragraph when
    // few of the text's lines are blank.
    ImportText("INT. HOUSE - DAY\nJohn walks in and\nlooks around.\n\nHe sits down.\n\nMARY\nYou are late,\nJohn.\n\nJOHN\nSorry.\nFADE OUT.\nTHE END\n");
    // Three of the fourteen lines are blank, few enough for a blank line to end the action
    // paragraph. THE END follows a transition and becomes a heading; in the table above it stands
    // before FADE OUT. and becomes action.
    EXPECT_EQ(Imported(), (Paragraphs{{kHeading, "INT. HOUSE - DAY"},
                                        {kAction, "John walks in and looks around."},
                                        {kAction, "He sits down."},
                                        {kCharacter, "MARY"},
                                        {kDialogue, "You are late, John."},
                                        {kCharacter, "JOHN"},
                                        {kDialogue, "Sorry."},
                                        {kTransition, "FADE OUT."},
                                        {kHeading, "THE END"}}));
}

TEST_F(OBTextImportTest, WhenMostLinesAreBlankOneBlankLineOnlyWrapsAction)
{
    // Here six of the twelve lines are blank, so a single blank line counts as spacing and "John
    // walks in" is joined with what follows. It takes the two blank lines after "around." to begin
    // a new action paragraph.
    ImportText("INT. HOUSE - DAY\n\nJohn walks in\n\nand looks around.\n\n\nHe sits down.\n\nFADE OUT.\n\nTHE END\n");
    EXPECT_EQ(Imported(), (Paragraphs{{kHeading, "INT. HOUSE - DAY"},
                                        {kAction, "John walks in and looks around."},
                                        {kAction, "He sits down."},
                                        {kTransition, "FADE OUT."},
                                        {kHeading, "THE END"}}));
}

TEST_F(OBTextImportTest, LinesWiderThanNinetyColumnsEachMakeAParagraph)
{
    // One column over the limit. A single line this wide changes the reading of the whole text:
    // "John walks in and" is short and was joined with the next line in the wrapping test, yet
    // here it stays a paragraph of its own.
    const std::string wide(91, 'x');
    ImportText("INT. HOUSE - DAY\nJohn walks in and\nlooks around. " + wide + "\n");
    EXPECT_EQ(Imported(), (Paragraphs{{kHeading, "INT. HOUSE - DAY"},
                                        {kAction, "John walks in and"},
                                        {kAction, "looks around. " + wide}}));
}

TEST_F(OBTextImportTest, AccentsArriveInMacOSRomanFromEitherCharacterSet)
{
    // The first text is UTF-8. In the second, E9 is followed by a space, which is not valid UTF-8,
    // so the byte has to be read as a character of a single-byte set. Both must end up as 8E.
    for (const std::string text : {"Caf\xC3\xA9 noir.", "Caf\xE9 noir."}) {
        NewScript();
        ImportText("INT. HOUSE - DAY\n\n" + text + "\n");
        EXPECT_EQ(Imported().back(), ExportParagraph(kAction, "Caf\x8E noir.")) << text;
    }
}

TEST_F(OBTextImportTest, TheCleanerKeepsOneBreakForACarriageReturnAndLineFeedSplitAcrossChunks)
{
    OBRTText rich(nullptr, nullptr);
    // With 1023 letters in front, the carriage return is byte 1024 and the line feed is byte 1025,
    // so a chunk of 1024 bytes ends between them. Handled separately they would give two returns
    // where one is expected. The two line feeds further on are separate breaks and stay two.
    std::string text(1023, 'a');
    text += "\r\nb\n\nc\x01\x7F" "d\te";
    OBImportSource source(text, OBImportSource::Encoding::kTextFile);
    OBTextCleaner(rich, source.Stream(), "notes.txt").RunQuietly();
    EXPECT_EQ(rich.GetText(OBRangeSpec(0, rich.TextLength()), false, true),
              std::string(1023, 'a') + "\rb\r\rcd\te");
}

TEST_F(OBTextImportTest, ACancelledImportKeepsWhatCameBefore)
{
    std::string text = "INT. HOUSE - DAY\n\n";
    for (int speech = 0; speech < 50; ++speech)
        text += "JOHN\nHello.\n\n";
    OBImportSource source(text, OBImportSource::Encoding::kTextFile);
    // Past the survey and the statistics, a line a step.
    CancellingExport<OBTextImportObject> import(230, Text(), source.Stream(), "long.txt");
    EXPECT_EQ(import.Run(), 2);
    const Paragraphs paragraphs = Imported();
    // Run to its end, this text would give 101 paragraphs, a heading and fifty cues with their
    // dialogue. The bounds show that the import stopped partway and kept its work, without fixing
    // the exact line at which it stopped.
    ASSERT_GT(paragraphs.size(), 10u);
    EXPECT_LT(paragraphs.size(), 90u);
    EXPECT_EQ(paragraphs.front(), ExportParagraph(kHeading, "INT. HOUSE - DAY"));
    EXPECT_EQ(paragraphs[1], ExportParagraph(kCharacter, "JOHN"));
}

} // namespace
