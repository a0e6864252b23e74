/*
 * Checks how lines are aligned, justified and spaced, where tabs lead, and which range of text
 * counts as a paragraph, word, field or visual line. The formatting tests build line records by
 * hand, so widths and flags are exact and no text has to be measured; the formatter then changes
 * the records and the line rectangle in place. The bounds tests set a text and ask for ranges by
 * offset, with the end offset exclusive. Two of them put their own hooks in the document to show
 * that the engine calls them.
 */
#include "text-engine/txeHooks.h"

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// kFirst and kLast mark the records that open and close a visual line; kBegins and kEnds mark
// lines that open and close a paragraph. A single record may carry several of them.
constexpr std::uint16_t kFirst = 0x400;
constexpr std::uint16_t kLast = 0x8000;
constexpr std::uint16_t kBegins = 0x200;
constexpr std::uint16_t kEnds = 0x4000;

class txeHooksTest : public txeTextFixture {
protected:
    // Hands out a copy, so a test can change alignment or spacing without touching the document's
    // own record.
    txeParRecord Paragraph()
    {
        txeParRecord paragraph;
        txeGetRecord(mDocument->paragraphs, 0, &paragraph);
        return paragraph;
    }

    // One line of records side by side, 10 high, with the end record after them.
    static std::vector<txeLineRecord> Line(const std::vector<std::int32_t>& widths, std::uint16_t firstFlags,
                                           std::uint16_t lastFlags, std::uint16_t startOffset)
    {
        // Each record covers five characters and begins where the one before it ends. Widths 30,
        // 10, 20 from offset 10 give starts 10, 15, 20, edges 0 to 30, 30 to 40, 40 to 60, and an
        // end record starting at 25. There must be at least one width, since the flags go on the
        // first and last record.
        std::vector<txeLineRecord> records;
        std::int32_t left = 0;
        for (std::size_t index = 0; index < widths.size(); ++index) {
            txeLineRecord record{};
            record.start = static_cast<std::uint16_t>(startOffset + 5 * index);
            record.bounds = {0, left, 10, left + widths[index]};
            left += widths[index];
            records.push_back(record);
        }
        // With a single width, first and last are the same record, so the flags are merged in
        // rather than assigned.
        records.front().flags |= firstFlags;
        records.back().flags |= lastFlags;
        txeLineRecord end{};
        end.start = static_cast<std::uint16_t>(startOffset + 5 * widths.size());
        records.push_back(end);
        return records;
    }
};

TEST_F(txeHooksTest, JustificationLeavesLinesThatEndAParagraphOrTheText)
{
    SetText(std::string(100, 'a'));
    txeParRecord justified = Paragraph();
    justified.alignment = 3;
    struct Case {
        std::uint16_t lastFlags;
        std::uint16_t start;
        std::int32_t lineRight;
    };
    // Three reasons to leave a line alone: it ends a paragraph; its five characters from 95 reach
    // the text's end at 100; or it is exactly as wide as the line, 50, and has no slack.
    for (const Case& c : {Case{kLast | kEnds, 10, 90}, Case{kLast, 95, 90}, Case{kLast, 10, 50}}) {
        auto records = Line({50}, kFirst, c.lastFlags, c.start);
        txeRect line{0, 0, 10, c.lineRight};
        // The count leaves out the end record.
        txeFormatLineRecords(mDocument, 0, records.data(), 1, &line, &justified);
        EXPECT_EQ(records[0].bounds.right, 50);
        EXPECT_EQ(records[0].tabValue, 0);
    }
}

TEST_F(txeHooksTest, ASingleJustifiedRecordCarriesItsSignedExtraWidth)
{
    SetText(std::string(100, 'a'));
    txeParRecord justified = Paragraph();
    justified.alignment = 3;
    auto records = Line({50}, kFirst, kLast, 10);
    // The record is 50 wide in a line of 47, so the slack is -3. It is stored as the amount 3 with
    // 0x4000 marking it negative, which gives 0x4003.
    txeRect line{0, 0, 10, 47};
    txeFormatLineRecords(mDocument, 0, records.data(), 1, &line, &justified);
    EXPECT_EQ(records[0].tabValue, 0x4003);
    EXPECT_EQ(records[0].bounds.right, 47);
    EXPECT_EQ(txeExtraToSigned(&records[0]), -3);
}

TEST_F(txeHooksTest, JustificationSharesTheSlackBetweenSegmentsByWidth)
{
    SetText(std::string(100, 'a'));
    txeParRecord justified = Paragraph();
    justified.alignment = 3;
    // The widths add up to 60 in a line of 66. The slack of 6 is split in proportion as 3, 1 and
    // 2, and each later record also shifts by what those before it gained: edges 0 to 33, 33 to
    // 44, 44 to 66.
    auto records = Line({30, 10, 20}, kFirst, kLast, 10);
    txeRect line{0, 0, 10, 66};
    txeFormatLineRecords(mDocument, 0, records.data(), 3, &line, &justified);
    EXPECT_EQ(txeExtraToSigned(&records[0]), 3);
    EXPECT_EQ(records[1].bounds.left, 33);
    EXPECT_EQ(records[2].bounds.left, 44);
    EXPECT_EQ(records[2].bounds.right, 66);
}

TEST_F(txeHooksTest, AlignmentSpacingAndSpaceAroundParagraphs)
{
    SetText(std::string(100, 'a'));
    struct Case {
        std::int16_t alignment;
        std::int32_t lineSpacing, spaceBefore, spaceAfter;
        std::uint16_t firstFlags, lastFlags, start;
        std::int32_t left, bottom;
    };
    // A record of 50 in a line of 90 leaves 40: alignment 1 puts half of it on the left (20),
    // alignment 2 the whole (40). Line spacing has 16 fraction bits, so 0x18000 is 1.5 and a
    // height of 10 becomes 15. Space before and after add up to 10 + 4 + 2 = 16, but at offset 0
    // the space before is dropped.
    for (const Case& c : {Case{1, 0, 0, 0, kFirst, kLast, 10, 20, 10},
                          Case{2, 0, 0, 0, kFirst, kLast, 10, 40, 10},
                          Case{0, 0x18000, 0, 0, kFirst, kLast, 10, 0, 15},
                          Case{0, 0, 4, 2, kFirst | kBegins, kLast | kEnds, 10, 0, 16},
                          Case{0, 0, 4, 0, kFirst | kBegins, kLast, 0, 0, 10}}) {
        txeParRecord paragraph = Paragraph();
        paragraph.alignment = c.alignment;
        paragraph.lineSpacing = c.lineSpacing;
        paragraph.spaceBefore = c.spaceBefore;
        paragraph.spaceAfter = c.spaceAfter;
        auto records = Line({50}, c.firstFlags, c.lastFlags, c.start);
        txeRect line{0, 0, 10, 90};
        txeFormatLineRecords(mDocument, 0, records.data(), 1, &line, &paragraph);
        EXPECT_EQ(records[0].bounds.left, c.left) << c.alignment;
        EXPECT_EQ(records[0].bounds.bottom, c.bottom) << c.lineSpacing << " " << c.spaceBefore;
        EXPECT_EQ(line.bottom, c.bottom);
    }
}

TEST_F(txeHooksTest, TabStops)
{
    SetText("ab\tcd.ef\r");
    txeParRecord paragraph = Paragraph();
    // No default stops, so only the three stops below and the left indent can catch a tab.
    paragraph.defaultTabSpacing = 0;
    paragraph.tabCount = 3;
    paragraph.tabs[0] = {1, 0, 100, 0};
    paragraph.tabs[1] = {3, 0, 100, 0};
    paragraph.tabs[2] = {4, 0, 200, 0};
    txeRunWalker walker;
    txeWalkBegin(mDocument, 3, &walker, txeWalkParagraphs::Walk);
    // The walker reads the local paragraph through this pointer, so the tabs need no record in the
    // document and the later change to leftIndent takes effect at once.
    walker.walkPar = &paragraph;
    const auto text = reinterpret_cast<const std::uint8_t*>("cd.ef\r");
    const std::int32_t positions[] = {0, 7, 14, 21, 28, 35, 42};
    std::int32_t info = -1;
    // From 10 the first of the two stops at 100 wins. The info value is 0x8000 plus the stop's
    // index, or 0 when no stop was found.
    EXPECT_EQ(txeTabPosition(mDocument, &walker, 10, 3, 0, text, 6, positions, &info), 100);
    EXPECT_EQ(info, 0x8000);
    // Beyond 100 only the stop at 200 is left. It lines up on the decimal point, and the "cd"
    // before the point is 14 wide, so the text begins at 200 - 14 = 186.
    EXPECT_EQ(txeTabPosition(mDocument, &walker, 120, 3, 0, text, 6, positions, &info), 186);
    EXPECT_EQ(info, 0x8002);
    // Past the last stop the tab still advances, by one.
    EXPECT_EQ(txeTabPosition(mDocument, &walker, 300, 3, 0, text, 6, positions, &info), 301);
    EXPECT_EQ(info, 0);
    paragraph.leftIndent = 50;
    // A position left of the indent goes to the indent first, ahead of the stop at 100.
    EXPECT_EQ(txeTabPosition(mDocument, &walker, 10, 3, 0, text, 6, positions, &info), 50);
    txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
}

TEST_F(txeHooksTest, ParagraphBoundsPassOverHiddenParagraphEnds)
{
    SetText("one\rtwo\rthree");
    std::int32_t start = -1;
    std::int32_t end = -1;
    txeGetParagraphBounds(5, &start, &end, mHandle);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
    txeGetParagraphBounds(12, &start, &end, mHandle);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 13);

    mDocument->attributes |= kTxeHiddenText;
    txeStyleRecord hidden;
    txeGetRecord(mDocument->styles, 0, &hidden);
    hidden.styleValues[kTxeHiddenValue] = 1;
    txeChangeRecord change;
    change.document = mDocument;
    change.styleValues = &hidden;
    // The callback captures nothing, so it gets the index through a static. It is assigned
    // separately because a static's initializer runs only once.
    static std::uint16_t hiddenIndex = 0;
    hiddenIndex = txeAddStyle(mDocument, kTxeSetRecordNotice, &hidden);
    // Hides only the return at offset 7, which ends "two". That return no longer separates
    // paragraphs, so 4 to 8 and 8 to 13 become one paragraph, 4 to 13, whichever half is asked
    // about.
    txeApplyToRuns(mDocument->styleRuns, &change,
                   [](txeChangeRecord*, const txeRun*, void*) { return hiddenIndex; }, nullptr, 7, 8);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    txeGetParagraphBounds(5, &start, &end, mHandle);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 13);
    txeGetParagraphBounds(10, &start, &end, mHandle);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 13);
    EXPECT_EQ(txeParagraphBoundsList(mHandle), (std::vector<txeOffsetPair>{{0, 4}, {4, 13}}));
}

TEST_F(txeHooksTest, TheParagraphListHasEveryParagraphToTheTextsEnd)
{
    struct Case {
        std::string text;
        std::vector<txeOffsetPair> paragraphs;
    };
    // A return at the very end opens one more, empty paragraph, such as 8 to 8, and an empty text
    // still has one paragraph, 0 to 0.
    for (const Case& c : {Case{"", {{0, 0}}}, Case{"one", {{0, 3}}}, Case{"one\rtwo", {{0, 4}, {4, 7}}},
                          Case{"one\rtwo\r", {{0, 4}, {4, 8}, {8, 8}}}, Case{"\r\r", {{0, 1}, {1, 2}, {2, 2}}}}) {
        SetText(c.text);
        EXPECT_EQ(txeParagraphBoundsList(mHandle), c.paragraphs) << c.text;
    }
}

TEST_F(txeHooksTest, TheParagraphListFollowsAnotherParagraphHook)
{
    SetText("abcde");
    // Every two characters a paragraph.
    mDocument->hooks.ParagraphBoundsHook = [](txeDocument* document, txeOffsetPair* range) -> std::int32_t {
        // Rounds down to an even offset, then caps the end at the text's size, so five characters
        // give a last paragraph of one.
        range->start = range->start / 2 * 2;
        range->end = std::min(range->start + 2, document->textSize);
        return 1;
    };
    EXPECT_EQ(txeParagraphBoundsList(mHandle), (std::vector<txeOffsetPair>{{0, 2}, {2, 4}, {4, 5}}));
}

TEST_F(txeHooksTest, WordAndFieldBounds)
{
    SetText("hello  world\tnext");
    struct Case {
        std::int32_t offset;
        txeWordBlanks blanks;
        std::int32_t start, end;
    };
    // The words lie at 0 to 5 and 7 to 12, with blanks at 5 and 6. The blank right after a word
    // still belongs to that word when blanks are excluded, while the second blank is a range of
    // its own.
    for (const Case& c : {Case{2, txeWordBlanks::Exclude, 0, 5}, Case{2, txeWordBlanks::Include, 0, 7},
                          Case{8, txeWordBlanks::Exclude, 7, 12}, Case{5, txeWordBlanks::Exclude, 0, 5},
                          Case{6, txeWordBlanks::Exclude, 6, 7}}) {
        std::int32_t start = -1;
        std::int32_t end = -1;
        txeWordBounds(mHandle, c.offset, &start, &end, txeBoundsDirection::Forward, c.blanks);
        EXPECT_EQ(start, c.start) << c.offset;
        EXPECT_EQ(end, c.end) << c.offset;
    }
    std::int32_t start = -1;
    std::int32_t end = -1;
    // The field includes the tab at 12 that ends it.
    txeFieldBounds(mHandle, 3, &start, &end, txeBoundsDirection::Forward);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 13);
}

TEST_F(txeHooksTest, TheLineRangeIsThatOfTheVisualLineInsideADrawingBracket)
{
    SetText("first line,second");
    {
        // Two visual lines: the first from two records starting at 0 and 6, the second from one at
        // 11, then the end record at 17. The inner scope ends the use of the records before the
        // engine reads them.
        const txeTextBlock block = Block(0);
        txeSetMemorySize(block.lineRecords, 4);
        txeMemoryUse<txeLineRecord> records(block.lineRecords);
        records[0] = {0, 0, 0, kFirst, 0, {}};
        records[1] = {6, 0, 0, kLast, 0, {}};
        records[2] = {11, 0, 0, kFirst | kLast, 0, {}};
        records[3] = {17, 0, 0, 0xFFFF, 0, {}};
    }
    // Static because the hook captures nothing, and cleared because it outlives a run of the test.
    static std::vector<std::int16_t> phases;
    phases.clear();
    mDocument->hooks.DrawingBracketHook = [](txeDocument*, std::int16_t phase, txeGraphicDevice*, const txeColor*) {
        phases.push_back(phase);
    };
    struct Case {
        std::int32_t offset, start, end;
    };
    // Offset 7 lies in the line's second record but gets the whole line. Offset 11 belongs to the
    // line it begins, and 40, past the text's end, gets the last line.
    for (const Case& c : {Case{7, 0, 11}, Case{0, 0, 11}, Case{11, 11, 17}, Case{40, 11, 17}}) {
        std::int32_t start = -1;
        std::int32_t end = -1;
        txeLineRangeAt(c.offset, &start, &end, mHandle);
        EXPECT_EQ(start, c.start) << c.offset;
        EXPECT_EQ(end, c.end) << c.offset;
    }
    // Each of the four calls opens one bracket and closes it again.
    EXPECT_EQ(phases, (std::vector<std::int16_t>{0, 1, 0, 1, 0, 1, 0, 1}));
}

TEST(txeExtraToSignedTest, DecodesTheTabValue)
{
    struct Case {
        std::uint16_t value;
        std::int32_t extra;
    };
    // The low 13 bits hold the amount, up to 0x1FFF, and 0x4000 makes it negative. With 0x8000 or
    // 0x2000 set the value is no extra width, so the result is 0.
    for (const Case& c : {Case{5, 5}, Case{0x4005, -5}, Case{0x8005, 0}, Case{0x2005, 0}, Case{0x1FFF, 0x1FFF}}) {
        txeLineRecord line{};
        line.tabValue = c.value;
        EXPECT_EQ(txeExtraToSigned(&line), c.extra) << c.value;
    }
}

} // namespace
