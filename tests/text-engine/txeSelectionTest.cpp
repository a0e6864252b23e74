/*
 * Exercises selecting text: clicks and drags, joining and ordering of ranges, the highlight shape,
 * caret visibility, and the lookups that turn points into pages, lines and locations. Most tests
 * insert a short text, drive the selection through Click, Select or txeSelectOffsets, and compare
 * offsets or rectangles. Points are given as vertical then horizontal; a character is 6 wide and
 * nine of them fill a line, so horizontal 42 on the first line means offset 7. Some tests write
 * selection points, runs or marks straight into the document's memory, and each such direct use is
 * matched by a release.
 */
#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class txeSelectionTest : public txeEditingFixture {
protected:
    // Taken from the style, so the expected rectangles follow the font's metrics instead of a
    // fixed number.
    std::int32_t LineHeight() { return Style(0).ascent + Style(0).descent; }

    // Points at the offsets, two to a range.
    void SetPoints(const std::vector<std::int32_t>& offsets)
    {
        txeSetMemorySize(mDocument->selectionPoints, static_cast<std::int32_t>(offsets.size()));
        mDocument->selectionRangeCount = static_cast<std::uint16_t>(offsets.size() / 2);
        txeMemoryUse<txeSelectionPoint> points(mDocument->selectionPoints);
        for (std::size_t index = 0; index < offsets.size(); ++index) {
            // Resets the whole point first, so flags from an earlier case do not survive.
            points[static_cast<std::int32_t>(index)] = txeSelectionPoint{};
            points[static_cast<std::int32_t>(index)].offset = offsets[index];
        }
    }
    std::vector<std::int32_t> PointOffsets()
    {
        // With no ranges there is still one point, the caret, so one offset is returned and not
        // none.
        const std::int32_t used = mDocument->selectionRangeCount == 0 ? 1 : mDocument->selectionRangeCount * 2;
        std::vector<std::int32_t> offsets;
        txeMemoryUse<txeSelectionPoint> points(mDocument->selectionPoints);
        for (std::int32_t index = 0; index < used; ++index)
            offsets.push_back(points[index].offset);
        return offsets;
    }

    // A press at the first point, then a move and a release at the second. Equal points make a
    // plain click; different ones make a drag.
    void Click(txePoint down, txePoint up, std::uint32_t modifiers)
    {
        txeTrackClick(mHandle, &down, kTxeMouseDown, modifiers, 0, txeAutoScroll::No);
        txeTrackClick(mHandle, &up, kTxeMouseStillDown, modifiers, 0, txeAutoScroll::No);
        txeTrackClick(mHandle, &up, kTxeMouseUp, modifiers, 0, txeAutoScroll::No);
    }
    txeOffsetPair Bounds()
    {
        txeOffsetPair bounds{};
        txeSelectionBounds(mHandle, &bounds.start, &bounds.end);
        return bounds;
    }

    // "aaaa" in style 0, "bbbb" in a copy of it with the flags, "cc" in style 0.
    void ThreeRuns(std::uint32_t styleFlags)
    {
        Insert("aaaabbbbcc");
        // Works on a copy, so the flags reach only the new style and style 0 stays as it was.
        txeStyleRecord style = Style(0);
        style.styleFlags |= styleFlags;
        // The count before appending is the index the new record will get.
        const auto styleB = static_cast<std::uint16_t>(txeGetRecordCount(mDocument->styles));
        *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, txeClearRecords::No)) = style;
        txeUnuseMemory(mDocument->styles);
        auto* runs = static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 1, 2));
        runs[0] = txeRun{4, styleB, 0};
        runs[1] = txeRun{8, 0, 0};
        txeUnuseMemory(mDocument->styleRuns);
        // Both new runs refer to a style, so each adds one use: the new style gets its first, and
        // style 0 one more for "cc".
        txeAddStyleUses(mDocument, styleB, 1);
        txeAddStyleUses(mDocument, 0, 1);
    }
};

TEST_F(txeSelectionTest, EmptyRangesGoAndTouchingRangesJoin)
{
    Insert("abcdefghij");
    struct Case {
        std::vector<std::int32_t> points;
        std::int32_t index;
        std::int32_t deleted;
        std::int32_t rangesLeft;
    };
    // Touching ranges 0-2 and 2-5 lose the two points where they meet and become 0-5. An empty
    // second range loses both its points. An empty only range loses just one, since the other
    // stays as the caret. Separate ranges lose nothing, and index keeps its -1.
    for (const Case& c : {Case{{0, 2, 2, 5}, 1, 2, 1}, Case{{0, 2, 4, 4}, 2, 2, 1}, Case{{3, 3}, 0, 1, 0},
                          Case{{0, 2, 4, 6}, -1, 0, 2}}) {
        SetPoints(c.points);
        std::int32_t index = -1;
        EXPECT_EQ(txeRemoveEmptyRange(mDocument, &index), c.deleted);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(mDocument->selectionRangeCount, c.rangesLeft);
    }

    // The last range is the current one, so the pointer starts at 7. Swapping its two points puts
    // the reversed range in order and leaves the first range alone.
    SetPoints({0, 2, 7, 4});
    txeSelectionPoint* current = txeCurrentPoints(mDocument);
    EXPECT_EQ(current->offset, 7);
    txeSwapPoints(current);
    txeUnuseMemory(mDocument->selectionPoints);
    EXPECT_EQ(PointOffsets(), (std::vector<std::int32_t>{0, 2, 4, 7}));
}

// The drag begins at 42 / 6 = 7 and ends at 18 / 6 = 3, yet the points are stored as 3 and 7. The
// later click at 54 would add the empty range 9-9, which is dropped on release while the older
// range stays.
TEST_F(txeSelectionTest, MouseUpDropsAnEmptyAddedRangeAndOrdersTheRest)
{
    Insert("abcdefghij");
    // Dragged backwards from 7 to 3.
    Click({2, 42}, {2, 18}, 0);
    EXPECT_EQ(PointOffsets(), (std::vector<std::int32_t>{3, 7}));
    // A click that adds a range without dragging leaves nothing to add.
    Click({2, 54}, {2, 54}, kTxeClickAddRange);
    EXPECT_EQ(PointOffsets(), (std::vector<std::int32_t>{3, 7}));
}

TEST_F(txeSelectionTest, ExtendingFromTheAnchorKeepsTheAnchorFixed)
{
    Insert("abcdefghij");
    struct Case {
        std::uint32_t modifiers;
        txeOffsetPair selected;
    };
    for (const Case& c : {Case{kTxeClickExtend, {0, 7}}, Case{kTxeClickExtend | kTxeClickFromAnchor, {0, 2}}}) {
        // Makes the selection 2 to 7 anew for each case, with the anchor at 2 where the press
        // fell.
        Click({2, 12}, {2, 42}, 0);
        const txePoint start{2, 0};
        // Extending to offset 0 keeps the far end and gives 0 to 7. With the anchor flag the
        // selection turns around 2 instead, giving 0 to 2 and letting go of the text up to 7.
        txeTrackClick(mHandle, &start, kTxeMouseDown, c.modifiers, 0, txeAutoScroll::No);
        txeTrackClick(mHandle, &start, kTxeMouseUp, c.modifiers, 0, txeAutoScroll::No);
        EXPECT_EQ(Bounds().start, c.selected.start) << c.modifiers;
        EXPECT_EQ(Bounds().end, c.selected.end) << c.modifiers;
    }
}

TEST_F(txeSelectionTest, RectangularSelectionHighlightsTheColumnBetweenItsCorners)
{
    Insert("abcdefghijklmnopqrstuvwxyz");
    const std::int32_t line = LineHeight();
    struct Case {
        txePoint down;
        txePoint up;
        txeRect highlight;
    };
    // The columns come from the horizontal positions 12 and 30, the rows from the lines the two
    // points fall in, whichever point was pressed first. A single rectangle is expected, because
    // the column is equally wide on each line.
    for (const Case& c : {Case{{2, 12}, {2 * line + 2, 30}, {0, 12, 3 * line, 30}},
                          Case{{line + 2, 30}, {2, 12}, {0, 12, 2 * line, 30}},
                          // A column without width is still two pixels wide.
                          Case{{2, 24}, {line + 2, 24}, {0, 24, 2 * line, 26}}}) {
        Click(c.down, c.up, kTxeClickRectangular);
        ASSERT_EQ(txeRangeCount(mHandle), 1);
        txeUpdateHighlightShape(mDocument);
        txeShapeWalk walk;
        txeBeginShapeWalk(mDocument->highlight, &walk);
        // The walk's bounds point into the highlight's memory, so count and rectangle are copied
        // before that memory is released.
        const std::int16_t count = walk.count;
        const txeRect bounds = *walk.bounds;
        txeUnuseMemory(mDocument->highlight);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(bounds, c.highlight) << c.down.v << "," << c.down.h;
    }
    // Text flow covers the first line to the end of its text.
    Click({2, 12}, {line + 2, 30}, 0);
    txeUpdateHighlightShape(mDocument);
    txeRect flow;
    txeShapeBounds(&flow, mDocument->highlight);
    // Nine characters of 6 reach 54, past the 30 where the drag ended.
    EXPECT_EQ(flow.right, 54);
}

TEST_F(txeSelectionTest, StylesThatSelectWholeRunsWidenClicksToTheRun)
{
    ThreeRuns(0x8);
    // Horizontal 33 lies inside the flagged run, so a click without any drag selects all of 4 to
    // 8. The click at 9 falls into a plain run and leaves just a caret at 2.
    Click({2, 33}, {2, 33}, 0);
    EXPECT_EQ(Bounds(), (txeOffsetPair{4, 8}));
    Click({2, 9}, {2, 9}, 0);
    EXPECT_EQ(Bounds(), (txeOffsetPair{2, 2}));
    EXPECT_EQ(txeRangeCount(mHandle), 0);
    // Here the modifier asks for whole runs, so even the unflagged run around offset 9 is selected
    // from 8 to 10.
    txeSelectOffsets(mHandle, 9, 9, kTxeClickStyleRuns, txeDraw::No);
    EXPECT_EQ(Bounds(), (txeOffsetPair{8, 10}));
}

TEST_F(txeSelectionTest, DragsThatBeginInAKeepingRunStayInsideIt)
{
    ThreeRuns(0x40);
    // The press at 30 is offset 5, inside the flagged run. The drag goes on past the run, but the
    // selection stops at its end, 8.
    Click({2, 30}, {40, 58}, 0);
    EXPECT_EQ(Bounds(), (txeOffsetPair{5, 8}));
    // Text in other styles lets the drag go anywhere.
    Click({2, 6}, {40, 58}, 0);
    EXPECT_EQ(Bounds(), (txeOffsetPair{1, 10}));
}

TEST_F(txeSelectionTest, LineNumbersCountVisualLinesFromOne)
{
    // Nine characters fill a line: "abcdefghi" / "jklm\r" / "xy".
    Insert("abcdefghijklm\rxy");
    // Without this attribute bit the line number is 0 whatever the offset; with it, counting
    // starts at 1.
    EXPECT_EQ(txeLineNumberAt(mHandle, 5, false), 0);
    mDocument->attributes |= 0x20;
    struct Case {
        std::int32_t offset;
        bool endOfLine;
        std::int32_t line;
    };
    for (const Case& c : {Case{0, false, 1}, Case{0, true, 1}, Case{8, false, 1}, Case{9, true, 1},
                          Case{9, false, 2}, Case{13, false, 2}, Case{14, false, 3}, Case{16, false, 3},
                          Case{99, false, 3}, Case{-5, false, 1}})
        EXPECT_EQ(txeLineNumberAt(mHandle, c.offset, c.endOfLine), c.line) << c.offset << "," << c.endOfLine;
}

TEST_F(txeSelectionTest, RangeRectCoversTheRangesLines)
{
    Insert("abcdefghijklmnopqrstuvwxyz");
    const std::int32_t line = LineHeight();
    struct Case {
        txeOffsetPair range;
        txeRect expected;
    };
    // Inside one line the rectangle runs between the two offsets: 11 and 13 are the third and
    // fifth places of the line starting at 9, hence 12 to 24. Over several lines it takes their
    // full width, 0 to 54. Reversed ends give the same result, and an empty range a rectangle
    // without width.
    for (const Case& c : {Case{{2, 4}, {0, 12, line, 24}}, Case{{4, 2}, {0, 12, line, 24}},
                          // An end where a visual line ends stays on it.
                          Case{{2, 9}, {0, 12, line, 54}}, Case{{11, 13}, {line, 12, 2 * line, 24}},
                          Case{{7, 11}, {0, 0, 2 * line, 54}}, Case{{5, 25}, {0, 0, 3 * line, 54}},
                          Case{{3, 3}, {0, 18, line, 18}}}) {
        txeRect rect;
        const std::int32_t baseline =
            txeRangeRect(mHandle, &c.range, txeCoordinates::Document, txeRectScale::None, &rect);
        EXPECT_EQ(rect, c.expected) << c.range.start << "-" << c.range.end;
        EXPECT_EQ(baseline, Style(0).descent) << c.range.start << "-" << c.range.end;
    }
    // Moves the view down by one line, so the second line's rectangle starts at 0 in view
    // coordinates.
    mDocument->drawingOrigin = {line, 0};
    const txeOffsetPair second{11, 13};
    txeRect view;
    txeRangeRect(mHandle, &second, txeCoordinates::View, txeRectScale::None, &view);
    EXPECT_EQ(view, (txeRect{0, 12, line, 24}));
    // None: the selection.
    Select(1, 3);
    txeRangeRect(mHandle, nullptr, txeCoordinates::Document, txeRectScale::None, &view);
    EXPECT_EQ(view, (txeRect{0, 6, line, 18}));
}

TEST_F(txeSelectionTest, PagesUnderPointsInPageLayout)
{
    Insert("abc");
    const txeRect page{0, 0, 100, 60};
    txeSetShapeRect(mDocument->pageArea, &page);
    txeComputeShapeBounds(mDocument->pageArea);
    mDocument->layout.layoutFlags |= kTxePagesBelow;
    // A page of 100 and a gap of 20 repeat each 120 points, so page n starts at n * 120.
    mDocument->layout.pageGap = {20, 0};
    // Set by hand because three characters would not fill five pages: 600 / 120 gives pages 0 to
    // 4.
    mDocument->extent.bottom = 600;
    struct Case {
        txePoint point;
        std::int32_t page;
        bool inPageArea;
        bool outsideItsPage;
    };
    // A point in the gap, such as 110, belongs to the page above but lies outside its area. Points
    // before the first page or beyond the last are held to pages 0 and 4.
    for (const Case& c : {Case{{50, 10}, 0, true, false}, Case{{110, 10}, 0, false, true},
                          Case{{130, 10}, 1, true, false}, Case{{130, 70}, 1, false, true},
                          Case{{-40, 10}, 0, false, true}, Case{{5000, 10}, 4, false, true}}) {
        // Starts from a value no case expects, so an offset left unwritten would be noticed.
        txePoint offset{-1, -1};
        std::int32_t height = 0;
        std::int32_t last = 0;
        EXPECT_EQ(txePageAtPoint(mHandle, &c.point, &offset, nullptr, &height, &last, txeCoordinates::Document), c.page)
            << c.point.v;
        EXPECT_EQ(offset, (txePoint{c.page * 120, 0}));
        EXPECT_EQ(height, 120);
        EXPECT_EQ(last, 600);
        std::uint32_t flags = 0;
        EXPECT_EQ(txePointInPageArea(mHandle, &c.point, nullptr, &flags), c.inPageArea) << c.point.v;
        EXPECT_EQ((flags & kTxeOutsideItsPage) != 0, c.outsideItsPage) << c.point.v;
    }
    // In view coordinates the drawing origin is added first.
    mDocument->drawingOrigin = {120, 0};
    // 10 + 120 = 130 falls on page 1.
    const txePoint top{10, 10};
    EXPECT_EQ(txePageAtPoint(mHandle, &top, nullptr, nullptr, nullptr, nullptr, txeCoordinates::View), 1);
    // Outside page layout every point is on page 0.
    mDocument->layout.layoutFlags &= ~kTxePagesBelow;
    // With pages on, 500 would be on page 500 / 120 = 4, so the 0 shows that the flag is what
    // counts.
    const txePoint far{500, 10};
    EXPECT_EQ(txePageAtPoint(mHandle, &far, nullptr, nullptr, nullptr, nullptr, txeCoordinates::Document), 0);
}

TEST_F(txeSelectionTest, PointLocationsDescribeWhereAClickFell)
{
    Insert("ab\rcd");
    const std::int32_t line = LineHeight();
    txeMarkRecord mark{};
    // The mark covers "cd", the whole second line, so a point there reports the mark and one on
    // the first line does not.
    mark.start = 3;
    mark.end = 5;
    *static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->secondMarks, 0, 1)) = mark;
    txeUnuseMemory(mDocument->secondMarks);
    const txeRect excluded{500, 40, 510, 60};
    txeSetShapeRect(mDocument->exclusionArea, &excluded);
    txeComputeShapeBounds(mDocument->exclusionArea);
    txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    struct Case {
        txePoint point;
        std::uint32_t bits;
    };
    // Bits are compared as a whole, so a location reporting one bit too many fails as well.
    const std::uint32_t inside = kTxeInVisibleArea | kTxeInPageArea | kTxeAboveTextBottom;
    for (const Case& c : {Case{{2, 3}, inside}, Case{{line + 2, 3}, inside | kTxeOnSecondListMark},
                          Case{{505, 45}, kTxeInVisibleArea | kTxeBelowText | kTxeInExclusionArea},
                          // The page area ends with the text.
                          Case{{900, 3}, kTxeInVisibleArea | kTxeBelowText},
                          Case{{2, 70}, kTxeRightOfText}, Case{{2, -3}, kTxeLeftOfText},
                          Case{{-5, 3}, kTxeAboveText}}) {
        EXPECT_EQ(txePointLocation(mHandle, &c.point, nullptr), c.bits) << c.point.v << "," << c.point.h;
    }
    // The shift is added to the point before it is judged: -77 + 80 = 3 is the same place as the
    // first case.
    const txePoint shift{0, 80};
    const txePoint left{2, -77};
    EXPECT_EQ(txePointLocation(mHandle, &left, &shift), inside);
}

TEST_F(txeSelectionTest, CaretDrawingObeysTheSelectionAndActivation)
{
    Insert("abc");
    txeDrawCaretMode(mHandle, kTxeCaretShow);
    EXPECT_EQ(txeCaretVisible(mHandle), 1);
    // Only the call with true takes the caret away; with false it stays where it was.
    txeHideForEdit(mDocument, false);
    EXPECT_EQ(txeCaretVisible(mHandle), 1);
    txeHideForEdit(mDocument, true);
    EXPECT_EQ(txeCaretVisible(mHandle), 0);

    // With activation value 2 a request to show the caret has no effect. After value 1 a selected
    // range, here 0 to 2, still keeps it hidden.
    txeSetActive(mHandle, 2, 0, txeDraw::No);
    txeDrawCaretMode(mHandle, kTxeCaretShow);
    EXPECT_EQ(txeCaretVisible(mHandle), 0);
    txeSetActive(mHandle, 1, 0, txeDraw::No);
    Select(0, 2);
    txeDrawCaretMode(mHandle, kTxeCaretShow);
    EXPECT_EQ(txeCaretVisible(mHandle), 0);
}

TEST_F(txeSelectionTest, InvalidatingPointsHidesTheCaretOnlyWhenAsked)
{
    Insert("abc");
    for (const bool hide : {false, true}) {
        txeSetCaretOffset(mHandle, 1);
        txeDrawCaretMode(mHandle, kTxeCaretShow);
        // Clears the recompute flag and the changed attribute first, so finding them set
        // afterwards proves that the call did it. Both are expected whether or not the caret is
        // hidden.
        txeCurrentPoints(mDocument)->flags = 0;
        txeUnuseMemory(mDocument->selectionPoints);
        mDocument->attributes &= ~kTxeChanged;
        txeInvalidatePoints(mDocument, hide);
        EXPECT_EQ(txeCaretVisible(mHandle), hide ? 0 : 1);
        EXPECT_TRUE(txeCurrentPoints(mDocument)->flags & kTxePointRecompute);
        txeUnuseMemory(mDocument->selectionPoints);
        EXPECT_TRUE(mDocument->attributes & kTxeChanged);
        // Hides the caret so that the next pass begins from the same state.
        txeDrawCaretMode(mHandle, kTxeCaretHide);
    }
}

TEST_F(txeSelectionTest, ForgettingRangePositionsDropsOnlyTheBlocksItMeets)
{
    SetBlocks({"abc", "def"});
    // Puts the block's positions into the cache and releases them at once, so they are cached but
    // not in use when the range is forgotten.
    const auto measure = [&](std::int32_t index) {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        txeReleaseCachedPositions(mDocument, txeBlockPositions(mDocument, &blocks[index]));
    };
    // Looks without measuring, because a lookup that filled the cache would find positions for any
    // block.
    const auto cached = [&](std::int32_t index) {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        const txeMemory positions = txeCacheBlockPositions(mDocument, &blocks[index], nullptr,
                                                           txeCacheLookup::FindOnly, txeCacheUsers::Any);
        txeReleaseCachedPositions(mDocument, positions);
        return positions != kTxeNoMemory;
    };
    struct Case {
        txeOffsetPair range;
        bool first;
        bool second;
    };
    // The blocks meet at offset 3. A range ending there leaves the second block's positions alone,
    // while an empty range at 3 counts as the second block's. The range 2 to 4 reaches into both.
    for (const Case& c : {Case{{4, 5}, true, false}, Case{{0, 3}, false, true}, Case{{3, 3}, true, false},
                          Case{{2, 4}, false, false}}) {
        measure(0);
        measure(1);
        txeForgetRangePositions(mDocument, c.range.start, c.range.end);
        EXPECT_EQ(cached(0), c.first) << c.range.start << "-" << c.range.end;
        EXPECT_EQ(cached(1), c.second) << c.range.start << "-" << c.range.end;
    }
}

TEST_F(txeSelectionTest, RunsInAnUnhighlightedStyleStayOutOfTheHighlight)
{
    ThreeRuns(0x1);
    txeSelectOffsets(mHandle, 2, 10, kTxeClickCharacters, txeDraw::No);
    txeUpdateHighlightShape(mDocument);
    const auto highlighted = [&](std::int32_t h) {
        const txePoint point{2, h};
        return txePointInShape(mDocument->highlight, &point, nullptr, nullptr, nullptr) != 0;
    };
    // 18 lies in the selected part of "aaaa", 30 and 45 in the flagged run, and 50 in "cc". The
    // highlight therefore has a hole in it, though the selection itself runs from 2 to 10.
    EXPECT_TRUE(highlighted(18));
    EXPECT_FALSE(highlighted(30));
    EXPECT_FALSE(highlighted(45));
    EXPECT_TRUE(highlighted(50));
}

TEST_F(txeSelectionTest, ExtendingOffsetsFromTheSelectionStartKeepsThatStart)
{
    Insert("one two three");
    struct Case {
        std::uint32_t units;
        txeOffsetPair selected;
    };
    for (const Case& c : {Case{kTxeClickWords, {4, 13}}, Case{kTxeClickWords | kTxeClickExtend, {5, 13}}}) {
        // Puts the caret inside "two", which spans 4 to 7; the start of -1 below means the
        // selection's own start.
        txeSetCaretOffset(mHandle, 5);
        // Offset 9 lies in "three" and widens to its end, 13. Words alone also widen the start
        // from 5 back to 4, but extending keeps it at 5.
        txeSelectOffsets(mHandle, -1, 9, c.units, txeDraw::No);
        EXPECT_EQ(Bounds(), c.selected) << c.units;
    }
}

TEST_F(txeSelectionTest, FieldSelectionsEndOnTheLineTheFieldEnds)
{
    Insert("ab\tcd\tef");
    // The temporary holds the memory until the flags are copied out, then lets it go.
    const auto flags = [&](std::int32_t index) {
        return txeMemoryUse<txeSelectionPoint>(mDocument->selectionPoints)[index].flags;
    };
    const txePoint down{2, 3};
    // A press selects the field with its tab, 0 to 3. Offset 3 could also be read as the start of
    // the next field, so only the end point is marked as sitting at a line end.
    txeTrackClick(mHandle, &down, kTxeMouseDown, kTxeClickFields, 0, txeAutoScroll::No);
    EXPECT_EQ(Bounds(), (txeOffsetPair{0, 3}));
    EXPECT_FALSE(flags(0) & kTxePointAtLineEnd);
    EXPECT_TRUE(flags(1) & kTxePointAtLineEnd);
    const txePoint drag{2, 27};
    txeTrackClick(mHandle, &drag, kTxeMouseStillDown, kTxeClickFields, 0, txeAutoScroll::No);
    // The drag takes in the second field, up to the tab before offset 6, and the mark has to
    // follow the end point there.
    EXPECT_EQ(Bounds(), (txeOffsetPair{0, 6}));
    EXPECT_FALSE(flags(0) & kTxePointAtLineEnd);
    EXPECT_TRUE(flags(1) & kTxePointAtLineEnd) << "the moving point";
    txeTrackClick(mHandle, &drag, kTxeMouseUp, kTxeClickFields, 0, txeAutoScroll::No);
}

// Notes the offsets of the two points for each call. The hook receives no fixture, so the list is
// static and the test empties it before use.
struct HeardLoop {
    inline static std::vector<std::pair<std::int32_t, std::int32_t>> points;
    static void Hook(txeDocument*, std::int16_t, std::int32_t, std::int32_t, const txeSelectionPoint* first,
                     const txeSelectionPoint* second)
    {
        points.emplace_back(first->offset, second->offset);
    }
};

TEST_F(txeSelectionTest, TheClickLoopHookHearsTheLastRangesPoints)
{
    Insert("abcdefgh");
    HeardLoop::points.clear();
    mDocument->hooks.ClickLoopHook = HeardLoop::Hook;
    Click({2, 6}, {2, 30}, 0);
    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The three calls match Click's press, move and release. The press at 6 / 6 = 1 hears both
    // points there, and the other two hear the second point at 30 / 6 = 5.
    EXPECT_EQ(HeardLoop::points, (Pairs{{1, 1}, {1, 5}, {1, 5}}));
}

txeRegionRects gClipWhileDrawing;

// Takes the place of a style's drawText to note the clip in force, then draws as usual so the text
// still shows up in DrawnTexts. Each call overwrites the clip, so the last one drawn is what
// remains.
void DrawSelectionRecordingClip(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                       std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, std::int16_t drawMode)
{
    gClipWhileDrawing = txeGraphics().Clip();
    txeDrawText(document, walker, text, start, count, info, extraWidth, drawMode);
}

TEST_F(txeSelectionTest, TheHighlightHookPaintsTheHighlightAndRedrawsWhatItLeft)
{
    Insert("abcdefghijklmnop");
    const std::int32_t line = LineHeight();
    Select(0, 4);
    txeUpdateHighlightShape(mDocument);
    // The given shape is the highlight itself, so it is painted: four characters of 6 wide on the
    // first line.
    txePaintHighlightShape(mDocument, mDocument->highlight);
    EXPECT_EQ(mGraphics.highlighted, (std::vector<txeShortRect>{{0, 0, static_cast<std::int16_t>(line), 24}}));

    mGraphics.drawn.clear();
    Style(0).styleProcs.drawText = DrawSelectionRecordingClip;
    // Covers part of the second line, which is outside the highlight, so the hook has to erase it
    // and draw its text again.
    const txeRect left{line, 0, 2 * line, 30};
    const txeMemory shape = txeNewShape(mDocument->globals->memory, &left);
    txeBeginDraw(mDocument, nullptr);
    txePaintHighlightShape(mDocument, shape);
    txeEndDraw(mDocument, nullptr);
    txeDisposeShape(shape);
    EXPECT_EQ(mGraphics.highlighted.size(), 1u) << "what the highlight left is not painted";
    const txeShortRect erased{static_cast<std::int16_t>(line), 0, static_cast<std::int16_t>(2 * line), 30};
    EXPECT_TRUE(std::any_of(mGraphics.filled.begin(), mGraphics.filled.end(),
                            [&](const auto& fill) { return fill.first == erased; }));
    const std::vector<std::string> texts = DrawnTexts();
    // The text is drawn as a whole run although the rectangle covers only 30 / 6 = 5 characters;
    // the clip keeps the rest from being touched.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "jklmnop"), texts.end());
    EXPECT_EQ(gClipWhileDrawing, (txeRegionRects{erased})) << "lines are redrawn only inside the rectangle";
}

} // namespace
