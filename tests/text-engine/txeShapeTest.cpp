/*
 * Builds small shapes, runs one shape operation on each and compares the resulting rectangles,
 * area, bounds or count. Rectangles are written top, left, bottom, right, and a shape is a list of
 * them whose first entry is record 1, since record 0 stands apart from the list. Shape() writes
 * the list directly while txeAddRect() merges as it goes, and Rects() and Area() read a result
 * back. The span tests add a document with just an exclusion area and runs, to see how exclusions
 * occupy a band of text.
 */
#include "text-engine/txeShape.h"

#include "tests/text-engine/txeEngineFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class txeShapeTest : public txeMemoryFixture {
protected:
    txeMemory Shape(const std::vector<txeRect>& rects)
    {
        // The size is one more than the number of rectangles because the list begins at record 1.
        const txeMemory shape = txeNewShape(&mGlobals, nullptr);
        // Appended as they are, so that a test can build shapes that adding would merge.
        txeSetMemorySize(shape, static_cast<std::int32_t>(rects.size()) + 1);
        {
            // The inner scope ends this use of the records before the bounds are computed.
            txeMemoryUse<txeRect> records(shape);
            std::copy(rects.begin(), rects.end(), records.get() + 1);
        }
        // Needed because the direct copy goes past txeAddRect(), so nothing has worked out the
        // bounds yet.
        txeComputeShapeBounds(shape);
        return shape;
    }

    static std::vector<txeRect> Rects(txeMemory shape)
    {
        txeShapeWalk walk;
        // Starting a walk leaves the shape in use, so it is paired with txeUnuseMemory() below.
        // The rectangles are copied out first, because walk.rects points into the shape's own
        // memory.
        txeBeginShapeWalk(shape, &walk);
        std::vector<txeRect> rects(walk.rects, walk.rects + walk.count);
        txeUnuseMemory(shape);
        return rects;
    }

    static std::int64_t Area(txeMemory shape)
    {
        std::int64_t area = 0;
        // Overlapping rectangles are counted once each, so the sum is the covered area only when
        // the pieces are disjoint. The widening to 64 bits comes before the multiplication.
        for (const txeRect& rect : Rects(shape))
            area += std::int64_t{rect.bottom - rect.top} * (rect.right - rect.left);
        return area;
    }

};

TEST_F(txeShapeTest, NewShapeIsEmptyUntilARectangleIsAdded)
{
    const txeMemory shape = txeNewShape(&mGlobals, nullptr);
    EXPECT_TRUE(txeShapeIsEmpty(shape));
    const txeRect rect{10, 20, 30, 40};
    txeAddRect(shape, &rect);
    EXPECT_FALSE(txeShapeIsEmpty(shape));
    EXPECT_EQ(Rects(shape), (std::vector<txeRect>{rect}));
    txeRect bounds;
    txeShapeBounds(&bounds, shape);
    EXPECT_EQ(bounds, rect);
}

TEST_F(txeShapeTest, AddingMergesAlongAWholeEdgeAndKeepsOthersApart)
{
    const txeRect first{0, 0, 10, 10};
    const txeMemory shape = txeNewShape(&mGlobals, &first);
    const txeRect beside{0, 10, 10, 25};
    const txeRect below{10, 0, 20, 25};
    const txeRect apart{50, 50, 60, 60};
    const txeRect inside{2, 2, 4, 4};
    // The order matters. The first rectangle and beside join at left 10 into {0, 0, 10, 25}, and
    // only then does below share a whole edge, from 0 to 25 at top 10, giving {0, 0, 20, 25}. The
    // rectangle inside is already covered and adds no record.
    for (const txeRect* rect : {&beside, &below, &apart, &inside})
        txeAddRect(shape, rect);
    EXPECT_EQ(Rects(shape), (std::vector<txeRect>{{0, 0, 20, 25}, apart}));
    txeRect bounds;
    txeShapeBounds(&bounds, shape);
    EXPECT_EQ(bounds, (txeRect{0, 0, 60, 60}));
}

TEST_F(txeShapeTest, RectangleDifference)
{
    const txeRect a{0, 0, 30, 30};
    txeRect pieces[4];
    const txeRect inside{10, 10, 20, 20};
    // The pieces come as a full-width strip above the hole, the parts left and right of it at its
    // own height, then a full-width strip below. Their areas are 300 + 100 + 100 + 300 = 800,
    // which is 900 less the hole's 100.
    ASSERT_EQ(txeRectDifference(&a, &inside, pieces), 4);
    EXPECT_EQ(pieces[0], (txeRect{0, 0, 10, 30}));
    EXPECT_EQ(pieces[1], (txeRect{10, 0, 20, 10}));
    EXPECT_EQ(pieces[2], (txeRect{10, 20, 20, 30}));
    EXPECT_EQ(pieces[3], (txeRect{20, 0, 30, 30}));
    const txeRect covering{-5, -5, 40, 40};
    // Covered completely answers -1, while 0 means the two do not overlap and nothing was cut. A
    // caller has to tell these apart, as neither gives pieces.
    EXPECT_EQ(txeRectDifference(&a, &covering, pieces), -1);
    // Touching at 30 is not overlapping: the bottom edge of one may equal the top edge of the
    // other.
    const txeRect apart{30, 0, 40, 30};
    EXPECT_EQ(txeRectDifference(&a, &apart, pieces), 0);
    // This one reaches past the top, bottom and right edges, so the only piece left is the strip
    // from 0 to 15.
    const txeRect rightHalf{-5, 15, 40, 40};
    ASSERT_EQ(txeRectDifference(&a, &rightHalf, pieces), 1);
    EXPECT_EQ(pieces[0], (txeRect{0, 0, 30, 15}));
}

TEST_F(txeShapeTest, ShapeDifference)
{
    const txeMemory page = Shape({{0, 0, 100, 100}});
    const txeMemory result = txeNewShape(&mGlobals, nullptr);
    // The first shape is taken away from the second. The same result shape serves all three calls,
    // so each must replace what the last one left.
    txeShapeDifference(page, page, result);
    EXPECT_TRUE(txeShapeIsEmpty(result));

    // Two exclusion rectangles overlapping inside one page: the area counted once.
    const txeMemory exclusion = Shape({{10, 10, 30, 30}, {20, 20, 40, 40}});
    txeShapeDifference(exclusion, page, result);
    // The squares of 400 overlap in a square of 100, from 20 to 30 both ways, so 700 is removed
    // and 9300 remains. A piece listed twice would make the sum too large.
    EXPECT_EQ(Area(result), 100 * 100 - (400 + 400 - 100));
    // Without a result shape the call only answers whether the two meet. Here 0 shows that no
    // excluded part is left in the result.
    EXPECT_EQ(txeSectShapes(kTxeNoMemory, exclusion, result), 0);

    const txeMemory far = Shape({{500, 500, 510, 510}});
    txeShapeDifference(far, page, result);
    EXPECT_TRUE(txeShapesEqual(result, page));
}

TEST_F(txeShapeTest, IntersectionOfShapes)
{
    const txeMemory a = Shape({{0, 0, 10, 10}, {20, 0, 30, 10}});
    const txeMemory b = Shape({{5, 5, 25, 15}});
    const txeMemory result = txeNewShape(&mGlobals, nullptr);
    // The second shape spans 5 to 25 down and 5 to 15 across, so it cuts a corner from each
    // rectangle of the first, and the results keep the order of that shape.
    EXPECT_EQ(txeSectShapes(result, a, b), 1);
    EXPECT_EQ(Rects(result), (std::vector<txeRect>{{5, 5, 10, 10}, {20, 5, 25, 10}}));
    const txeMemory apart = Shape({{100, 100, 110, 110}});
    EXPECT_EQ(txeSectShapes(result, a, apart), 0);
    // The result still held two rectangles from the call before, so an empty intersection has to
    // clear it too.
    EXPECT_TRUE(txeShapeIsEmpty(result));
}

TEST_F(txeShapeTest, ShapeKind)
{
    struct Case {
        std::vector<txeRect> rects;
        std::uint32_t kind;
    };
    // In order: a single rectangle, two side by side of equal height, two stacked with different
    // right edges, two overlapping from 40 to 50, and two with a gap from 50 to 60. The gap alone
    // takes away all bits but 0x1, although the left and right edges agree.
    const Case cases[] = {
        {{{0, 0, 100, 50}}, 0},
        {{{0, 0, 100, 50}, {0, 50, 100, 100}}, 0x1 | 0x4 | 0x10},
        {{{0, 0, 50, 100}, {50, 0, 100, 80}}, 0x1 | 0x2 | 0x10},
        {{{0, 0, 50, 100}, {40, 0, 90, 100}}, 0x1 | 0x4 | 0x8},
        {{{0, 0, 50, 100}, {60, 0, 90, 100}}, 0x1},
    };
    for (const Case& test : cases)
        EXPECT_EQ(txeShapeKind(Shape(test.rects)), test.kind) << test.rects.size();
}

TEST_F(txeShapeTest, PointAndRectangleQueriesAnswerOneBasedIndexes)
{
    const txeMemory shape = Shape({{0, 0, 10, 10}, {20, 0, 30, 10}});
    const txePoint point{25, 5};
    EXPECT_EQ(txePointInShape(shape, &point, nullptr, nullptr, nullptr), 2);
    const txePoint offset{20, 0};
    // The offset is taken off the point before the search: 25 - 20 = 5 lies in the first
    // rectangle.
    EXPECT_EQ(txePointInShape(shape, &point, &offset, nullptr, nullptr), 1);
    // Having no shape gives the same 0 as a point outside, which is why found indexes start at 1.
    EXPECT_EQ(txePointInShape(kTxeNoMemory, &point, nullptr, nullptr, nullptr), 0);
    const txeRect probe{22, 2, 24, 4};
    EXPECT_EQ(txeCoordinatesdexInShape(shape, &probe), 2);
}

TEST_F(txeShapeTest, NormalizingMergesAndSortsByTop)
{
    const txeMemory shape = Shape({{20, 0, 30, 10}, {0, 0, 10, 10}, {0, 10, 10, 20}});
    txeShapeWalk walk;
    txeBeginShapeWalk(shape, &walk);
    // The two rectangles that meet at left 10 become {0, 0, 10, 20}, which then goes ahead of the
    // one with top 20. The walk works on the shape in place, so the shape is released only
    // afterwards.
    txeNormalizeShape(&walk);
    txeUnuseMemory(shape);
    EXPECT_EQ(Rects(shape), (std::vector<txeRect>{{0, 0, 10, 20}, {20, 0, 30, 10}}));
}

TEST_F(txeShapeTest, InsetMovesOnlyOuterEdges)
{
    const txeMemory shape = Shape({{0, 0, 50, 100}, {50, 0, 100, 100}});
    // The first amount moves the left and right edges and the second the top and bottom ones. The
    // edge at 50 is shared by both rectangles, so it stays and no gap opens between them.
    txeInsetShapeEdges(shape, 5, 3);
    EXPECT_EQ(Rects(shape), (std::vector<txeRect>{{3, 5, 50, 95}, {50, 5, 97, 95}}));
}

class txeSpanTest : public txeShapeTest {
protected:
    void SetUp() override
    {
        txeShapeTest::SetUp();
        mDocument.exclusionArea = txeNewShape(&mGlobals, nullptr);
        mDocument.thirdRuns = txeAllocMemory(&mGlobals, sizeof(txeRun), 0, 2, txeClearRecords::Yes);
        mSpans = txeNewShape(&mGlobals, nullptr);
    }

    // Value-initialized and not built by txeNewDocument(), so fields that SetUp() does not fill
    // are zero or null.
    txeDocument mDocument{};
    txeMemory mSpans = kTxeNoMemory;
};

TEST_F(txeSpanTest, FreeBandIsLeftUnchanged)
{
    const txeRect away{500, 0, 600, 100};
    txeAddRect(mDocument.exclusionArea, &away);
    txeRect band{0, 0, 12, 300};
    std::int32_t nextBottom = -1;
    EXPECT_EQ(txeOccupiedSpans(&mDocument, &band, 16, &nextBottom, 0, mSpans), 0);
    EXPECT_EQ(band, (txeRect{0, 0, 12, 300}));
    // With nothing in the way the output is not written, so the value put there beforehand
    // survives.
    EXPECT_EQ(nextBottom, -1);
}

TEST_F(txeSpanTest, ExclusionsSplitTheBandOrNarrowIt)
{
    const txeRect middle{0, 100, 50, 150};
    const txeRect nearLeft{0, 5, 30, 40};
    txeAddRect(mDocument.exclusionArea, &middle);
    txeAddRect(mDocument.exclusionArea, &nearLeft);
    txeRect band{0, 0, 12, 300};
    std::int32_t nextBottom = 0;
    // Only 5 units are free left of nearLeft, fewer than the 16 passed in, so the band starts at
    // 40. The gap from 40 to 100 is wide enough and stays. The next bottom is 30, the nearer of 30
    // and 50.
    ASSERT_EQ(txeOccupiedSpans(&mDocument, &band, 16, &nextBottom, 0, mSpans), 2);
    EXPECT_EQ(band.left, 40);
    EXPECT_EQ(band.right, 300);
    EXPECT_EQ(nextBottom, 30);
    // Record 0 is read but not checked, as the spans start at record 1. They are ordered from left
    // to right, although middle was added first, and cut to the band's height of 12.
    txeRect spans[3];
    for (int index = 0; index < 3; ++index)
        txeGetRecord(mSpans, index, &spans[index]);
    EXPECT_EQ(spans[1], (txeRect{0, 5, 12, 40}));
    EXPECT_EQ(spans[2], (txeRect{0, 100, 12, 150}));
}

TEST_F(txeSpanTest, TextFlowingInsideAnExclusionIgnoresIt)
{
    const txeRect middle{0, 100, 50, 150};
    txeAddRect(mDocument.exclusionArea, &middle);
    *static_cast<txeRun*>(txeAppendRecords(mDocument.thirdRuns, 1, txeClearRecords::Yes)) = txeRun{7, 1, 0};
    // Appending leaves the runs in use so that the new record can be written, and this ends that
    // use.
    txeUnuseMemory(mDocument.thirdRuns);
    txeRect band{0, 0, 12, 300};
    std::int32_t nextBottom = 0;
    // The 7 matches the first value of the run just added, so the exclusion does not count for
    // this text. With 8 nothing matches and the same exclusion takes its span.
    EXPECT_EQ(txeOccupiedSpans(&mDocument, &band, 16, &nextBottom, 7, mSpans), 0);
    EXPECT_EQ(txeOccupiedSpans(&mDocument, &band, 16, &nextBottom, 8, mSpans), 1);
}

TEST_F(txeShapeTest, LineFitsAcrossStackedRectanglesAtTheirCommonWidth)
{
    const txeMemory shape = Shape({{0, 0, 10, 100}, {10, 20, 40, 90}, {50, 0, 80, 100}});
    const txePoint none{};
    txeRect line{5, 0, 17, 0};
    std::int32_t index = 1;
    // The line from 5 to 17 crosses from the first rectangle into the second at 10, so it gets the
    // width both share, 20 to 90. The index moves on to the rectangle in which the line ends.
    EXPECT_EQ(txeFitLineRect(&line, &none, &index, 16, shape), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(line, (txeRect{5, 20, 17, 90}));

    txeRect fitsFirst{0, 0, 10, 0};
    index = 1;
    // A line whose bottom equals the rectangle's bottom still fits, so the index stays at 1 and
    // the full width is used.
    EXPECT_EQ(txeFitLineRect(&fitsFirst, &none, &index, 16, shape), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(fitsFirst, (txeRect{0, 0, 10, 100}));

    // The gap below the second rectangle ends the stack: 40 + 12 does not fit.
    txeRect tooLow{35, 0, 47, 0};
    index = 2;
    EXPECT_EQ(txeFitLineRect(&tooLow, &none, &index, 16, shape), 0);
}

} // namespace
