/*
 * Formats set over parts of a text are read back here and compared with what each character should
 * carry: styles, indents and fonts. A test inserts a short text, sets formats through a range with
 * an exclusive end, or through a null range that stands for the selection or caret, and then
 * compares maps with one entry per character. In the masks -1 marks a field that is selected or
 * uniform, and 0 one that is left out or mixed. The parameterised suite at the end covers the
 * empty last paragraph, whose format shows in such a map only once something is typed there.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class txeRangeFormatTest : public txeFormatFixture {};

TEST_F(txeRangeFormatTest, GettingTwoCharactersOfDifferentWeightClearsOnlyTheWeightInTheMask)
{
    Insert("ab");
    Bold(0, 1);
    const txeOffsetPair both{0, 2};
    txeStyleRecord values;
    txeStyleRecord mask;
    // The range holds one bold and one plain character. The value reported is that of the first,
    // 1, and only the zero in the mask tells the caller that it does not hold for the whole range.
    EXPECT_EQ(txeGetStyleInfo(mHandle, &both, txeInfoMask::SameThroughout, &values, &mask), 0);
    EXPECT_EQ(values.styleValues[kTestBold], 1);
    EXPECT_EQ(mask.styleValues[kTestBold], 0);
    EXPECT_EQ(mask.pointSize, -1);
    EXPECT_EQ(mask.fontIndex, -1);

    // Equal mode selects the fields that match the values given.
    txeStyleRecord plain = StyleOf(1);
    // One matching character is enough in this mode: the bold character at 0 differs from the
    // values given, the plain one at 1 agrees, and the field stays selected.
    txeGetStyleInfo(mHandle, &both, txeInfoMask::EqualToValues, &plain, &mask);
    EXPECT_EQ(mask.styleValues[kTestBold], -1) << "the plain character matches";
    EXPECT_EQ(mask.pointSize, -1);
}

TEST_F(txeRangeFormatTest, BoldOverRunsAndBlocksReadsBackPerCharacter)
{
    // The small limit forces the 18 characters into several blocks, so the ranges below cross
    // block boundaries. The assertion after the insertion makes sure that the split really took
    // place.
    mGlobals.maximumBlockSize = 6;
    Insert("abcdefghij\rklmnopq");
    ASSERT_GT(txeGetRecordCount(mDocument->blocks), 2);
    Bold(1, 3);
    Bold(8, 14);  // crosses the paragraph end and a block boundary, and joins nothing
    EXPECT_EQ(BoldMap(), ".BB.....BBBBBB....");
    Bold(2, 9);
    EXPECT_EQ(BoldMap(), ".BBBBBBBBBBBBB....");
    // Neighbouring bold runs merged into one.
    EXPECT_EQ(Runs(mDocument->styleRuns).size(), 4u);
}

TEST_F(txeRangeFormatTest, DeletingARunKeepsTheStyleOfTheTextAfterIt)
{
    struct Case {
        std::int32_t start;
        std::int32_t end;
        const char* left;
    };
    // The starting map is "BB..B.". Taking out 0 to 2 leaves "..B.", taking out 2 to 4 brings the
    // bold stretches together as "BBB.", and taking out 0 to 1 shortens the first run without
    // emptying it.
    const Case cases[] = {{0, 2, "..B."}, {2, 4, "BBB."}, {0, 1, "B..B."}};
    for (const Case& c : cases) {
        Select(0, mDocument->textSize);
        txeDeleteRange(mHandle, nullptr, kTxeDrawNone);
        Insert("BBccBd");
        const txeOffsetPair whole{0, 6};
        // Bold is cleared over the whole text first, so that the pattern does not depend on a
        // style which the inserted text may have taken over from the case before.
        SetStyleValue(&whole, kTestBold, 0);
        Bold(0, 2);
        Bold(4, 5);
        const txeOffsetPair range{c.start, c.end};
        txeDeleteRange(mHandle, &range, kTxeDrawNone);
        EXPECT_EQ(BoldMap(), c.left) << c.start << "-" << c.end;
    }
}

TEST_F(txeRangeFormatTest, ACaretSetsTheStyleOfWhatIsTypedNext)
{
    Insert("ab");
    txeSetCaretOffset(mHandle, 1);
    // With a caret there is no character to change, so the map stays plain. The style waits for
    // the next typing, and only the X at offset 1 becomes bold.
    SetStyleValue(nullptr, kTestBold, 1);
    EXPECT_EQ(BoldMap(), "..");
    Type("X");
    EXPECT_EQ(BoldMap(), ".B.");
}

TEST_F(txeRangeFormatTest, TypingAfterARangeSetTakesTheNewStyleUnlessOneIsPending)
{
    // The range covers the character before the caret: typing follows the text.
    Insert("ab");
    Bold(0, 2);
    Type("X");
    EXPECT_EQ(BoldMap(), "BBB");

    // A style set at the caret stays pending through a set elsewhere.
    txeSetCaretOffset(mHandle, 1);
    SetStyleValue(nullptr, kTestBold, 0);
    const txeOffsetPair whole{0, 3};
    // This set changes the value next to bold, not bold itself, so the three letters stay bold.
    // The plain Y at offset 1 then shows that the pending style outlived the call.
    SetStyleValue(&whole, kTestBold + 1, 1);
    Type("Y");
    EXPECT_EQ(BoldMap(), "B.BB");
}

TEST_F(txeRangeFormatTest, AnEmptyTextTakesTheStyleAtOnce)
{
    SetStyleValue(nullptr, kTestBold, 1);
    const std::vector<txeRun> runs = Runs(mDocument->styleRuns);
    EXPECT_EQ(Style(runs[0].runIndex).styleValues[kTestBold], 1);
    // The single use is that of the run. The insertion style names the same record without adding
    // to its count.
    EXPECT_EQ(Style(runs[0].runIndex).useCount, 1);
    EXPECT_EQ(runs[0].runIndex, mDocument->insertionStyle);
}

TEST_F(txeRangeFormatTest, AWordSelectionKeepsItsTrailingBlankPlain)
{
    Insert("one two");
    txeSelectOffsets(mHandle, 0, 4, kTxeClickCharacters, txeDraw::No);
    // The selection was made by characters, so the flag is put on its second point by hand. With
    // it the set stops at 3 and leaves out the blank, although the selection ends at 4. Once
    // kTxeKeepAsIs is set, the blank is formatted too.
    txeMemoryUse<txeSelectionPoint>(mDocument->selectionPoints)[1].flags |= 0x10;
    SetStyleValue(nullptr, kTestBold, 1);
    EXPECT_EQ(BoldMap(), "BBB....");
    mDocument->attributes2 |= kTxeKeepAsIs;
    SetStyleValue(nullptr, kTestBold, 1);
    EXPECT_EQ(BoldMap(), "BBBB...");
}

TEST_F(txeRangeFormatTest, RangeListsAreOrderedDisjointAndWidenedToParagraphs)
{
    Insert("aaa\rbbb\rccc");
    // The first selection is given backwards, 9 to 5, and the second overlaps it between 5 and 6.
    // The list turns the first round, sorts by start and gives the shared character to the earlier
    // range: 1 to 6, then 6 to 9.
    txeSelectOffsets(mHandle, 9, 5, kTxeClickCharacters, txeDraw::No);
    txeSelectOffsets(mHandle, 1, 6, kTxeClickAddRange, txeDraw::No);
    EXPECT_EQ(txeRangeList(mDocument, nullptr, txeRangeWidening::AsGiven, txeRangeTrim::Keep),
              (std::vector<txeOffsetPair>{{1, 6}, {6, 9}}));
    // The paragraphs are 0 to 4, 4 to 8 and 8 to 11. Both ranges touch the middle one, which still
    // appears once, in the first range.
    EXPECT_EQ(txeRangeList(mDocument, nullptr, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep),
              (std::vector<txeOffsetPair>{{0, 8}, {8, 11}}));
    txeSetCaretOffset(mHandle, 5);
    EXPECT_TRUE(txeRangeList(mDocument, nullptr, txeRangeWidening::AsGiven, txeRangeTrim::Keep).empty());
    EXPECT_EQ(txeRangeList(mDocument, nullptr, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep),
              (std::vector<txeOffsetPair>{{4, 8}}));
    const txeOffsetPair empty{2, 2};
    EXPECT_TRUE(txeRangeList(mDocument, &empty, txeRangeWidening::AsGiven, txeRangeTrim::Keep).empty());
    // This form returns the ranges as records in a memory block that the caller has to dispose of.
    // The caret at 5 gives the one record.
    const txeMemory list = txeBuildRangeList(mHandle, nullptr, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep);
    ASSERT_NE(list, kTxeNoMemory);
    EXPECT_EQ(txeGetRecordCount(list), 1);
    txeDisposeMemory(list);
}

TEST_F(txeRangeFormatTest, AGivenRangeWidensToEveryParagraphItTouches)
{
    Insert("aaa\rbbb\rccc");
    // Ends are exclusive: 4 to 8 does not touch the paragraph that starts at 8, while 3 to 5
    // touches two. An empty range widens to the paragraph it stands in, and at the text's end, 11,
    // that is the last one.
    const struct {
        txeOffsetPair given;
        txeOffsetPair widened;
    } cases[] = {
        {{4, 8}, {4, 8}},   {{5, 7}, {4, 8}},  {{3, 4}, {0, 4}},  {{3, 5}, {0, 8}},
        {{7, 9}, {4, 11}},  {{0, 11}, {0, 11}}, {{11, 11}, {8, 11}}, {{4, 4}, {4, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(txeRangeList(mDocument, &c.given, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep),
                  (std::vector<txeOffsetPair>{c.widened}))
            << c.given.start << ".." << c.given.end;
}

TEST_F(txeRangeFormatTest, ParagraphSetsReachWholeParagraphs)
{
    Insert("aaa\rbbb\rccc");
    SetLeftIndent(5, 6, 12);
    EXPECT_EQ(IndentMap(), (std::vector<std::int32_t>{0, 0, 0, 0, 12, 12, 12, 12, 0, 0, 0}));
    const txeOffsetPair all{0, 11};
    txeIndents indents;
    txeIndents mask;
    // Both start at -1, so the values expected below can only have been written by the call.
    std::int32_t left = -1;
    std::int32_t right = -1;
    txeGetIndents(mHandle, &all, &indents, &mask, &left, &right);
    EXPECT_EQ(mask.left, 0);
    EXPECT_EQ(mask.right, -1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 60);
    // A caret sets its own paragraph.
    txeSetCaretOffset(mHandle, 10);
    // The mask selects the first field alone. The caret at 10 lies in the paragraph from 8 to 11,
    // so offset 9 shows the new indent and offset 0 does not.
    txeSetIndents(mHandle, nullptr, {3, 0, 0}, {-1, 0, 0}, kTxeDrawNone);
    EXPECT_EQ(ParOf(9).leftIndent, 3);
    EXPECT_EQ(ParOf(0).leftIndent, 0);
}

// What the deleted paragraphs' runs become must not reach back into the paragraphs kept before them, however the
// last deleted paragraph's length compares with theirs.
TEST_F(txeRangeFormatTest, DeletingWholeParagraphsToTheEndKeepsTheFormatsBeforeThem)
{
    struct Case {
        const char* text;
        std::int32_t from;
    };
    // What matters is where the last paragraph's length leads when counted back from the start of
    // the deletion. In the fourth case 5 - 5 gives 0, the first paragraph's start; in the fifth 5
    // - 4 gives 1, inside that paragraph.
    const Case cases[] = {
        {"aaaa\rbb\rc", 5},        // the last shorter than the paragraph before
        {"aa\rbbb\rccc", 3},       // as long as the paragraph before
        {"aa\rbbb\rcccccc", 3},    // longer than all before
        {"a\rbb\rcc\rddddd", 5},  // reaching exactly the first paragraph's start
        {"a\rbb\rcc\rdddd", 5},   // reaching into the first paragraph
    };
    for (const Case& c : cases) {
        Select(0, mDocument->textSize);
        txeDeleteRange(mHandle, nullptr, kTxeDrawNone);
        Insert(c.text);
        std::int32_t indent = 0;
        // Paragraphs get the indents 1, 2, 3 and so on, so a format that strays into a neighbour
        // shows. When no further break is found, npos becomes -1 and end becomes 0, which sends
        // start to the text's end and stops the loop.
        for (std::int32_t start = 0; start < mDocument->textSize;) {
            const std::int32_t end = static_cast<std::int32_t>(std::string(c.text).find('\r', start)) + 1;
            SetLeftIndent(start, start + 1, ++indent);
            start = end == 0 ? mDocument->textSize : end;
        }
        std::vector<std::int32_t> kept = IndentMap();
        // Only the entries before the deletion are expected to remain, unchanged.
        kept.resize(static_cast<std::size_t>(c.from));
        const txeOffsetPair tail{c.from, mDocument->textSize};
        txeDeleteRange(mHandle, &tail, kTxeDrawNone);
        EXPECT_EQ(IndentMap(), kept) << c.text;
    }
}

TEST_F(txeRangeFormatTest, FontsChangeOnlyThroughTheFontSet)
{
    Insert("abc");
    const txeOffsetPair range{0, 2};
    txeStyleRecord values = StyleOf(0);
    values.fontIndex = 7;
    txeStyleRecord mask;
    txeInitStyleInfo(&mask, 0);
    // The mask selects the font index, yet the set must ignore it. Offset 2 lies outside the range
    // and serves as the comparison.
    mask.fontIndex = -1;
    txeSetStyleInfo(mHandle, &range, &values, &mask, kTxeDrawNone);
    EXPECT_EQ(StyleOf(0).fontIndex, StyleOf(2).fontIndex);

    txeFontRecord font{};
    // The name starts with its length, 8. Of the array's ten bytes the last is the terminating
    // zero, so nine are copied and compared.
    const char name[] = "\x08Palatino";
    std::memcpy(font.fontName, name, sizeof name - 1);
    txeFontRecord fontMask{};
    fontMask.fontName[0] = 0xFF;
    txeSetFontInfo(mHandle, &range, &font, &fontMask, kTxeDrawNone);
    EXPECT_NE(StyleOf(0).fontIndex, StyleOf(2).fontIndex);
    txeFontRecord read;
    txeFontRecord readMask;
    txeGetFontInfo(mHandle, &range, txeInfoMask::SameThroughout, &read, &readMask);
    EXPECT_EQ(std::memcmp(read.fontName, name, sizeof name - 1), 0);
    EXPECT_EQ(readMask.fontName[0], 0xFF);
    const txeOffsetPair all{0, 3};
    txeGetFontInfo(mHandle, &all, txeInfoMask::SameThroughout, &read, &readMask);
    EXPECT_EQ(readMask.fontName[0], 0) << "two fonts in the range";
}

TEST_F(txeRangeFormatTest, AFontIsSetByItsNameWithAtMost63Bytes)
{
    Insert("abcd");
    const txeOffsetPair range{1, 3};
    txeSetFontByName(mHandle, reinterpret_cast<const std::uint8_t*>("\x08Palatino"), &range, kTxeDrawNone);
    txeFontRecord read;
    txeFontRecord mask;
    txeGetFontInfo(mHandle, &range, txeInfoMask::SameThroughout, &read, &mask);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.fontName) + 1, read.fontName[0]), "Palatino");
    EXPECT_EQ(StyleOf(0).fontIndex, StyleOf(3).fontIndex);
    EXPECT_NE(StyleOf(0).fontIndex, StyleOf(1).fontIndex);

    // The length byte says 80 and 80 letters follow. The stored name must be cut to 63, with its
    // length byte lowered to match.
    std::string longName(1, static_cast<char>(80));
    longName += std::string(80, 'n');
    Select(0, 1);
    txeSetFontByName(mHandle, reinterpret_cast<const std::uint8_t*>(longName.data()), nullptr, kTxeDrawNone);
    const txeOffsetPair first{0, 1};
    txeGetFontInfo(mHandle, &first, txeInfoMask::SameThroughout, &read, &mask);
    EXPECT_EQ(read.fontName[0], 63);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.fontName) + 1, 63), std::string(63, 'n'));
}

TEST_F(txeRangeFormatTest, ADrawModeRedrawsTheChangedLinesOnly)
{
    Insert("one two\rthree\rfour");
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    // The first display draws the whole text. Forgetting those calls leaves only what the set
    // itself draws.
    mGraphics.drawn.clear();
    // Offsets 9 to 11 are the "hr" of "three", which starts at 8. The line falls into three runs,
    // and the lines above and below must not be drawn.
    const txeOffsetPair range{9, 11};
    SetStyleValue(&range, kTestBold, 1, kTxeDrawDefault);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"t", "hr", "ee"})) << "one segment per style run";
    mGraphics.drawn.clear();
    SetStyleValue(&range, kTestBold, 1, kTxeDrawDefault);
    EXPECT_TRUE(DrawnTexts().empty()) << "nothing changed";
}

} // namespace

namespace {

struct EmptyLastParagraphCase {
    const char* name;
    const char* text;
    // One indent per character, with the two typed ones at the end.
    std::vector<std::int32_t> indentsAfterTyping;
};

class txeEmptyLastParagraphTest : public txeFormatFixture,
                                  public testing::WithParamInterface<EmptyLastParagraphCase> {};

// The empty paragraph after a final mark, like that of an empty text, has a format of its own that typing keeps.
TEST_P(txeEmptyLastParagraphTest, TakesItsOwnFormatAndKeepsItWhenTypedInto)
{
    Insert(GetParam().text);
    const std::int32_t end = mDocument->textSize;
    txeSetCaretOffset(mHandle, end);
    txeSetIndents(mHandle, nullptr, {7, 0, 0}, {-1, 0, 0}, kTxeDrawNone);
    EXPECT_EQ(ParOf(end).leftIndent, 7);
    // An empty text has no character before the caret. Otherwise the one at end - 1 is the final
    // mark, which belongs to the paragraph before and must keep its indent of 0.
    if (end > 0) {
        EXPECT_EQ(ParOf(end - 1).leftIndent, 0);
    }
    Type("xy");
    EXPECT_EQ(IndentMap(), GetParam().indentsAfterTyping);
}

INSTANTIATE_TEST_SUITE_P(Texts, txeEmptyLastParagraphTest,
                         testing::Values(EmptyLastParagraphCase{"EmptyText", "", {7, 7}},
                                         EmptyLastParagraphCase{"AfterAFinalMark", "aa\r", {0, 0, 0, 7, 7}},
                                         EmptyLastParagraphCase{"AfterAnEmptyParagraph", "a\r\r", {0, 0, 0, 7, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
