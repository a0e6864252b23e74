#include "tests/text-engine/txeMeasuringFixture.h"
#include "tests/text-engine/txeTestEdit.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeBlockReplacement.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Line {
    std::int32_t start;
    std::int32_t top;
    std::uint32_t rect;
    friend bool operator==(const Line&, const Line&) = default;
};

std::int32_t gLinesBuilt = 0;
std::vector<std::int32_t> gInsetPages;

void TopInsetOfThree(txeDocument*, std::int32_t page, txeRect* insets, std::int32_t)
{
    gInsetPages.push_back(page);
    insets->top = 3;
}

void CountLines(txeDocument*, txeLayoutState*, std::int16_t phase)
{
    if (phase == 1)
        ++gLinesBuilt;
}

// The ranges the block-laid-out hook was told were laid out.
std::vector<std::pair<std::int32_t, std::int32_t>> gLaidOutRanges;

void NoteLaidOutRange(txeDocument*, txeTextBlock*, txeChangedRange*, std::int32_t start, std::int32_t end,
                      std::int16_t)
{
    gLaidOutRanges.emplace_back(start, end);
}

// Once armed, breaks the block's page at the offset from inside its layout, by laying it out again as pagination
// does.
std::int32_t gNestedBreak = 0;

void BreakFromInside(txeDocument* document, txeTextBlock* block, txeChangedRange*, std::int32_t, std::int32_t,
                     std::int16_t)
{
    if (gNestedBreak == 0)
        return;
    document->forcedBreakOffset = std::exchange(gNestedBreak, 0);
    block->flags = static_cast<std::uint16_t>((block->flags & ~kTxeBlockLinesValid) | kTxeBlockTextChanged);
    txeBuildBlockLines(document, block, nullptr, kTxeLayOutFully);
}

// Text set 6 points a character, so a 60-point column holds 10.
class txeLayoutTest : public txeMeasuringFixture {
protected:
    void SetUp() override
    {
        txeMeasuringFixture::SetUp();
        SetArea({{0, 0, 1000, 60}});
        mDocument->hooks.LayoutNoticeHook = CountLines;
        gLinesBuilt = 0;
        gInsetPages.clear();
    }

    void SetArea(const std::vector<txeRect>& rects)
    {
        txeSetShapeRect(mDocument->pageArea, &rects.front());
        for (std::size_t index = 1; index < rects.size(); ++index)
            txeAddRect(mDocument->pageArea, &rects[index]);
        txeComputeShapeBounds(mDocument->pageArea);
    }

    void LayOut() { txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes); }

    void LayOutAgain()
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
            blocks[index].flags |= kTxeBlockRebuildAll;
        LayOut();
    }

    // Pages below each other, 10 points apart, each of the given rectangles.
    std::int32_t SetPages(const std::vector<txeRect>& rects)
    {
        mDocument->layout.layoutFlags = kTxePagesBelow;
        mDocument->layout.pageGap = {10, 0};
        SetArea(rects);
        txeRect bounds;
        txeShapeBounds(&bounds, mDocument->pageArea);
        return bounds.bottom - bounds.top + 10;
    }

    std::vector<Line> Lines()
    {
        std::vector<Line> lines;
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index) {
            const txeTextBlock block = Block(index);
            const std::int32_t count = txeGetRecordCount(block.lineRecords);
            txeMemoryUse<txeLineRecord> records(block.lineRecords);
            for (std::int32_t at = 0; at < count; ++at) {
                if (records[at].flags != kTxeEndRecordFlags && (records[at].flags & kTxeLineFirst))
                    lines.push_back({block.start + records[at].start, records[at].bounds.top, records[at].shapeIndex});
            }
        }
        return lines;
    }

    std::vector<std::int32_t> Starts()
    {
        std::vector<std::int32_t> starts;
        for (const Line& line : Lines())
            starts.push_back(line.start);
        return starts;
    }

    // Segment records of block 0 as {start, left, right, flags, tab value}.
    std::vector<std::vector<std::int32_t>> Segments()
    {
        std::vector<std::vector<std::int32_t>> segments;
        const txeTextBlock block = Block(0);
        const std::int32_t count = txeGetRecordCount(block.lineRecords);
        txeMemoryUse<txeLineRecord> records(block.lineRecords);
        for (std::int32_t at = 0; at + 1 < count; ++at)
            segments.push_back({records[at].start, records[at].bounds.left, records[at].bounds.right,
                                records[at].flags, records[at].tabValue});
        return segments;
    }

    txeParRecord& Paragraph() { return txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0]; }

    void SetTabs(const std::vector<txeTab>& tabs)
    {
        txeParRecord& paragraph = Paragraph();
        paragraph.tabCount = static_cast<std::uint16_t>(tabs.size());
        std::copy(tabs.begin(), tabs.end(), paragraph.tabs);
        txeUnuseMemory(mDocument->paragraphs);
    }

    // Gives the range a copy of style 0 changed by the edit.
    void Restyle(std::int32_t start, std::int32_t end, void (*edit)(txeStyleRecord&))
    {
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, 0, &style);
        edit(style);
        static std::uint16_t index = 0;
        index = txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
        txeChangeRecord change;
        change.document = mDocument;
        change.styleValues = &style;
        txeApplyToRuns(mDocument->styleRuns, &change, [](txeChangeRecord*, const txeRun*, void*) { return index; },
                       nullptr, start, end);
        txeCleanUp(mDocument, txeRecordTables::Styles);
    }

    std::int32_t LineHeight()
    {
        const std::vector<Line> lines = Lines();
        return lines.at(1).top - lines.at(0).top;
    }

    // One block of seven lines, three to a page, placed at once after a forced break at 20 and another at 40, then
    // laid out again without them; its page height.
    std::int32_t PlaceAfterTwoBreaks(std::vector<Line>& atOnce, txeRect& boundsAtOnce)
    {
        SetText("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg");
        LayOut();
        const std::int32_t page = SetPages({{0, 0, 3 * LineHeight(), 60}});
        txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get();
        LayOutAgain();
        for (const std::int32_t offset : {20, 40}) {
            mDocument->forcedBreakOffset = offset;
            txeReplaceBlockLines(mDocument, block, offset, nullptr);
        }
        atOnce = Lines();
        boundsAtOnce = block->bounds;
        LayOutAgain();
        return page;
    }

    // Paragraphs of a line each, all but the text's first with a space before of 4, laid out on pages two of them
    // fill: the third starts the second page. Its page height; height gets the line height.
    std::int32_t LayOutThirdParagraphOnANewPage(const char* text, std::int32_t& height)
    {
        SetText(text);
        LayOut();
        height = LineHeight();
        txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0].spaceBefore = 4;
        const std::int32_t page = SetPages({{0, 0, 2 * height + 6, 60}});
        LayOutAgain();
        return page;
    }
};

TEST_F(txeLayoutTest, LinesBreakAtTheLastBlankThatFitsAndInsideWordsTooLong)
{
    const struct {
        const char* text;
        std::vector<std::int32_t> starts;
    } cases[] = {
        {"aaa bbb ccc ddd", {0, 8}},              // the last blank that fits
        {"aaaa bbbb cccc", {0, 10}},              // a blank whose right edge is the margin hangs
        {"abcdefghijk", {0, 9}},                  // a right edge on the margin does not fit
        {"abcdefghijklmnopqrstuvwxy", {0, 9, 18}}, // a word longer than the line breaks by character
        {"ab\rcd", {0, 3}},                       // a paragraph end ends the line
        {"ab\r", {0, 3}},                         // and leaves an empty last line at the text end
        {"", {0}},
    };
    for (const auto& test : cases) {
        SetText(test.text);
        txeForgetDocumentPositions(mDocument);
        LayOut();
        EXPECT_EQ(Starts(), test.starts) << test.text;
    }
}

TEST_F(txeLayoutTest, ClassesLearntInEarlierLayoutsGiveWayToNewCharacterCodesAndSpecialCharacters)
{
    // A control byte that ends no line until the codes make it the line end.
    SetText("ab\x0B" "cd");
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0}));
    mGlobals.characterCodes[kTxeLineEndCode - 1] = 0x0B;
    LayOutAgain();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 3}));

    // A word cut where it overflows until the character inside it is made the hyphen, after which it may break.
    SetText("abcd~efghijk");
    txeForgetDocumentPositions(mDocument);
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 9}));
    mGlobals.specialCharacters[kTxeHyphenSpecial - 1][1] = '~';
    LayOutAgain();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 5}));
}

TEST_F(txeLayoutTest, TabsEndTheirSegmentAtTheStopAndMoveTheTextAfterThem)
{
    SetArea({{0, 0, 1000, 120}});
    SetTabs({{1, 0, 30, 0}, {3, 0, 90, 0}});
    SetText("ab\tcd\tef");
    LayOut();
    // The right tab ends where "ef" ends on its stop.
    EXPECT_EQ(Segments(), (std::vector<std::vector<std::int32_t>>{{0, 0, 30, 0x0E80, 0x8000},
                                                                  {3, 30, 78, 0x0880, 0x8001},
                                                                  {6, 78, 90, 0x8800, 0}}));

    // Typing after the tab rebuilds that one line, and says so.
    const txeChangedRange changed = Type(7, 'x');
    EXPECT_EQ((std::vector<std::int32_t>{changed.flags, changed.start, changed.lineCount, changed.recordCount}),
              (std::vector<std::int32_t>{kTxeChangedOneTabLine, 0, 1, 3}));
}

TEST_F(txeLayoutTest, AMarkedRangeHasSegmentsOfItsOwn)
{
    SetText("abcdefgh");
    txeMarkRecord mark{};
    mark.start = 2;
    mark.end = 5;
    *static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->secondMarks, 0, 1)) = mark;
    txeUnuseMemory(mDocument->secondMarks);
    LayOut();
    std::vector<std::int32_t> starts;
    for (const auto& segment : Segments())
        starts.push_back(segment[0]);
    EXPECT_EQ(starts, (std::vector<std::int32_t>{0, 2, 5}));
}

TEST_F(txeLayoutTest, AVisualLineIsFoundFromAnyOfItsSegments)
{
    SetArea({{0, 0, 1000, 120}});
    SetTabs({{1, 0, 30, 0}, {1, 0, 60, 0}});
    SetText("ab\tcd\tef\rxy");
    LayOut();
    const txeTextBlock block = Block(0);
    const struct {
        std::int32_t index, first, count, start, end;
    } cases[] = {{1, 0, 3, 0, 9}, {2, 0, 3, 0, 9}, {3, 3, 1, 9, 11}, {4, 4, 1, 11, 11}};
    for (const auto& test : cases) {
        std::int32_t index = test.index;
        std::int32_t start = -1;
        std::int32_t end = -1;
        EXPECT_EQ(txeVisualLineAt(mDocument, &block, &index, &start, &end), test.count) << test.index;
        EXPECT_EQ((std::vector<std::int32_t>{index, start, end}),
                  (std::vector<std::int32_t>{test.first, test.start, test.end})) << test.index;
    }

    txeRunWalker walker;
    txeWalkBegin(mDocument, 10, &walker, txeWalkParagraphs::Walk);
    {
        txeMemoryUse<txeLineRecord> records(block.lineRecords);
        EXPECT_EQ(txeLineTextHeight(0, &records[2], &walker), 12);
    }
    EXPECT_EQ(walker.walkOffset, 10);
    txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
}

TEST_F(txeLayoutTest, TextMovedRightByATabBreaksWhereItNoLongerFits)
{
    SetTabs({{1, 0, 30, 0}});
    SetText("ab\tcd efg");
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 6}));
    // A tab where the line breaks goes down with the text after it, which still ends on the margin there.
    SetText("ab\tcdefg");
    txeForgetDocumentPositions(mDocument);
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 2, 7}));
    SetText("ab\tcd");
    txeForgetDocumentPositions(mDocument);
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0}));
}

TEST_F(txeLayoutTest, AnEmptyTextHasOneEmptyLineOfItsStylesHeightMirroredInARightToLeftParagraph)
{
    SetText("");
    Paragraph().writingDirection = -1;
    Paragraph().leftIndent = 6;
    txeUnuseMemory(mDocument->paragraphs);
    txeUnuseMemory(mDocument->paragraphs);
    LayOut();
    EXPECT_EQ(Segments(), (std::vector<std::vector<std::int32_t>>{{0, 0, 54, 0x8E00, 0}}));
    EXPECT_EQ(Block(0).bounds, (txeRect{0, 0, 12, 54}));
}

TEST_F(txeLayoutTest, ABlockOfHiddenTextTakesNoRoom)
{
    SetBlocks({"ab\r", "cd\r", "ef"});
    mDocument->attributes |= kTxeHiddenText;
    Restyle(3, 6, [](txeStyleRecord& style) { style.styleValues[10] = 1; });
    LayOut();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {3, 12, 0}, {6, 12, 0}}));
    const txeTextBlock hidden = Block(1);
    EXPECT_TRUE(hidden.flags & kTxeBlockAllHidden);
    EXPECT_EQ(hidden.bounds, (txeRect{12, 0, 12, 0}));
    EXPECT_EQ(hidden.lineCount, 0);
}

// The same byte classes differently in hidden text, so the classes of visible text must not stand in for it.
TEST_F(txeLayoutTest, AReturnInsideHiddenTextDoesNotEndTheLine)
{
    SetText("a\rax\ryb\rbb");
    mDocument->attributes |= kTxeHiddenText;
    Restyle(3, 6, [](txeStyleRecord& style) { style.styleValues[10] = 1; });
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 2, 8}));
}

TEST_F(txeLayoutTest, ContinuousTextBelowThePageAreaWaitsUnbrokenUntilTheAreaReachesIt)
{
    mDocument->layout.layoutFlags = 0;
    SetArea({{0, 0, 30, 60}});
    SetBlocks({"aaa\r", "bbb\r", "ccc\r", "ddd ddd ddd"});
    LayOut();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {4, 12, 0}, {8, 24, 0}, {12, 31, 0}}));
    EXPECT_TRUE(Block(3).flags & kTxeBlockPlaceholder);
    EXPECT_EQ(Block(3).bounds, (txeRect{31, 0, 32, 60}));
    // The area follows the text down to the placeholder.
    EXPECT_EQ(mDocument->extent.bottom, 32);
    txeRect area;
    txeShapeBounds(&area, mDocument->pageArea);
    EXPECT_EQ(area, (txeRect{0, 0, 32, 60}));

    SetArea({{0, 0, 100, 60}});
    txeMemoryUse<txeTextBlock>(mDocument->blocks)[3].flags |= kTxeBlockTextChanged;
    LayOut();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {4, 12, 0}, {8, 24, 0}, {12, 36, 0}, {20, 48, 0}}));
    EXPECT_FALSE(Block(3).flags & kTxeBlockPlaceholder);
    txeShapeBounds(&area, mDocument->pageArea);
    EXPECT_EQ(area.bottom, 60);
}

TEST_F(txeLayoutTest, ARightToLeftParagraphIsBrokenFirstAndThenStandsAgainstTheRightEdge)
{
    Paragraph().writingDirection = -1;
    txeUnuseMemory(mDocument->paragraphs);
    SetText("aaa bbb ccc ddd");
    LayOut();
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ((std::vector<std::int32_t>{segments[0][0], segments[0][1], segments[0][2]}),
              (std::vector<std::int32_t>{0, 12, 60}));
    EXPECT_EQ((std::vector<std::int32_t>{segments[1][0], segments[1][1], segments[1][2]}),
              (std::vector<std::int32_t>{8, 18, 60}));
}

TEST_F(txeLayoutTest, AChangeOfSystemDirectionMirrorsLinesWithoutBreakingThemAgain)
{
    SetText("aaa bbb ccc ddd");
    LayOut();
    gLinesBuilt = 0;
    txeMemoryUse<txeTextBlock>(mDocument->blocks)[0].flags |= kTxeBlockRemirror;
    LayOut();
    EXPECT_EQ(gLinesBuilt, 0);
    const auto segments = Segments();
    EXPECT_EQ((std::vector<std::int32_t>{segments[1][1], segments[1][2]}), (std::vector<std::int32_t>{18, 60}));
    EXPECT_EQ(Block(0).bounds.left, 12);
    EXPECT_FALSE(Block(0).flags & kTxeBlockRemirror);
}

TEST_F(txeLayoutTest, LinesFlowAroundAnExclusionAreaOrBelowItWhereTheRoomBesideIsTooNarrow)
{
    SetText("aaa bbb ccc ddd eee fff ggg");
    const txeRect split{12, 24, 24, 36};
    txeSetShapeRect(mDocument->exclusionArea, &split);
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 8, 16, 24}));
    const auto segments = Segments();
    EXPECT_EQ((std::vector<std::int32_t>{segments[1][0], segments[1][1], segments[1][2], segments[2][0],
                                         segments[2][1], segments[2][2]}),
              (std::vector<std::int32_t>{8, 0, 24, 12, 36, 60}));
    EXPECT_TRUE(Block(0).flags & kTxeBlockWraps);

    const txeRect wide{12, 8, 24, 52};
    txeSetShapeRect(mDocument->exclusionArea, &wide);
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {8, 24, 0}, {16, 36, 0}, {24, 48, 0}}));

    // A span too narrow for the next word is passed over, and each part is aligned in its own span.
    SetArea({{0, 0, 1000, 120}});
    Paragraph().alignment = 2;
    txeUnuseMemory(mDocument->paragraphs);
    const txeRect first{12, 30, 24, 40};
    const txeRect second{12, 56, 24, 70};
    txeSetShapeRect(mDocument->exclusionArea, &first);
    txeAddRect(mDocument->exclusionArea, &second);
    txeComputeShapeBounds(mDocument->exclusionArea);
    SetText("aaaaaaaaaaaaaaaaaaa aaaa bbbbbb cc");
    txeForgetDocumentPositions(mDocument);
    LayOutAgain();
    const auto parts = Segments();
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ((std::vector<std::int32_t>{parts[1][0], parts[1][1], parts[1][2], parts[2][0], parts[2][1],
                                         parts[2][2]}),
              (std::vector<std::int32_t>{20, 0, 30, 25, 78, 120}));
    Paragraph().alignment = 0;
    txeUnuseMemory(mDocument->paragraphs);
    SetArea({{0, 0, 1000, 60}});
    SetText("aaa bbb ccc ddd eee fff ggg");
    txeForgetDocumentPositions(mDocument);

    // An area anchored to a line's first character moves to the line's top.
    const txeRect anchored{40, 30, 52, 60};
    txeSetShapeRect(mDocument->exclusionArea, &anchored);
    txeRun anchor{16, 1, 0};
    *static_cast<txeRun*>(txeAppendRecords(mDocument->thirdRuns, 1, txeClearRecords::No)) = anchor;
    txeUnuseMemory(mDocument->thirdRuns);
    mDocument->device.changeFlags = 0;
    LayOutAgain();
    txeRect moved;
    txeShapeBounds(&moved, mDocument->exclusionArea);
    EXPECT_EQ(moved, (txeRect{24, 30, 36, 60}));
    EXPECT_TRUE(mDocument->device.changeFlags & kTxeDeviceExclusionChanged);

    // An empty line starts beside the area that covers its leading edge.
    const txeRect corner{0, 0, 12, 20};
    txeSetShapeRect(mDocument->exclusionArea, &corner);
    SetText("");
    LayOut();
    EXPECT_EQ(Segments().at(0)[1], 20);
}

TEST_F(txeLayoutTest, ALineAcrossTouchingRectanglesTakesTheWidthTheyShare)
{
    SetArea({{0, 0, 30, 60}, {30, 0, 1000, 36}});
    SetText("aaaa bbbb cccc dddd eeee ffff");
    LayOut();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, 12, 0}, {20, 24, 1}, {25, 36, 1}}));

    // A rectangle too narrow for any line is passed over.
    SetArea({{0, 0, 24, 60}, {24, 0, 36, 10}, {36, 0, 1000, 60}});
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, 12, 0}, {20, 36, 2}}));
}

TEST_F(txeLayoutTest, InFixedHeightModeOnlyTheBlockAskedForIsLaidOutAndTheOthersEstimated)
{
    SetBlocks({"aa\rbb\r", "cc\rdd\ree\r", "ff"});
    mDocument->attributes |= kTxeFixedHeight;
    txeTextBlock* blocks = txeMemoryUse<txeTextBlock>(mDocument->blocks).get();
    txeBuildBlockLines(mDocument, &blocks[2], nullptr, kTxeLayOutChanged);
    EXPECT_EQ(gLinesBuilt, 0);
    EXPECT_EQ(blocks[0].bounds, (txeRect{0, 0, 24, 60}));
    EXPECT_EQ(blocks[1].bounds, (txeRect{24, 0, 60, 60}));
    EXPECT_EQ(blocks[1].paragraphCount, 3);

    txeBuildBlockLines(mDocument, &blocks[2], nullptr, kTxeLayOutFully);
    EXPECT_EQ(gLinesBuilt, 1);
    EXPECT_EQ(blocks[2].bounds.top, 60);
}

TEST_F(txeLayoutTest, ALineIsAsTallAsItsTallestRunUnlessItsParagraphFixesTheHeight)
{
    SetText("aa BB aa");
    Restyle(3, 5, [](txeStyleRecord& style) {
        style.pointSize = 24 << 16;
        style.ascent = 18;
        style.descent = 6;
    });
    LayOut();
    txeStyleRecord tall{};
    for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->styles); ++index) {
        if (Style(index).pointSize == 24 << 16)
            tall = Style(index);
    }
    // Every segment, the one before the tall run too, stands on the tall run's baseline.
    {
        txeMemoryUse<txeLineRecord> records(Block(0).lineRecords);
        for (std::int32_t index = 0; index < 3; ++index) {
            EXPECT_EQ(records[index].baseline, tall.descent + tall.leading) << index;
            EXPECT_EQ(records[index].bounds.bottom, tall.ascent + tall.descent + tall.leading) << index;
        }
    }
    Paragraph().exactLineHeight = 10;
    txeUnuseMemory(mDocument->paragraphs);
    LayOutAgain();
    txeMemoryUse<txeLineRecord> records(Block(0).lineRecords);
    EXPECT_EQ(records[0].bounds.bottom, 10);
    EXPECT_EQ(records[1].bounds.bottom, 10);
}

TEST_F(txeLayoutTest, LinesEndWhereTheRunLengthHookSaysOrOnlyAtBreaksWithoutWrapping)
{
    SetText("aaa bbb ccc ddd");
    mDocument->attributes |= kTxeNoWrap;
    LayOut();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0}));

    mDocument->attributes &= ~kTxeNoWrap;
    mDocument->hooks.RunLengthHook = [](txeDocument*, txeLayoutState*, const std::uint8_t*, txeStyleRecord*,
                                        std::int32_t, std::int32_t length) { return std::min(length, 5); };
    LayOutAgain();
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 5, 10}));
}

TEST_F(txeLayoutTest, EveryLineOfAParagraphIsNarrowedByItsIndentsAndTheFirstByItsFirstIndent)
{
    txeParRecord& paragraph = Paragraph();
    paragraph.leftIndent = 6;
    paragraph.firstIndent = 12;
    txeUnuseMemory(mDocument->paragraphs);
    SetText("aaaaaaaaaaaaaaaaaaaa");
    LayOut();
    // 42 points hold six characters, 54 points eight.
    EXPECT_EQ(Starts(), (std::vector<std::int32_t>{0, 6, 14}));
}

TEST_F(txeLayoutTest, PagesAndColumnsTakeTheLinesThatNoLongerFit)
{
    SetText("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd");
    LayOut();
    const std::int32_t height = LineHeight();
    std::int32_t page = SetPages({{0, 0, 2 * height, 60}});
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, height, 0}, {20, page, 1}, {30, page + height, 1}}));

    page = SetPages({{0, 0, height, 60}, {0, 70, height, 130}});
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, 0, 1}, {20, page, 2}, {30, page, 3}}));
}

TEST_F(txeLayoutTest, AColumnBreakMovesToTheNextColumnAndAPageBreakPastTheColumnsLeft)
{
    SetText("aa\rbb");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 5 * height, 60}, {0, 70, 5 * height, 130}});
    const struct {
        const char* text;
        std::vector<Line> lines;
    } cases[] = {
        {"aa\x0E" "bb\x0C" "cc", {{0, 0, 0}, {3, 0, 1}, {6, page, 2}}},
        {"aa\x0C" "bb", {{0, 0, 0}, {3, page, 2}}},
    };
    for (const auto& test : cases) {
        SetText(test.text);
        txeForgetDocumentPositions(mDocument);
        LayOutAgain();
        EXPECT_EQ(Lines(), test.lines) << test.text;
    }
}

TEST_F(txeLayoutTest, AParagraphStartsANewPageWhileItsRecordAsksForOne)
{
    SetText("aa\rbb\rcc");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 5 * height, 60}});
    Paragraph().parFlags |= kTxeParPageBreakBefore;
    LayOutAgain();
    // The text's first paragraph stands at the top already.
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {3, page, 1}, {6, 2 * page, 2}}));

    Paragraph().parFlags &= static_cast<std::uint16_t>(~kTxeParPageBreakBefore);
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {3, height, 0}, {6, 2 * height, 0}}));
}

TEST_F(txeLayoutTest, AForcedBreakStartsANewPageAtItsOffsetOnce)
{
    SetText("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 10 * height, 60}, {0, 70, 10 * height, 130}});
    mDocument->forcedBreakOffset = 10;
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, page, 2}, {20, page + height, 2}, {30, page + 2 * height, 2}}));
    EXPECT_LE(mDocument->forcedBreakOffset, 0);
}

TEST_F(txeLayoutTest, AForcedBreakWhenLinesArePlacedAgainMovesThemWithoutBreakingThemAgain)
{
    SetText("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 10 * height, 60}});
    LayOutAgain();
    gLinesBuilt = 0;
    mDocument->forcedBreakOffset = 20;
    txeReplaceBlockLines(mDocument, txeMemoryUse<txeTextBlock>(mDocument->blocks).get(), 20, nullptr);
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, height, 0}, {20, page, 1}, {30, page + height, 1}}));
    EXPECT_EQ(gLinesBuilt, 0);
    EXPECT_EQ(mDocument->forcedBreakOffset, -1);
}

// Placing after a forced break stops where its reader has read; dropped there for a break further on, it ends where
// placing after each break at once ends.
TEST_F(txeLayoutTest, LinesPlacedAsReadAfterForcedBreaksEndWherePlacedAtOnce)
{
    std::vector<Line> atOnce;
    txeRect boundsAtOnce{};
    const std::int32_t page = PlaceAfterTwoBreaks(atOnce, boundsAtOnce);
    const std::int32_t height = LineHeight();
    txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get();
    ASSERT_EQ(atOnce[4], (Line{40, 2 * page, 2}));
    mDocument->forcedBreakOffset = 20;
    {
        txeBlockReplacement asRead(mDocument, block, 20);
        asRead.PlaceThrough(3);
        EXPECT_EQ(Lines()[3], (Line{30, page + height, 1}));
        EXPECT_EQ(Lines()[4], (Line{40, page + height, 1})) << "not yet placed";
    }
    mDocument->forcedBreakOffset = 40;
    txeBlockReplacement(mDocument, block, 40).Finish(nullptr);
    EXPECT_EQ(Lines(), atOnce);
    EXPECT_EQ(mDocument->forcedBreakOffset, -1);
}

// A placing begun again at a later break, from a line it placed, ends as a placing made anew there ends; from a line
// it has not reached it declines.
TEST_F(txeLayoutTest, APlacingBegunAgainAtALaterBreakEndsWherePlacedAtOnce)
{
    std::vector<Line> atOnce;
    txeRect boundsAtOnce{};
    PlaceAfterTwoBreaks(atOnce, boundsAtOnce);
    txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get();
    struct Case {
        std::size_t placedThrough;
        bool begunAgain;
    };
    for (const Case& test : {Case{4, true}, Case{7, true}, Case{2, false}}) {
        LayOutAgain();
        mDocument->forcedBreakOffset = 20;
        txeBlockReplacement placing(mDocument, block, 20);
        placing.PlaceThrough(test.placedThrough);
        mDocument->forcedBreakOffset = 40;
        ASSERT_EQ(placing.Restart(40), test.begunAgain) << test.placedThrough;
        if (!test.begunAgain)
            continue;
        placing.Finish(nullptr);
        EXPECT_EQ(Lines(), atOnce) << test.placedThrough;
        EXPECT_EQ(block->bounds, boundsAtOnce) << test.placedThrough;
        EXPECT_EQ(mDocument->forcedBreakOffset, -1);
    }
}

// A rebuild that places again the lines after those it builds reads none of them where it stands: lines left
// anywhere past the first end where the general rebuild puts them when they stand where they belong. The first
// case rebuilds a line whose next one fits where it stands; in the second a break at 10 moves the lines after it.
TEST_F(txeLayoutTest, ARebuildPlacingTheRestEndsAsTheGeneralOneWhereverTheRestStood)
{
    SetText("aaaaaaaaa bbbbbbbbb\rccccccccc ddddddddd\reeeeeeeee fffffffff\rggggggggg");
    LayOut();
    SetPages({{0, 0, 3 * LineHeight(), 60}});
    txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get();
    const auto rebuildFirstLine = [&](std::int32_t breakAt, void (*build)(txeDocument*, txeTextBlock*)) {
        mDocument->forcedBreakOffset = breakAt;
        block->flags |= kTxeBlockTextChanged | kTxeBlockLinesValid;
        txeMemoryUse<txeLineRecord>(block->lineRecords)[0].flags &= static_cast<std::uint16_t>(~kTxeLineValid);
        build(mDocument, block);
        mDocument->forcedBreakOffset = 0;
    };
    for (const std::int32_t breakAt : {0, 10}) {
        LayOutAgain();
        rebuildFirstLine(breakAt, [](txeDocument* document, txeTextBlock* rebuilt) {
            txeBuildBlockLines(document, rebuilt, nullptr, kTxeLayOutFully);
        });
        const std::vector<Line> general = Lines();
        const txeRect generalBounds = block->bounds;
        LayOutAgain();
        {
            txeMemoryUse<txeLineRecord> records(block->lineRecords);
            for (std::int32_t at = 2; at < txeGetRecordCount(block->lineRecords); ++at) {
                records[at].bounds.top += 1000;
                records[at].bounds.bottom += 1000;
            }
        }
        rebuildFirstLine(breakAt, txeRebuildBlockLinesPlacingRest);
        EXPECT_EQ(Lines(), general) << breakAt;
        EXPECT_EQ(block->bounds, generalBounds) << breakAt;
    }
}

TEST_F(txeLayoutTest, ABlockPushedOntoTheNextPageKeepsItsLineBreaks)
{
    SetBlocks({"aaaaaaaaa\r", "bbbbbbbbb ccccccccc"});
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 3 * height, 60}});
    LayOutAgain();
    ASSERT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, height, 0}, {20, 2 * height, 0}}));
    gLinesBuilt = 0;
    Type(0, '\r');
    const std::int32_t rebuilt = gLinesBuilt;
    LayOut();
    EXPECT_EQ(gLinesBuilt, rebuilt);
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {1, height, 0}, {11, 2 * height, 0}, {21, page, 1}}));
}

// Lines a full build gave, restored after the block moved down and its third line was moved onto a new page, are
// placed rather than built, and end where a full build puts them.
TEST_F(txeLayoutTest, LinesRestoredFromAFullBuildArePlacedWhereAFullBuildPutsThem)
{
    SetBlocks({"aaaaaaaaa\r", "bbbbbbbbb ccccccccc ddddddddd\reeeeeeeee"});
    LayOut();
    SetPages({{0, 0, 3 * LineHeight(), 60}});
    LayOutAgain();
    const std::vector<txeLineRecord> built = txeLineRecordsOf(Block(1));
    Type(0, '\r');
    LayOut();
    txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get() + 1;
    const auto breakAfterSecondLine = [&] {
        mDocument->forcedBreakOffset = block->start + 20;
        txeReplaceBlockLines(mDocument, block, block->start + 20, nullptr);
        mDocument->forcedBreakOffset = 0;
    };
    breakAfterSecondLine();
    block->flags = static_cast<std::uint16_t>((block->flags & ~kTxeBlockLinesValid) | kTxeBlockTextChanged);
    txeBuildBlockLines(mDocument, block, nullptr, kTxeLayOutFully);
    const std::vector<Line> general = Lines();
    const txeRect generalBounds = block->bounds;
    breakAfterSecondLine();
    ASSERT_NE(Lines(), general);
    gLinesBuilt = 0;
    txeRestoreBlockLines(mDocument, block, built);
    EXPECT_EQ(gLinesBuilt, 0);
    EXPECT_EQ(Lines(), general);
    EXPECT_EQ(block->bounds, generalBounds);
}

TEST_F(txeLayoutTest, ABlockLaidOutAgainInsideItsOwnLayoutMovesTheBlocksAfterItOnce)
{
    SetBlocks({"aaaaaaaa bbbbbbbbb ccccccccc\r", "ddddddddd\r", "eeeeeeeee"});
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 10 * height, 60}});
    LayOutAgain();
    mDocument->hooks.BlockLaidOutHook = BreakFromInside;
    gNestedBreak = 20;
    // The blocks after the edited one are only moved: where the next one now stands is the one place it is told.
    Type(2, 'x');
    EXPECT_EQ(Block(1).bounds.top, page + height);
    LayOut();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {10, height, 0}, {20, page, 1}, {30, page + height, 1},
                                          {40, page + 2 * height, 1}}));
}

TEST_F(txeLayoutTest, AWidowMovesItsParagraphToTheNextPage)
{
    SetText("aa\raaaaaaaaa bbbbbbbbb ccccccccc");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 3 * height, 60}});
    LayOutAgain();
    ASSERT_EQ(Lines().at(3), (Line{23, page, 1}));
    mDocument->layout.widowMinimum = 2;
    LayOutAgain();
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 0, 0}, {3, page, 1}, {13, page + height, 1}, {23, page + 2 * height, 1}}));
}

TEST_F(txeLayoutTest, AnEditReLaysOutOnlyTheLinesWhosePlacesChange)
{
    std::vector<std::string> pieces;
    std::string paragraph;
    for (int word = 0; word < 50; ++word)
        paragraph += "abc ";
    paragraph.back() = '\r';
    for (int block = 0; block < 5; ++block)
        pieces.push_back(paragraph + paragraph);
    SetBlocks(pieces);
    LayOut();
    const std::vector<Line> before = Lines();
    ASSERT_EQ(before.size(), 5u * 2 * 25 + 1);  // and the empty line after the last paragraph end
    gLinesBuilt = 0;

    // A letter more in a word of the second block still leaves every line break where it was: the lines around it
    // are built again, up to the first old line that still fits where it was.
    const txeChangedRange changed = Type(400 + 9, 'x');
    LayOut();
    EXPECT_GE(gLinesBuilt, 1);
    EXPECT_LE(gLinesBuilt, 3);
    EXPECT_EQ(changed.lineCount, gLinesBuilt);
    EXPECT_EQ(changed.start, 400);
    std::vector<Line> after = Lines();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[51].start, before[51].start);
    EXPECT_EQ(after[52].start, before[52].start + 1);
    EXPECT_EQ(after.back().start, before.back().start + 1);
    EXPECT_EQ(after.back().top, before.back().top);
}

// Laid out later by a caller that keeps no changed range, as when the pages are next counted, a typed letter's block
// still tells its hook only the lines built again, so that pagination need not read the rest as changed.
TEST_F(txeLayoutTest, AnEditLaidOutWithoutAChangedRangeTellsTheHookTheLinesBuiltAgain)
{
    std::string paragraph;
    for (int word = 0; word < 50; ++word)
        paragraph += "abc ";
    paragraph.back() = '\r';
    std::vector<std::pair<std::int32_t, std::int32_t>> told;
    for (const bool kept : {true, false}) {
        SetText(paragraph + paragraph);
        LayOut();
        mDocument->hooks.BlockLaidOutHook = NoteLaidOutRange;
        gLaidOutRanges.clear();
        if (kept) {
            Type(9, 'x');
        } else {
            txeBuildBlockLines(mDocument, TypeUnlaidOut(9, 'x'), nullptr, kTxeLayOutChanged);
            txeUnuseMemory(mDocument->blocks);
        }
        mDocument->hooks.BlockLaidOutHook = txeDefaultBlockLaidOut;
        ASSERT_EQ(gLaidOutRanges.size(), 1u);
        told.push_back(gLaidOutRanges.front());
    }
    EXPECT_EQ(told[1], told[0]);
    EXPECT_LT(told[1].second, static_cast<std::int32_t>(paragraph.size()));
}
TEST_F(txeLayoutTest, AnEditLaidOutInPartEndsAsALayoutFromScratchWould)
{
    for (const bool pages : {false, true}) {
        SetBlocks({"aaa bbb ccc d", "dd eee fff ggg\rhhh iii", "jjj kkk lll mmm nnn\rooo"});
        txeForgetDocumentPositions(mDocument);
        if (pages)
            SetPages({{0, 0, 36, 60}});
        LayOut();
        Type(2, 'x');
        Type(16, 'y');
        LayOut();
        const std::vector<Line> incremental = Lines();
        LayOutAgain();
        EXPECT_EQ(incremental, Lines()) << pages;
    }
}

TEST_F(txeLayoutTest, PageInsetsAreAskedOncePerPageAndPushTheFirstLineDown)
{
    SetText("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee");
    LayOut();
    const std::int32_t height = LineHeight();
    const std::int32_t page = SetPages({{0, 0, 2 * height + 3, 60}});
    mDocument->hooks.PageInsetsHook = TopInsetOfThree;
    LayOutAgain();
    EXPECT_EQ(gInsetPages, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Lines(), (std::vector<Line>{{0, 3, 0}, {10, 3 + height, 0}, {20, page + 3, 1}, {30, page + 3 + height, 1},
                                          {40, 2 * page + 3, 2}}));
}

TEST_F(txeLayoutTest, AParagraphMovedToANewPageLosesItsSpaceBefore)
{
    std::int32_t height = 0;
    const std::int32_t page = LayOutThirdParagraphOnANewPage("aaaaaaaaa\rbbbbbbbbb\rccccccccc", height);
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], (Line{20, page, 1}));
    const txeTextBlock block = Block(0);
    txeMemoryUse<txeLineRecord> records(block.lineRecords);
    EXPECT_EQ(records[1].bounds.bottom, lines[1].top + height + 4);  // the space stays on the first page
    EXPECT_EQ(records[2].bounds.bottom, page + height);
}

// The second paragraph, placed first, stands as respacing leaves it; the third, like it but for its lost space, does
// not.
TEST_F(txeLayoutTest, AParagraphPlacedBelowAnotherGetsBackTheSpaceBeforeItLostAtAPageTop)
{
    std::int32_t height = 0;
    const std::int32_t page =
        LayOutThirdParagraphOnANewPage("aaaaaaaaa\rbbbbbbbbb\rccccccccc\rddddddddd", height);
    ASSERT_EQ(Lines()[2], (Line{20, page, 1}));
    mDocument->forcedBreakOffset = 10;
    txeReplaceBlockLines(mDocument, txeMemoryUse<txeTextBlock>(mDocument->blocks).get(), 10, nullptr);
    EXPECT_EQ(Lines(),
              (std::vector<Line>{{0, 0, 0}, {10, page, 1}, {20, page + height, 1}, {30, 2 * page, 2}}));
    const txeTextBlock block = Block(0);
    txeMemoryUse<txeLineRecord> records(block.lineRecords);
    EXPECT_EQ(records[1].bounds.bottom, page + height);
    EXPECT_EQ(records[2].bounds.bottom, page + 2 * height + 4);
}

// Each edit is made in the second block, which starts at 10.
class txeRelayedLinesTest : public txeLayoutTest, public testing::WithParamInterface<txeTestEdit> {};

// Lines a full build gave before the edit, laid out again over it, are record for record the lines a full build of
// the edited text gives, on both sides of a page break.
TEST_P(txeRelayedLinesTest, AreTheLinesOfAFullBuild)
{
    SetBlocks({"aaaaaaaaa\r", "aaaa bbbb cccc dddd eeee\rffff gggg hhhh iiii\rjjjj"});
    LayOut();
    SetPages({{0, 0, 3 * LineHeight(), 60}});
    LayOutAgain();
    const std::vector<txeLineRecord> before = txeLineRecordsOf(Block(1));
    const txeTestEdit& edit = GetParam();
    edit.ApplyTo(mHandle);
    const std::int32_t lengthChange =
        edit.inserted.empty() ? -edit.deleted : static_cast<std::int32_t>(edit.inserted.size());
    txeTextBlock* block = txeMemoryUse<txeTextBlock>(mDocument->blocks).get() + 1;
    block->flags = static_cast<std::uint16_t>((block->flags & ~kTxeBlockLinesValid) | kTxeBlockTextChanged);
    txeBuildBlockLines(mDocument, block, nullptr, kTxeLayOutFully);
    const std::vector<txeLineRecord> built = txeLineRecordsOf(*block);
    const txeRect builtBounds = block->bounds;
    const txeLineRecord builtLast = block->lastLineCopy;
    ASSERT_NE(built.size(), 0U);

    gLinesBuilt = 0;
    txeRelayEditedBlockLines(mDocument, block, before, edit.at, lengthChange, edit.at,
                             edit.at + std::max(lengthChange, 0));
    const std::vector<txeLineRecord> relaid = txeLineRecordsOf(*block);
    EXPECT_LT(gLinesBuilt, static_cast<std::int32_t>(built.size()) - 1);
    ASSERT_EQ(relaid.size(), built.size());
    EXPECT_EQ(std::memcmp(relaid.data(), built.data(), built.size() * sizeof(txeLineRecord)), 0);
    EXPECT_EQ(block->bounds, builtBounds);
    EXPECT_EQ(std::memcmp(&block->lastLineCopy, &builtLast, sizeof builtLast), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, txeRelayedLinesTest,
    testing::Values(txeTestEdit{"InsertAtAParagraphStart", 10, "x", 0}, txeTestEdit{"InsertInAParagraph", 17, "xy", 0},
                    txeTestEdit{"InsertAtAParagraphEnd", 34, "x", 0}, txeTestEdit{"InsertAtALineEnd", 20, "x", 0},
                    txeTestEdit{"InsertMovingAWordOn", 12, "xxx", 0}, txeTestEdit{"ReturnTyped", 17, "\r", 0},
                    txeTestEdit{"InsertOnTheNextPage", 46, "x", 0},
                    txeTestEdit{"DeleteAtAParagraphStart", 35, "", 1}, txeTestEdit{"DeleteInAParagraph", 16, "", 3},
                    txeTestEdit{"DeleteAtAParagraphEnd", 33, "", 1}, txeTestEdit{"DeleteMovingAWordBack", 10, "", 3},
                    txeTestEdit{"DeleteAParagraphEnd", 34, "", 1}),
    [](const testing::TestParamInfo<txeTestEdit>& info) { return std::string(info.param.name); });

} // namespace
