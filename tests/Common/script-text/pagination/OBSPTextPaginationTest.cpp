// A script's page breaks: each rule on a small fixture, seen as the line each page starts with. Every paragraph is
// made of whole lines of twenty characters, so line n starts at offset 20 (n - 1).
#include "tests/Common/SPPaginationFixture.h"

#include "Common/script-text/pagination/OBBreakWindow.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/pagination/OBSPTextBreakRules.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {


using Lines = std::vector<std::int32_t>;
using Labels = std::vector<std::string>;

class OBSPTextPaginationTest : public SPPaginationFixture {
protected:
    // Paragraphs of whole lines: a type and a line count each.
    void Lay(const std::vector<std::pair<std::int32_t, std::int32_t>>& paragraphs, bool split = false)
    {
        Text().SetSplitsAtSentences(split);
        std::vector<Paragraph> built;
        for (const auto& [type, lines] : paragraphs)
            built.emplace_back(type, Words(lines));
        SetParagraphs(built);
    }
    // The line each page after the first starts with.
    Lines PageStarts()
    {
        Lines starts;
        const std::int32_t pages = Text().PageCount(true);
        for (std::int32_t page = 1; page < pages; ++page)
            starts.push_back(Text().GetPageRange(page).mStart / 20 + 1);
        return starts;
    }
    std::string Characters() { return Text().GetText(OBRangeSpec(0, Text().TextLength()), false, false); }
};

struct RuleCase {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> paragraphs;
    Lines starts;
};

class OBSPTextRuleTest : public OBSPTextPaginationTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(OBSPTextRuleTest, MovesThePageBreakAsTheRuleSays)
{
    Lay(GetParam().paragraphs);
    const std::string before = Characters();
    EXPECT_EQ(PageStarts(), GetParam().starts);
    EXPECT_EQ(Characters(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OBSPTextRuleTest,
    testing::Values(
        RuleCase{"EngineBreakWithoutARule", {{kAction, 9}, {OBElement::kGeneral, 3}}, {11}},
        RuleCase{"HeadingEndingAPageMovesOn", {{kAction, 9}, {OBElement::kSceneHeading, 1}, {kAction, 3}}, {10}},
        RuleCase{"HeadingBeforeAHeadingStays", {{kAction, 9}, {OBElement::kSceneHeading, 1}, {OBElement::kSceneHeading, 1}, {kAction, 3}}, {11}},
        RuleCase{"ActionLineLeftAtTheBottomMovesWhole", {{kAction, 9}, {kAction, 3}}, {10}},
        RuleCase{"ActionLineLeftAtTheBottomTakesItsHeading", {{kAction, 8}, {OBElement::kSceneHeading, 1}, {kAction, 3}}, {9}},
        RuleCase{"TwoLineActionCarryingALineMovesWhole", {{kAction, 9}, {kAction, 2}, {kAction, 1}}, {10}},
        RuleCase{"ThreeLineActionCarryingALineMovesWhole", {{kAction, 8}, {kAction, 3}, {kAction, 1}}, {9}},
        RuleCase{"ThreeLineActionTakesItsHeading", {{kAction, 7}, {OBElement::kSceneHeading, 1}, {kAction, 3}, {kAction, 1}}, {8}},
        RuleCase{"LongerActionCarriesOneMoreLine", {{kAction, 6}, {kAction, 5}, {kAction, 1}}, {10}},
        RuleCase{"CueEndingAPageMovesWithItsSpeech", {{kAction, 9}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 2}}, {10}},
        RuleCase{"CueMovesWithItsHeading", {{kAction, 8}, {OBElement::kSceneHeading, 1}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 2}}, {9}},
        RuleCase{"CueBeforeANewParagraphOfNoSpeechStays", {{kAction, 9}, {OBElement::kCharacter, 1}, {kAction, 2}}, {11}},
        RuleCase{"SpeechLineCarriedTakesACueAmongTheLastThree",
                 {{kAction, 7}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 3}, {kAction, 1}}, {8}},
        RuleCase{"SpeechLineCarriedTakesTheCueAndHeading",
                 {{kAction, 6}, {OBElement::kSceneHeading, 1}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 3}, {kAction, 1}}, {7}},
        RuleCase{"SpeechLineCarriedOtherwiseBreaksALineEarlier",
                 {{kAction, 5}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 5}, {kAction, 1}}, {10}},
        RuleCase{"ParentheticalCountsAsSpeech", {{kAction, 7}, {OBElement::kCharacter, 1}, {OBElement::kParenthetical, 3}, {kAction, 1}}, {8}},
        RuleCase{"CueWithOneSpeechLineAtTheBottomMovesWithIt",
                 {{kAction, 8}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 3}, {kAction, 1}}, {9}},
        RuleCase{"TransitionTakesAShortAction", {{kAction, 7}, {kAction, 3}, {OBElement::kTransition, 1}}, {8}},
        RuleCase{"TransitionTakesAShortActionAndItsHeading",
                 {{kAction, 6}, {OBElement::kSceneHeading, 1}, {kAction, 3}, {OBElement::kTransition, 1}}, {7}},
        RuleCase{"TransitionTakesTheLastTwoLinesOfALongAction", {{kAction, 5}, {kAction, 5}, {OBElement::kTransition, 1}}, {9}},
        RuleCase{"TransitionTakesAShortSpeechAndItsCue",
                 {{kAction, 7}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 2}, {OBElement::kTransition, 1}}, {8}},
        RuleCase{"TransitionTakesTheLastTwoLinesOfALongSpeech",
                 {{kAction, 3}, {OBElement::kCharacter, 1}, {OBElement::kDialogue, 6}, {OBElement::kTransition, 1}}, {9}},
        RuleCase{"TransitionTakesAnyOtherLastLine", {{kAction, 9}, {OBElement::kGeneral, 1}, {OBElement::kTransition, 1}}, {10}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// One block of one action paragraph, its second page starting on line 11: a page starts near the block's end while
// that line is one of the last five, each read against the line before it.
TEST_F(OBSPTextPaginationTest, APageStartsNearABlocksEndOnlyAmongItsLastFiveLines)
{
    for (const auto& [lines, near] : {std::pair{15, true}, std::pair{16, false}}) {
        Text().DeleteText(OBRangeSpec(0, Text().TextLength()));
        Lay({{kAction, lines}});
        ASSERT_EQ(PageStarts(), Lines{11});
        const txeMemoryUse<txeDocument> document(Text().EngineDocument());
        ASSERT_EQ(txeGetRecordCount(document->blocks), 1);
        const txeMemoryUse<txeTextBlock> blocks(document->blocks);
        EXPECT_EQ(OBBreakWindow::PageStartsNear(document.get(), blocks.get(), OBBreakWindow::End::Last), near)
            << lines << " lines";
        EXPECT_FALSE(OBBreakWindow::PageStartsNear(document.get(), blocks.get(), OBBreakWindow::End::First));
    }
}

} // namespace

namespace {

struct SentenceCase {
    const char* text;
    std::int32_t offset;
    bool ends;
};

TEST(OBSPTextSentenceEndTest, EndsAtMarksBeforeWhiteSpaceButNotAfterStandaloneAbbreviations)
{
    const SentenceCase cases[] = {
        {"Go. Now", 2, true},        {"Go? Now", 2, true},          {"Go! Now", 2, true},
        {"Go; now", 2, true},        {"Go, now", 2, false},         {"Go.Now", 2, false},
        {"Go.  \r x", 5, true},      {"Hi Mr. Smith", 5, false},    {"Hi mrs. Smith", 6, false},
        {"Hi MS. Smith", 5, false},  {"Hi Dr. No", 5, false},       {"Main St. x", 7, false},
        {"Park Ave. x", 8, false},   {"Sunset Blvd. x", 11, false}, {"Mr. Smith", 2, false},
        {"Humor. Next", 5, true},    {"Adr. Next", 3, true},        {"I. x", 1, true},
        {"Summers. x", 7, true},     {"Ave x", 3, false},
    };
    for (const SentenceCase& sentence : cases)
        EXPECT_EQ(OBSPTextIsSentenceEnd(sentence.text, sentence.offset), sentence.ends) << sentence.text;
}

// A cue on line 6 and a speech on lines 7 to 12 that crosses the page break after line 10.
class OBSPTextSplitTest : public OBSPTextPaginationTest {
protected:
    // With "abc." as the word at each index of the speech (four words a line).
    void LaySpeech(const std::vector<std::int32_t>& sentenceEnds, bool split)
    {
        Text().SetSplitsAtSentences(split);
        mStarts = SetParagraphs({{kAction, Words(5)},
                                 {OBElement::kCharacter, Words(1)},
                                 {OBElement::kDialogue, Words(6, sentenceEnds)},
                                 {kAction, Words(1)}});
    }
    std::int32_t WordOfSpeech(std::int32_t word) const { return mStarts[2] + 5 * word; }
    void ReplaceWord(std::int32_t word, const std::string& with)
    {
        Text().InsertText(with, OBRangeSpec(WordOfSpeech(word), WordOfSpeech(word) + 4), false, false);
        Text().PageCount(true);
    }

    std::vector<std::int32_t> mStarts;
};

TEST_F(OBSPTextSplitTest, ASpeechSplitsAfterTheLastSentenceEndOnThePage)
{
    LaySpeech({5, 9}, true);
    EXPECT_EQ(PageAt(WordOfSpeech(9)), 0);
    EXPECT_EQ(PageAt(WordOfSpeech(10)), 1);
    EXPECT_EQ(Text().GetPageRange(1).mStart, WordOfSpeech(10));
}

TEST_F(OBSPTextSplitTest, WithoutTheOptionASpeechBreaksAtTheLine)
{
    LaySpeech({5, 9}, false);
    EXPECT_EQ(PageStarts(), (Lines{11}));
}

TEST_F(OBSPTextSplitTest, ChangingTheOptionPaginatesAgain)
{
    LaySpeech({5, 9}, true);
    Text().SetSplitsAtSentences(false);
    EXPECT_EQ(PageStarts(), (Lines{11}));
    Text().SetSplitsAtSentences(true);
    EXPECT_EQ(Text().GetPageRange(1).mStart, WordOfSpeech(10));
}

TEST_F(OBSPTextSplitTest, AnAbbreviationEndsNoSentenceSoTheEarlierEndIsTaken)
{
    LaySpeech({5, 9}, true);
    ReplaceWord(9, "Mr. ");
    EXPECT_EQ(Text().GetPageRange(1).mStart, WordOfSpeech(6));
}

TEST_F(OBSPTextSplitTest, TheSameLettersEndingALongerWordEndASentence)
{
    LaySpeech({5}, true);
    ReplaceWord(9, "Adr.");
    EXPECT_EQ(Text().GetPageRange(1).mStart, WordOfSpeech(10));
}

TEST_F(OBSPTextSplitTest, WithoutASentenceEndTheSpeechMovesWholeWithItsCue)
{
    LaySpeech({}, true);
    EXPECT_EQ(PageStarts(), (Lines{6}));
}

TEST_F(OBSPTextSplitTest, AnEditThatVoidsTheSplitRemovesIt)
{
    LaySpeech({9}, true);
    ASSERT_EQ(Text().GetPageRange(1).mStart, WordOfSpeech(10));
    ReplaceWord(9, "abcd");
    EXPECT_EQ(PageStarts(), (Lines{6}));
    EXPECT_EQ(Text().GetText(OBRangeSpec(WordOfSpeech(9), WordOfSpeech(10)), false, false), "abcd ");
}

// Asked down a long paragraph page after page, then into the next paragraph, back into an earlier one and at a
// return, the window gives each position's paragraph start as the text reads.
TEST_F(OBSPTextPaginationTest, TheWindowKeepsAParagraphsStartAcrossTheQuestionsOfAPass)
{
    Lay({{kAction, 3}, {kAction, 40}, {kAction, 2}});
    const std::string characters = Characters();
    const auto length = static_cast<std::int32_t>(characters.size());
    const auto firstReturn = static_cast<std::int32_t>(characters.find('\r'));
    std::vector<std::int32_t> positions{0, 10};
    for (std::int32_t position = firstReturn + 5; position < length; position += 37)
        positions.push_back(position);
    positions.insert(positions.end(), {20, firstReturn, firstReturn + 1, length - 1, length});
    OBBreakWindow window;
    window.Init(Text());
    const txeMemoryUse<txeDocument> document(Text().EngineDocument());
    for (const std::int32_t position : positions) {
        const std::size_t before = position > 0 ? characters.rfind('\r', static_cast<std::size_t>(position - 1))
                                                : std::string::npos;
        const auto start = before == std::string::npos ? 0 : static_cast<std::int32_t>(before) + 1;
        EXPECT_EQ(window.ParagraphStartAt(document.get(), position), start) << position;
    }
}

TEST_F(OBSPTextPaginationTest, AnActionStartingTheTextIsNeverMovedWhole)
{
    Lay({{kAction, 25}}, true);
    EXPECT_EQ(PageStarts(), (Lines{11, 21}));
}

TEST_F(OBSPTextPaginationTest, AnActionWithoutASentenceEndMovesWholeWhenSplitting)
{
    Lay({{kAction, 5}, {kAction, 8}}, true);
    EXPECT_EQ(PageStarts(), (Lines{6}));
}

TEST_F(OBSPTextPaginationTest, ALongerActionBreaksAtItsLastSentenceEndWhenSplitting)
{
    Text().SetSplitsAtSentences(true);
    const auto starts = SetParagraphs({{kAction, Words(6)}, {kAction, Words(5, {8})}, {kAction, Words(1)}});
    EXPECT_EQ(Text().GetPageRange(1).mStart, starts[1] + 5 * 9);
}

TEST_F(OBSPTextPaginationTest, APageStartingWithANewPageParagraphIsLeftAlone)
{
    Lay({{kAction, 9}, {OBElement::kSceneHeading, 1}, {kAction, 3}});
    OBParagraphDesc newPage;
    newPage.SetNewPage(true);
    Text().SetParagraphDesc(newPage, OBRangeSpec(200, 200));
    EXPECT_EQ(PageStarts(), (Lines{11}));
}

} // namespace

namespace {

class OBSPTextLockedPagesTest : public OBSPTextPaginationTest {
protected:
    OBLockedPageMgr& Locked() { return Text().Data().Data().mLockedPageMgr; }
    Labels LabelsOfPages()
    {
        Labels labels;
        const std::int32_t pages = Text().PageCount(true);
        for (std::int32_t page = 0; page < pages; ++page)
            labels.push_back(Locked().PageLabelAt(Text().GetPageRange(page).mStart, OBLockedPageText::Layout::LayOutFirst));
        return labels;
    }
};

TEST_F(OBSPTextLockedPagesTest, TextAddedToALockedPageOverflowsOntoLetteredPagesAndTheNextLockedPageStaysFirst)
{
    Lay({{kAction, 30}});
    Locked().LockPages();
    EXPECT_EQ(LabelsOfPages(), (Labels{"1", "2", "3"}));

    std::string added;
    for (int word = 0; word < 60; ++word)
        added += "abcd ";
    Text().InsertText(added, OBRangeSpec(220), false, false);
    EXPECT_EQ(PageStarts(), (Lines{11, 21, 31, 36}));
    Locked().LockPages();
    EXPECT_EQ(LabelsOfPages(), (Labels{"1", "2", "2A", "2B", "3"}));

    Locked().Unlock(OBLockedPageMgr::UnlockScope::AddedPages);
    const std::vector<OBPageRun>& runs = Locked().GetRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].GetPageNumber(), "2");
    EXPECT_EQ(runs[2].GetPageNumber(), "3");
}

TEST_F(OBSPTextLockedPagesTest, APageStartingAtALockedPageIsLeftAlone)
{
    const auto starts = SetParagraphs({{OBElement::kGeneral, Words(9)}, {OBElement::kGeneral, Words(1)}, {kAction, Words(3)}});
    Locked().LockPages();
    Text().SetStyleSheetID(Element(OBElement::kSceneHeading).GetParagraphSpec().GetStyleSheetID(), OBRangeSpec(starts[1], starts[2]));
    EXPECT_EQ(PageStarts(), (Lines{11}));
}

TEST_F(OBSPTextLockedPagesTest, ALineEndsAtALockedPageStartWhichBeginsAPage)
{
    Lay({{kAction, 30}});
    Locked().LockPages();
    // The last line of page 1 wraps; its overflow ends at the locked start of page 2, now at 203.
    Text().InsertText("ab ", OBRangeSpec(190), false, false);
    EXPECT_EQ(Text().GetPageRange(1), OBGenericRange<int>(198, 203));
    EXPECT_EQ(Text().GetPageRange(2).mStart, 203);
    EXPECT_EQ(LabelsOfPages(), (Labels{"1", "1A", "2", "3"}));
}

} // namespace

namespace {

// Seeded scripts of every element in random order, each paragraph of one to eight lines with a sentence end here and
// there.
class RandomScript {
public:
    explicit RandomScript(std::uint32_t seed) : mSeed(seed) {}

    std::uint32_t Next(std::uint32_t bound)
    {
        mSeed = mSeed * 1103515245u + 12345u;
        return (mSeed >> 16) % bound;
    }
    std::vector<SPPaginationFixture::Paragraph> Paragraphs(int count, std::uint32_t longest = 8)
    {
        static constexpr std::int32_t kTypes[] = {OBElement::kSceneHeading, kAction, OBElement::kCharacter,
                                                  OBElement::kParenthetical, OBElement::kDialogue,
                                                  OBElement::kTransition, OBElement::kGeneral};
        std::vector<SPPaginationFixture::Paragraph> paragraphs;
        for (int index = 0; index < count; ++index) {
            std::vector<std::int32_t> ends;
            const auto lines = static_cast<std::int32_t>(1 + Next(longest));
            for (std::int32_t word = 0; word < lines * 4 - 1; ++word) {
                if (Next(5) == 0)
                    ends.push_back(word);
            }
            paragraphs.emplace_back(kTypes[Next(7)], SPPaginationFixture::Words(lines, ends));
        }
        return paragraphs;
    }

private:
    std::uint32_t mSeed;
};

// Seeded scripts paginated, then edited: layout always ends, the text is what was typed, and pages start in order.
TEST_F(OBSPTextPaginationTest, RandomScriptsPaginateAndStayAsTyped)
{
    RandomScript script(12345);
    for (int round = 0; round < 6; ++round) {
        Text().SetSplitsAtSentences(round % 2 == 0);
        SetParagraphs(script.Paragraphs(40));
        for (int edit = 0; edit < 6; ++edit) {
            const auto at = static_cast<std::int32_t>(script.Next(static_cast<std::uint32_t>(Text().TextLength())));
            if (edit % 2 == 0)
                Text().InsertText("abc. abcd ", OBRangeSpec(at), false, false);
            else
                Text().DeleteText(OBRangeSpec(at, std::min(at + 7, Text().TextLength())));
            const std::string typed = Characters();
            const std::int32_t pages = Text().PageCount(true);
            EXPECT_EQ(Characters(), typed);
            std::int32_t previous = -1;
            for (std::int32_t page = 0; page < pages; ++page) {
                const OBGenericRange<int> range = Text().GetPageRange(page);
                EXPECT_GT(range.mStart, previous) << "round " << round << " page " << page;
                previous = range.mStart;
            }
        }
        Text().DeleteText(OBRangeSpec(0, Text().TextLength()));
    }
}

class OBSPTextBlockIndependenceTest : public OBSPTextPaginationTest {
protected:
    // Blocks split where a paragraph ends: a split looks for one over a quarter of the block, longer than any
    // paragraph here. A visual line across two blocks is not laid out the same as within one.
    static constexpr std::int32_t kSmallBlock = 400;
    static constexpr std::uint32_t kLongestParagraph = 4;
    static constexpr std::int32_t kOneBlock = 1 << 20;

    std::vector<std::int32_t> PageStartOffsets()
    {
        std::vector<std::int32_t> starts;
        const std::int32_t pages = Text().PageCount(true);
        for (std::int32_t page = 1; page < pages; ++page)
            starts.push_back(Text().GetPageRange(page).mStart);
        return starts;
    }
    // The type of the paragraph holding the offset.
    static std::int32_t TypeAt(const std::vector<Paragraph>& paragraphs, const std::vector<std::int32_t>& starts,
                               std::int32_t offset)
    {
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return paragraphs[static_cast<std::size_t>(after - starts.begin() - 1)].first;
    }
    void Clear() { Text().DeleteText(OBRangeSpec(0, Text().TextLength())); }
    // No cue before its speech ends a page.
    static void ExpectNoCueLeftAtTheFoot(const std::vector<Paragraph>& paragraphs,
                                           const std::vector<std::int32_t>& starts,
                                           const std::vector<std::int32_t>& pageStarts)
    {
        for (const std::int32_t start : pageStarts) {
            const std::int32_t foot = TypeAt(paragraphs, starts, start - 1);
            const std::int32_t top = TypeAt(paragraphs, starts, start);
            const bool speech = top == OBElement::kDialogue || top == OBElement::kParenthetical;
            EXPECT_FALSE(foot == OBElement::kCharacter && speech) << "a cue ends the page before " << start;
        }
    }
};

// Small engine blocks put block starts between cues and speeches, near every page break. Whatever the history —
// the text inserted at once or typed in pieces, laid out again, a page set-up changed and changed back, an edit taken
// back, the text saved and read again — pages start where they do when the whole text stands in one block.
TEST_F(OBSPTextBlockIndependenceTest, PagesStartWhereverTheEngineBlocksFall)
{
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        for (const bool split : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (split ? " splitting" : ""));
            RandomScript script(seed);
            const std::vector<Paragraph> paragraphs = script.Paragraphs(40, kLongestParagraph);
            Text().SetSplitsAtSentences(split);
            OBTxeEngineGlobals()->maximumBlockSize = kOneBlock;
            const std::vector<std::int32_t> starts = SetParagraphs(paragraphs);
            const std::vector<std::int32_t> reference = PageStartOffsets();
            ExpectNoCueLeftAtTheFoot(paragraphs, starts, reference);
            Clear();
            OBTxeEngineGlobals()->maximumBlockSize = kSmallBlock;
            SetParagraphs(paragraphs);
            EXPECT_EQ(PageStartOffsets(), reference) << "inserted at once";
            Clear();
            SetParagraphs(paragraphs, 37 + seed);
            EXPECT_EQ(PageStartOffsets(), reference) << "typed in pieces";
            Text().LayOutAgain();
            EXPECT_EQ(PageStartOffsets(), reference) << "laid out again";
            for (const std::int32_t top : {2 * kMargin, kMargin}) {
                Text().PageData().mTopMargin = top;
                Text().LayOutAgain();
                Text().PageCount(true);
            }
            EXPECT_EQ(PageStartOffsets(), reference) << "page set-up changed and back";
            const auto at = starts[script.Next(static_cast<std::uint32_t>(starts.size()))];
            const std::string typed = "abcd abcd abcd abcd abcd\r";
            Text().InsertText(typed, OBRangeSpec(at), false, false);
            Text().PageCount(true);
            Text().DeleteText(OBRangeSpec(at, at + static_cast<std::int32_t>(typed.size())));
            EXPECT_EQ(PageStartOffsets(), reference) << "a paragraph typed and deleted at " << at;
            SaveAndReadAgain(Text());
            EXPECT_EQ(PageStartOffsets(), reference) << "saved and read again";
            Clear();
        }
    }
}

// A block's pass runs the block before's pass again only when what that pass read of the block changed, builds a
// split line onto its page, and places the lines after a forced break as it reads them, as does the pass of a block
// beside it run again. Pages start as when it
// takes the long way, on small blocks whose starts fall near every page break or on one block of many pages,
// whatever the history.
struct ShortcutCase {
    const char* name;
    // A type each, with a line count and the sentence ends.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> lines;
    bool split;
    enum class Then { Nothing, LockPages, NewPageAtEveryHeading } then;
    enum class Blocks { Small, One } blocks = Blocks::Small;
};

class OBSPTextShortcutTest : public OBSPTextBlockIndependenceTest, public testing::WithParamInterface<ShortcutCase> {
protected:
    // The page starts, each locked page starting one.
    std::vector<std::int32_t> Step()
    {
        std::vector<std::int32_t> pageStarts = PageStartOffsets();
        const std::vector<OBPageRun>& runs = Text().Data().Data().mLockedPageMgr.GetRuns();
        for (std::size_t run = 1; run < runs.size(); ++run) {
            EXPECT_TRUE(!runs[run].IsPlaced() ||
                        std::binary_search(pageStarts.begin(), pageStarts.end(), runs[run].GetPosition()))
                << "locked page " << run << " starts at " << runs[run].GetPosition() << ", off a page's top";
        }
        return pageStarts;
    }
    // The start of the block after the first block whose last page starts within a paragraph, split there; -1 when
    // no block's does.
    std::int32_t BlockAfterALastPageSplit()
    {
        const std::vector<std::int32_t> pageStarts = PageStartOffsets();
        const std::string all = Text().GetText(OBRangeSpec(0, Text().TextLength()), false, false);
        const txeMemoryUse<txeDocument> document(Text().EngineDocument());
        const std::int32_t count = txeGetRecordCount(document->blocks);
        const txeMemoryUse<txeTextBlock> blocks(document->blocks);
        for (std::int32_t index = 0; index + 1 < count; ++index) {
            const auto after = std::lower_bound(pageStarts.begin(), pageStarts.end(), blocks[index].end);
            if (after == pageStarts.begin())
                continue;
            const std::int32_t last = *std::prev(after);
            if (last > blocks[index].start && all[static_cast<std::size_t>(last - 1)] != '\r')
                return blocks[index + 1].start;
        }
        return -1;
    }
    // The start of the visual line of the block that starts at the position, counted from 0; -1 when it has fewer.
    std::int32_t VisualLineOfBlock(std::int32_t blockStart, int index)
    {
        const txeMemoryUse<txeDocument> document(Text().EngineDocument());
        const std::int32_t count = txeGetRecordCount(document->blocks);
        const txeMemoryUse<txeTextBlock> blocks(document->blocks);
        const auto block = std::find_if(blocks.get(), blocks.get() + count,
                                        [&](const txeTextBlock& each) { return each.start == blockStart; });
        if (block == blocks.get() + count)
            return -1;
        const std::int32_t records = txeGetRecordCount(block->lineRecords);
        const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
        for (std::int32_t line = 0; line < records && lines[line].flags != kTxeEndRecordFlags; ++line) {
            if ((lines[line].flags & kTxeLineFirst) && index-- == 0)
                return blockStart + lines[line].start;
        }
        return -1;
    }
    // The starts of the pages after each step of a history, the pattern repeated to fill a few dozen pages.
    std::vector<std::vector<std::int32_t>> History(bool shortcuts)
    {
        const ShortcutCase& param = GetParam();
        Text().Pagination().SetTakesShortcuts(shortcuts);
        Text().SetSplitsAtSentences(param.split);
        OBTxeEngineGlobals()->maximumBlockSize = param.blocks == ShortcutCase::Blocks::One ? kOneBlock : kSmallBlock;
        std::vector<Paragraph> paragraphs;
        for (int copy = 0; copy < 12; ++copy) {
            for (const auto& [type, counts] : param.lines) {
                const std::vector<std::int32_t> ends(counts.begin() + 1, counts.end());
                paragraphs.emplace_back(type, Words(counts.front(), ends));
            }
        }
        std::vector<std::vector<std::int32_t>> steps;
        const std::vector<std::int32_t> starts = SetParagraphs(paragraphs, 37);
        if (param.then == ShortcutCase::Then::LockPages)
            Text().Data().Data().mLockedPageMgr.LockPages();
        for (std::size_t index = 0; param.then == ShortcutCase::Then::NewPageAtEveryHeading && index < starts.size();
             ++index) {
            OBParagraphDesc newPage;
            newPage.SetNewPage(true);
            if (paragraphs[index].first == OBElement::kSceneHeading)
                Text().SetParagraphDesc(newPage, OBRangeSpec(starts[index], starts[index]));
        }
        steps.push_back(Step());
        for (const std::size_t paragraph : {starts.size() / 3, starts.size() / 2, starts.size() - 2}) {
            Text().InsertText("abc. abcd abcd abcd\r", OBRangeSpec(starts[paragraph]), false, false);
            steps.push_back(Step());
        }
        // A character typed into a line, the pass then revisiting the blocks beside the one typed in.
        for (const std::size_t paragraph : {starts.size() / 4, starts.size() * 5 / 6}) {
            Text().InsertText("x", OBRangeSpec(starts[paragraph] + 3), false, false);
            steps.push_back(Step());
        }
        // Keys typed one after another into one paragraph, each revisiting the same block before.
        for (const std::int32_t offset : {3, 4, 5, 6}) {
            Text().InsertText("x", OBRangeSpec(starts[starts.size() * 3 / 4] + offset), false, false);
            steps.push_back(Step());
        }
        // Keys typed into the block after one whose last page starts at a split, each revisiting that block.
        if (const std::int32_t afterSplit = BlockAfterALastPageSplit(); afterSplit >= 0) {
            for (const std::int32_t offset : {3, 4, 5}) {
                Text().InsertText("x", OBRangeSpec(afterSplit + offset), false, false);
                steps.push_back(Step());
            }
            // Then into a line just past the first lines that block's pass reads of this one: they read the same at
            // every key, and that block, run again from its unsplit lines, would be left as it stands.
            if (const std::int32_t past = VisualLineOfBlock(afterSplit, 6); past >= 0) {
                for (std::int32_t key = 1; key <= 5; ++key) {
                    Text().InsertText("x", OBRangeSpec(past + key), false, false);
                    steps.push_back(Step());
                }
            }
        }
        // One typed with nothing drawn, its block laid out only when the pages are next counted.
        const std::uint8_t letter = 'x';
        txeInsertTyped(Text().EngineDocument(), &letter, 1, starts[starts.size() * 2 / 3] + 3, kTxeInputString, 0,
                       kTxeDrawNone);
        steps.push_back(Step());
        Text().LayOutAgain();
        steps.push_back(Step());
        // Typed at the end: letters, which leave the last page's break as it stands, then a sentence that adds a
        // page, then words into the first line of the last page but one, which move its break.
        for (const char* typed : {"x", "y", " abc. abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd"}) {
            Text().InsertText(typed, OBRangeSpec(Text().TextLength()), false, false);
            steps.push_back(Step());
        }
        const std::vector<std::int32_t> pageStarts = steps.back();
        Text().InsertText("abcd abcd ", OBRangeSpec(pageStarts[pageStarts.size() - 2] + 5), false, false);
        steps.push_back(Step());
        Text().Data().Data().mLockedPageMgr.Unlock(OBLockedPageMgr::UnlockScope::All);
        Clear();
        // The empty text keeps its first paragraph's new page, which text typed next would take on.
        OBParagraphDesc noNewPage;
        noNewPage.SetNewPage(false);
        Text().SetParagraphDesc(noNewPage, OBRangeSpec(0, 0));
        Text().Pagination().SetTakesShortcuts(true);
        return steps;
    }
};

TEST_P(OBSPTextShortcutTest, PagesStartAsOnTheLongWay)
{
    EXPECT_EQ(History(true), History(false));
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, OBSPTextShortcutTest,
    testing::Values(
        ShortcutCase{"SpeechSplitAtASentence",
                    {{kAction, {5}}, {OBElement::kCharacter, {1}}, {OBElement::kDialogue, {6, 5, 9}}},
                    true, ShortcutCase::Then::Nothing},
        ShortcutCase{"LongSpeechSplitOnTheLastPage",
                    {{kAction, {3}}, {OBElement::kCharacter, {1}}, {OBElement::kDialogue, {14, 7, 21, 35, 49}}}, true,
                    ShortcutCase::Then::Nothing},
        ShortcutCase{"SpeechOverAPageWithMoreAndContinued",
                    {{kAction, {3}}, {OBElement::kCharacter, {1}}, {OBElement::kDialogue, {9}}}, false,
                    ShortcutCase::Then::Nothing},
        ShortcutCase{"HeadingKeptWithWhatFollows",
                    {{kAction, {9}}, {OBElement::kSceneHeading, {1}}, {kAction, {3, 6}}}, true,
                    ShortcutCase::Then::Nothing},
        ShortcutCase{"Parenthetical",
                    {{kAction, {7}}, {OBElement::kCharacter, {1}}, {OBElement::kParenthetical, {3}},
                     {OBElement::kDialogue, {2}}},
                    true, ShortcutCase::Then::Nothing},
        ShortcutCase{"TransitionAtAPageTop", {{kAction, {10}}, {OBElement::kTransition, {1}}, {kAction, {4, 2}}}, true,
                    ShortcutCase::Then::Nothing},
        ShortcutCase{"LockedPages", {{kAction, {6, 3}}, {OBElement::kCharacter, {1}}, {OBElement::kDialogue, {4, 7}}},
                    true, ShortcutCase::Then::LockPages},
        ShortcutCase{"ForcedPageBreaks",
                    {{OBElement::kSceneHeading, {1}}, {kAction, {8, 4}}, {OBElement::kCharacter, {1}},
                     {OBElement::kDialogue, {5}}},
                    true, ShortcutCase::Then::NewPageAtEveryHeading},
        ShortcutCase{"ManyBreaksMovedInOneBlock",
                    {{OBElement::kSceneHeading, {1}}, {kAction, {5}}, {OBElement::kCharacter, {1}},
                     {OBElement::kDialogue, {6}}, {kAction, {3}}, {OBElement::kTransition, {1}}},
                    false, ShortcutCase::Then::Nothing, ShortcutCase::Blocks::One},
        ShortcutCase{"ManySplitsInOneBlock",
                    {{kAction, {4, 2}}, {OBElement::kCharacter, {1}}, {OBElement::kDialogue, {7, 3, 5}},
                     {OBElement::kCharacter, {1}}, {OBElement::kParenthetical, {2}}, {OBElement::kDialogue, {4}}},
                    true, ShortcutCase::Then::Nothing, ShortcutCase::Blocks::One},
        ShortcutCase{"OneBlockWithForcedPageBreaks",
                    {{OBElement::kSceneHeading, {1}}, {kAction, {8, 4}}, {OBElement::kCharacter, {1}},
                     {OBElement::kDialogue, {5}}},
                    true, ShortcutCase::Then::NewPageAtEveryHeading, ShortcutCase::Blocks::One}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// A paragraph longer than a block keeps its lines whole in one block, so its page breaks fall as in one block; only
// a paragraph over four blocks long is split, since a block must stay bounded.
TEST_F(OBSPTextBlockIndependenceTest, BlocksSplitWhereParagraphsEndUnlessOneOutgrowsFourBlocks)
{
    const std::vector<Paragraph> paragraphs{{OBElement::kCharacter, Words(1)},  {OBElement::kDialogue, Words(60)},
                                            {kAction, Words(2)},                {kAction, Words(35)},
                                            {kAction, Words(2)},                {kAction, Words(100)},
                                            {kAction, Words(2)}};
    OBTxeEngineGlobals()->maximumBlockSize = kOneBlock;
    const std::vector<std::int32_t> starts = SetParagraphs(paragraphs);
    const std::vector<std::int32_t> reference = PageStartOffsets();
    Clear();
    OBTxeEngineGlobals()->maximumBlockSize = kSmallBlock;
    SetParagraphs(paragraphs, 53);
    std::vector<std::int32_t> blockStarts;
    {
        const txeMemoryUse<txeDocument> document(Text().EngineDocument());
        const txeMemoryUse<txeTextBlock> blocks(document->blocks);
        for (std::int32_t index = 1; index < txeGetRecordCount(document->blocks); ++index)
            blockStarts.push_back(blocks[index].start);
    }
    const std::int32_t longStart = starts[5];
    const std::int32_t longEnd = starts[6];
    bool longSplit = false;
    for (const std::int32_t start : blockStarts) {
        const bool inLong = start > longStart && start < longEnd;
        longSplit = longSplit || inLong;
        EXPECT_TRUE(inLong || std::find(starts.begin(), starts.end(), start) != starts.end())
            << "a block starts inside a paragraph at " << start;
    }
    EXPECT_TRUE(longSplit);
    std::vector<std::int32_t> beforeLong;
    std::copy_if(reference.begin(), reference.end(), std::back_inserter(beforeLong),
                 [&](std::int32_t start) { return start < longStart; });
    const std::vector<std::int32_t> pageStarts = PageStartOffsets();
    EXPECT_EQ(std::vector<std::int32_t>(pageStarts.begin(),
                                        pageStarts.begin() + static_cast<std::ptrdiff_t>(beforeLong.size())),
              beforeLong);
}

} // namespace
