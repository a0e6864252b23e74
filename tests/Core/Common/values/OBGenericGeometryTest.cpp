/*
 * Checks ranges, points, dimensions and rectangles, together with the conversion to and from the
 * platform's 16-bit Rect. A rectangle is kept as a position and a dimension, and its right and
 * bottom edges are derived from them. Dimensions may be negative until Normalize is called, so the
 * tests fix what each operation does with such a rectangle. Ranges follow the same idea: an end
 * before the start is allowed and means empty.
 */
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"

#include <gtest/gtest.h>

#include <cstdint>

using Range = OBGenericRange<int>;
using Point = OBGenericPoint<int>;
using Dimension = OBGenericDimension<int>;
using IntRect = OBGenericRect<int>;

namespace {

// Position and dimension in one comparison, for readable failures.
void ExpectRect(const IntRect& rect, int x, int y, int width, int height)
{
    EXPECT_EQ(rect.mPosition, Point(x, y));
    EXPECT_EQ(rect.mDimension, Dimension(width, height));
}

} // namespace

TEST(OBGenericRange, CaretsAndInvertedRangesAreEmpty)
{
    EXPECT_TRUE(Range(4, 4).IsEmpty());
    EXPECT_TRUE(Range(9, 4).IsEmpty());
    EXPECT_TRUE(Range::None().IsEmpty());
    EXPECT_FALSE(Range(4, 5).IsEmpty());
    // None starts at the largest int and ends at 0, so it is an inverted range and therefore
    // empty, and cannot be mistaken for a caret at 0.
    EXPECT_EQ(Range::None(), Range(2147483647, 0));
}

TEST(OBGenericPoint, ArithmeticIsComponentWise)
{
    Point p(3, 4);
    p += Point(1, -6);
    EXPECT_EQ(p, Point(4, -2));
    EXPECT_EQ(Point(10, 10) - Point(4, 2), Point(6, 8));
    Dimension d;
    // A point can be assigned to a dimension, which lets the difference of two corners become a
    // size.
    d = Point(6, 8);
    EXPECT_EQ(d, Dimension(6, 8));
}

TEST(OBGenericRect, ConstructionFromEdgesCornersAndQuickDraw)
{
    ExpectRect(IntRect(10, 20, 5, 50), 10, 20, -5, 30); // edges are not reordered
    // Unlike four edges, two corners may come in any order: the smaller coordinates become the
    // position and the differences 6 and 8 the size.
    ExpectRect(IntRect(Point(10, 10), Point(4, 2)), 4, 2, 6, 8);
    // The platform Rect lists top, left, bottom, right, so 20 is the top and 10 the left edge.
    ExpectRect(IntRect(Rect{20, 10, 50, 40}), 10, 20, 30, 30);
    ExpectRect(IntRect(), 0, 0, 0, 0);
}

TEST(OBGenericRect, EdgeSettersKeepTheOppositeEdgeOrThePosition)
{
    IntRect rect(10, 10, 30, 40);
    // Moving the left or top edge keeps the opposite one: right stays 30, so the width falls from
    // 20 to 15. Bottom stays 40 and the height becomes 35.
    rect.SetLeft(15);
    rect.SetTop(5);
    ExpectRect(rect, 15, 5, 15, 35);
    // Setting right or bottom leaves the position and changes the size: 20 - 15 = 5 and 25 - 5 =
    // 20.
    rect.SetRight(20);
    rect.SetBottom(25);
    ExpectRect(rect, 15, 5, 5, 20);
}

TEST(OBGenericRect, MovingAndGrowing)
{
    IntRect rect(10, 10, 30, 40);
    rect.OffsetBy(Point(5, -5));
    ExpectRect(rect, 15, 5, 20, 30);
    // Moves just the top left corner. Right and bottom stay at 35, so width and height shrink by
    // 5.
    rect.OffsetTopLeft(Point(5, 5));
    ExpectRect(rect, 20, 10, 15, 25);
    EXPECT_EQ(rect.Right(), 35);
    EXPECT_EQ(rect.Bottom(), 35);
    // Adds to the size alone, while Inflate below moves both sides: the position goes back by 2
    // and the width grows by 4, and with -1 the top moves down and the height loses 2.
    rect.GrowBy(1, 2);
    ExpectRect(rect, 20, 10, 16, 27);
    rect.Inflate(2, -1);
    ExpectRect(rect, 18, 11, 20, 25);
}

TEST(OBGenericRect, ZeroWidthNeverIntersectsButNegativeWidthIsJudgedByEdges)
{
    const IntRect container(0, 0, 100, 100);
    // The empty rectangle lies well inside the container, so edges alone would report a hit. It
    // must be refused whichever side is asked.
    EXPECT_FALSE(container.Intersects(IntRect(10, 10, 10, 50)));
    EXPECT_FALSE(IntRect(10, 10, 10, 50).Intersects(container));
    // Edges left 50, right 40: other.left 0 < 40 and other.right 100 > 50.
    EXPECT_TRUE(container.Intersects(IntRect(50, 10, 40, 50)));
    EXPECT_FALSE(container.Intersects(IntRect(100, 0, 150, 50))); // touching only
    EXPECT_TRUE(container.Intersects(IntRect(99, 99, 150, 150)));
}

TEST(OBGenericRect, IntersectionAndUnion)
{
    const IntRect a(0, 0, 50, 50);
    const IntRect touching(50, 10, 80, 20);
    // The left edge is the larger of 0 and 50, the right edge the smaller of 50 and 80, so the
    // width is 0 and not negative.
    const IntRect meet = IntRect::Intersection(a, touching);
    EXPECT_EQ(meet.mDimension.mWidth, 0);
    EXPECT_TRUE(meet.IsEmpty());
    ExpectRect(IntRect::Intersection(a, IntRect(40, 45, 60, 90)), 40, 45, 10, 5);
    // An empty rectangle still contributes its corners to the bounds.
    ExpectRect(IntRect::Union(a, IntRect(70, 70, 70, 70)), 0, 0, 70, 70);
}

TEST(OBGenericRect, ContainmentIsHalfOpenForPointsAndClosedForRectangles)
{
    const IntRect rect(10, 10, 20, 20);
    EXPECT_TRUE(rect.ContainsPoint(Point(10, 10)));
    // The right and bottom edges do not belong to the rectangle, so neighbours that share an edge
    // never both hold a point.
    EXPECT_FALSE(rect.ContainsPoint(Point(20, 15)));
    EXPECT_FALSE(rect.ContainsPoint(Point(15, 20)));
    EXPECT_TRUE(rect.ContainsRect(rect));
    EXPECT_FALSE(rect.ContainsRect(IntRect(9, 10, 20, 20)));
}

TEST(OBGenericRect, CenterRoundsHalvesTowardZero)
{
    IntRect negative;
    negative.mDimension = Dimension(-3, 5);
    // Half of -3 is cut to -1, half of 5 to 2; rounding down would have given -2.
    EXPECT_EQ(negative.Center(), Point(-1, 2));
    EXPECT_EQ(IntRect(10, 10, 15, 17).Center(), Point(12, 13));
}

TEST(OBGenericRect, NormalizeFlipsNegativeExtents)
{
    IntRect rect(10, 10, 4, 2);
    // The size starts as -6 by -8. The far corner becomes the position and the size turns
    // positive, with the same area covered.
    rect.Normalize();
    ExpectRect(rect, 4, 2, 6, 8);
}

TEST(OBGenericRect, QuickDrawConversionClampsEachEdge)
{
    // The left edge -40000 and the right edge -39900 are clamped separately, so both end at -32767
    // and the width of 100 is lost.
    IntRect farLeft;
    farLeft.mPosition = Point(-40000, 0);
    farLeft.mDimension = Dimension(100, 40000);
    const Rect clamped = farLeft.ToQDRect();
    EXPECT_EQ(clamped.left, -32767);
    EXPECT_EQ(clamped.right, -32767);
    EXPECT_EQ(clamped.top, 0);
    EXPECT_EQ(clamped.bottom, 32767);
    EXPECT_EQ(IntRect(1, 2, 3, 4).ToQDRect(), (Rect{2, 1, 4, 3}));

    const OBGenericRect<std::int16_t> small(Rect{-32768, 5, 0, 10});
    // A rectangle of 16-bit values keeps -32768, one below the limit applied to the int rectangle
    // above.
    EXPECT_EQ(small.ToQDRect().top, -32768);
}
