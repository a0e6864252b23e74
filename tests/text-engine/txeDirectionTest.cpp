/*
 * Checks how segments of a line are placed when text runs right to left, and how that changes
 * highlights and carets. The first tests pass hand-made line records to the layout functions and
 * compare left and right edges. The fixture classes instead write such records into a real
 * document's first block and then ask for a highlight shape or an adjusted caret. Places in a
 * selection point are relative to the left edge of their segment, so expected values add or
 * subtract that edge.
 */
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txeDirection.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

namespace {

// Rectangles are given as top, left, bottom, right, so a segment is 12 high and spans left to
// right. The text start stays 0 and has to be set separately where offsets matter.
txeLineRecord Segment(std::int32_t left, std::int32_t right, std::uint16_t flags)
{
    txeLineRecord record{};
    record.bounds = txeRect{0, left, 12, right};
    record.flags = flags;
    return record;
}

using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;

Spans SpansOf(const std::vector<txeLineRecord>& records)
{
    Spans spans;
    for (const txeLineRecord& record : records)
        spans.emplace_back(record.bounds.left, record.bounds.right);
    return spans;
}

TEST(txeDirectionTest, AMirroredLineKeepsEachGroupsOrderAndMovesItToTheOtherSide)
{
    // Both segments run left to right and form one group over 0..50. Mirrored in a box of 100 it
    // takes 50..100, so each segment moves by 50 and the first stays left of the second.
    std::vector<txeLineRecord> line = {Segment(0, 30, kTxeLineFirst), Segment(30, 50, kTxeLineLast)};
    const txeRect box{0, 0, 12, 100};
    txeMirrorLineSegments(nullptr, &box, kTxeRightToLeft, line.data(), 2);
    EXPECT_EQ(SpansOf(line), (Spans{{50, 80}, {80, 100}}));
}

TEST(txeDirectionTest, GroupsOfDifferentDirectionMoveSeparately)
{
    // The first group, 0..30, lands at 70..100. The two right-to-left segments form a second
    // group, 30..50, which lands at 50..70, so both move by 20 and keep their order.
    std::vector<txeLineRecord> line = {Segment(0, 30, kTxeLineFirst), Segment(30, 40, kTxeLineRightToLeft),
                                       Segment(40, 50, kTxeLineRightToLeft | kTxeLineLast)};
    const txeRect box{0, 0, 12, 100};
    txeMirrorLineSegments(nullptr, &box, kTxeRightToLeft, line.data(), 3);
    EXPECT_EQ(SpansOf(line), (Spans{{70, 100}, {50, 60}, {60, 70}}));
}

TEST(txeDirectionTest, RightToLeftSegmentsArePlacedInReverseOrder)
{
    // The line covers 0..35 and is refilled from its right edge: width 10 takes 25..35, width 20
    // takes 5..25 and width 5 takes 0..5. The records keep their places in the array.
    std::vector<txeLineRecord> line = {Segment(0, 10, kTxeLineFirst | kTxeLineRightToLeft),
                                       Segment(10, 30, kTxeLineRightToLeft),
                                       Segment(30, 35, kTxeLineRightToLeft | kTxeLineLast)};
    txeOrderRightToLeftSegments(line.data(), 3, nullptr);
    EXPECT_EQ(SpansOf(line), (Spans{{25, 35}, {5, 25}, {0, 5}}));
}

TEST(txeDirectionTest, ExtentsOfSegmentsAndOfAWholeVisualLine)
{
    const std::vector<txeLineRecord> line = {Segment(10, 30, kTxeLineFirst), Segment(30, 40, 0),
                                             Segment(40, 45, kTxeLineLast), Segment(0, 99, kTxeLineFirst)};
    std::int32_t left = 0;
    std::int32_t right = 0;
    // A count of 2 measures the first two segments, 10..40. A count of 0 below runs on to the
    // segment flagged as last, giving 10..45 and leaving out the fourth record, which begins
    // another line.
    txeLineSegmentsExtent(line.data(), 2, &left, &right);
    EXPECT_EQ(std::make_pair(left, right), std::make_pair(10, 40));
    txeLineSegmentsExtent(line.data(), 0, &left, &right);
    EXPECT_EQ(std::make_pair(left, right), std::make_pair(10, 45));
}

class txeSystemDirectionTest : public txeTextFixture {};

TEST_F(txeSystemDirectionTest, AChangeMarksEveryBlockOnceAndASecondLookFindsNone)
{
    SetBlocks({"ab", "cd"});
    // A remembered direction that differs from the system's forces a change. The check must also
    // store the new direction, or the second call would report a change again.
    mDocument->lastSystemDirection = -1;
    EXPECT_EQ(txeCheckSystemDirection(mDocument), 1);
    EXPECT_TRUE(Block(0).flags & kTxeBlockRemirror);
    EXPECT_TRUE(Block(1).flags & kTxeBlockRemirror);
    EXPECT_EQ(txeCheckSystemDirection(mDocument), 0);
}

TEST(txeParagraphDirectionTest, AParagraphWithoutItsOwnDirectionTakesTheSystems)
{
    txeParRecord paragraph{};
    // A writing direction of 0 means the paragraph has none of its own. The lookup accepts a null
    // document and a null paragraph and then gives the system's direction, 1 here.
    EXPECT_EQ(txeParagraphDirection(nullptr, &paragraph), 1);
    paragraph.writingDirection = -1;
    EXPECT_EQ(txeParagraphDirection(nullptr, &paragraph), -1);
    EXPECT_EQ(txeParagraphDirection(nullptr, nullptr), 1);
}

} // namespace

namespace {

// Highlights one line whose text spans 20..80 inside a line box of 10..200. The two differ on both
// sides, so a result shows which of them supplied each edge.
class txeHighlightTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        SetText("abcdefghij");
        mShape = txeNewShape(&mMemory, nullptr);
        const txeRect visible{0, 0, 100, 300};
        txeSetShapeRect(mDocument->visibleArea, &visible);
        // Block gives a copy of the record, but its lineRecords handle names the document's own
        // array, so the bounds written here are the ones the highlight code reads.
        txeTextBlock block = Block(0);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        lines[0].bounds = txeRect{0, 20, 12, 80};
    }
    void TearDown() override
    {
        txeDisposeShape(mShape);
        txeTextFixture::TearDown();
    }
    std::vector<txeRect> Highlight(const txeSelectionPoint* start, const txeSelectionPoint* end)
    {
        const txeTextBlock block = Block(0);
        const txeRect lineBox{0, 10, 12, 200};
        txeHighlightBlockRange(mDocument, &block, mShape, start, end, 0, &lineBox);
        txeShapeWalk walk;
        txeBeginShapeWalk(mShape, &walk);
        // The rectangles are copied while the walk still has the shape in use; walk.rects must not
        // be read after the use is given up.
        std::vector<txeRect> rects(walk.rects, walk.rects + walk.count);
        txeUnuseMemory(mShape);
        return rects;
    }
    static txeSelectionPoint Point(std::int32_t offset, std::int32_t x)
    {
        txeSelectionPoint point{};
        point.offset = offset;
        point.primaryX = x;
        return point;
    }

    txeMemory mShape = kTxeNoMemory;
};

TEST_F(txeHighlightTest, ARangeInsideALineIsOneRectangleBetweenItsPlaces)
{
    // The selection places are relative to the line's left edge: 20 + 12 = 32 and 20 + 30 = 50.
    const txeSelectionPoint start = Point(2, 12);
    const txeSelectionPoint end = Point(5, 30);
    EXPECT_EQ(Highlight(&start, &end), (std::vector<txeRect>{{0, 32, 12, 50}}));
}

TEST_F(txeHighlightTest, WithoutAnEndTheHighlightReachesTheLineBoxsEdge)
{
    const txeSelectionPoint start = Point(2, 12);
    // With a null end the right edge comes from the line box, 200, and not from the end of the
    // text at 80. The test compares bounds, so the number of rectangles is left open.
    const auto rects = Highlight(&start, nullptr);
    ASSERT_FALSE(rects.empty());
    txeRect bounds;
    txeShapeBounds(&bounds, mShape);
    EXPECT_EQ(bounds, (txeRect{0, 32, 12, 200}));
}

TEST_F(txeHighlightTest, AWholeLineStartsAtTheLineBoxsLeftAndAnEmptyRangeAddsNothing)
{
    // Offset 0 starts the line, so the highlight begins at the box's left, 10, and not at 20 + 0.
    // The right edge still follows the text: 20 + 60 = 80.
    const txeSelectionPoint start = Point(0, 0);
    const txeSelectionPoint end = Point(10, 60);
    EXPECT_EQ(Highlight(&start, &end), (std::vector<txeRect>{{0, 10, 12, 80}}));
    txeDisposeShape(mShape);
    // A new shape is needed so that the first highlight's rectangle cannot show up in the bounds
    // of the empty range.
    mShape = txeNewShape(&mMemory, nullptr);
    Highlight(&start, &start);
    txeRect bounds;
    txeShapeBounds(&bounds, mShape);
    EXPECT_TRUE(txeRectIsEmpty(&bounds));
}

} // namespace

namespace {

class txeCaretDirectionTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        SetText("abcdefg");
        txeTextBlock block = Block(0);
        txeSetMemorySize(block.lineRecords, 4);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        lines[0] = Segment(0, 30, kTxeLineFirst);
        lines[1] = Segment(30, 50, kTxeLineRightToLeft);
        lines[2] = Segment(50, 70, kTxeLineRightToLeft | kTxeLineLast);
        lines[3] = Segment(0, 0, kTxeEndRecordFlags);
        lines[1].start = 3;
        lines[2].start = 5;
        lines[3].start = 7;
    }
    txeSelectionPoint Adjusted(std::int32_t offset, std::uint16_t lineIndex, std::int32_t x)
    {
        txeSelectionPoint point{};
        point.offset = offset;
        point.lineIndex = lineIndex;
        point.primaryX = x;
        const txeTextBlock block = Block(0);
        txeAdjustCaretForDirection(mDocument, &block, &point);
        return point;
    }
};

TEST_F(txeCaretDirectionTest, AtABoundaryBetweenDirectionsTheCaretGetsASecondPlace)
{
    // Offset 3 ends the first segment at 30 and also begins the right-to-left group, whose first
    // character sits at its right edge, 70. Offset 2 touches no boundary, so both places stay 20.
    const txeSelectionPoint end = Adjusted(3, 0, 30);
    EXPECT_EQ(end.primaryX, 30);
    EXPECT_EQ(end.secondaryX, 70);
    const txeSelectionPoint inside = Adjusted(2, 0, 20);
    EXPECT_EQ(inside.secondaryX, 20);
}

TEST_F(txeCaretDirectionTest, ACaretInAGroupAgainstTheParagraphMovesToTheGroupsOuterEdge)
{
    // The same offset seen from segment 1, whose left edge is 30. The given 20 stands for 50 on
    // the line; the primary place moves to 30, which is 0 in the segment, and the given place
    // becomes the secondary one.
    const txeSelectionPoint start = Adjusted(3, 1, 20);
    EXPECT_EQ(start.primaryX, 0);  // the group's left edge, relative to the segment
    EXPECT_EQ(start.secondaryX, 20);
}

} // namespace
