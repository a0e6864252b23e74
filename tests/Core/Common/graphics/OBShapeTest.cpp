/*
 * Checks regions as sets of pixels, shapes as stacked line rectangles, and the character ranges of
 * sentences. Area() and Covers() look at the rectangles a region is made of, so the tests state
 * what is covered without fixing how it is split up. A shape adjusts the previous rectangle as
 * each new one arrives, which makes the order of AddRect calls matter.
 */
#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/text-services/OBSentence.h"
#include "Core/Common/graphics/OBShape.h"

#include <gtest/gtest.h>

using IntRect = OBGenericRect<int>;
using Range = OBGenericRange<int>;

namespace {

// Takes a position and a size, whereas IntRect's own constructor takes the four edges.
IntRect At(int x, int y, int width, int height)
{
    IntRect rect;
    rect.mPosition = OBGenericPoint<int>(x, y);
    rect.mDimension = OBGenericDimension<int>(width, height);
    return rect;
}

// Sums the pieces, which gives the true area only if they do not overlap; a region that kept
// overlapping rectangles would come out too large.
int Area(const QDRegion& region)
{
    int area = 0;
    for (const Rect& r : region.GetRects())
        area += (r.right - r.left) * (r.bottom - r.top);
    return area;
}

bool Covers(const QDRegion& region, int x, int y)
{
    for (const Rect& r : region.GetRects()) {
        // Right and bottom edges lie outside, so neighbouring rectangles never both cover a pixel.
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            return true;
    }
    return false;
}

} // namespace

TEST(OBRegion, UnionAndDifferenceOfRectangles)
{
    OBRegion region(IntRect(0, 0, 10, 10));
    region.AddRect(IntRect(5, 5, 15, 15)); // overlapping: counted once
    // 100 + 100 less the shared 5 by 5 corner is 175; the hole then takes 6 × 6 = 36 from it.
    EXPECT_EQ(Area(*region.GetRgnHandle()), 175);
    region.SubtractRect(IntRect(2, 2, 8, 8)); // a hole
    EXPECT_EQ(Area(*region.GetRgnHandle()), 175 - 36);
    EXPECT_FALSE(Covers(*region.GetRgnHandle(), 4, 4));
    EXPECT_TRUE(Covers(*region.GetRgnHandle(), 9, 1));
    EXPECT_TRUE(Covers(*region.GetRgnHandle(), 14, 14));
    region.SubtractRect(IntRect(-5, -5, 20, 20));
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_TRUE(OBRegion(IntRect(5, 5, 5, 20)).IsEmpty());
}

TEST(OBRegion, RectanglesAreClampedToSixteenBits)
{
    const OBRegion region(At(-40000, 0, 100, 10));
    EXPECT_TRUE(region.IsEmpty()); // both edges clamp to -32767
    const OBRegion wide(IntRect(0, 0, 50000, 1));
    EXPECT_EQ(Area(*wide.GetRgnHandle()), 32767);
}

TEST(OBRegion, CopiesAreOwnedAndBorrowedRegionsAreLeftAlone)
{
    QDRegion borrowed;
    borrowed.Add({0, 0, 10, 10});
    {
        OBRegion wrapper(&borrowed, OBRegionOwnership::Borrowed);
        wrapper = wrapper; // self-assignment changes nothing
        EXPECT_EQ(wrapper.GetRgnHandle(), &borrowed);
        // Copying a wrapper of a borrowed region makes a region of its own, so the rectangle added
        // next does not reach the borrowed one.
        OBRegion copy(wrapper);
        EXPECT_NE(copy.GetRgnHandle(), &borrowed);
        copy.AddRect(IntRect(20, 20, 30, 30));
        wrapper = copy; // the borrowed region is not disposed
        // The wrapper now shows the copy's two separate squares, 100 + 100, while the borrowed
        // region keeps its 100.
        EXPECT_EQ(Area(*wrapper.GetRgnHandle()), 200);
    }
    EXPECT_EQ(Area(borrowed), 100); // still alive and unchanged
}

TEST(OBShape, ClosesGapsBetweenLinesAndKeepsBounds)
{
    OBShape shape;
    shape.AddRect(At(0, 0, 100, 12));
    shape.AddRect(At(0, 15, 80, 12));
    ASSERT_EQ(shape.GetRects().size(), 2u);
    // The first line ended at 12 and the next begins at 15, so the first is stretched to a height
    // of 15. The bounds then reach 15 + 12 = 27.
    EXPECT_EQ(shape.GetRects()[0], At(0, 0, 100, 15));
    EXPECT_EQ(shape.GetRects()[1], At(0, 15, 80, 12));
    EXPECT_EQ(shape.GetBounds(), At(0, 0, 100, 27));

    shape.AddRect(At(0, 20, 50, 10)); // starts above the previous bottom: shortens it
    // The line at 15 is cut where the new one begins: 20 - 15 = 5.
    EXPECT_EQ(shape.GetRects()[1], At(0, 15, 80, 5));

    shape.Reset();
    EXPECT_TRUE(shape.GetRects().empty());
    EXPECT_EQ(shape.GetBounds(), IntRect());
}

TEST(OBShape, LeadingEmptyRectangleDoesNotCountInBounds)
{
    OBShape shape;
    shape.SetCloseGaps(false);
    shape.AddRect(At(5, 5, 0, 0));
    shape.AddRect(At(10, 20, 30, 40));
    // Counting the empty rectangle would pull the bounds out to (5, 5), though it does stay in the
    // list.
    EXPECT_EQ(shape.GetBounds(), At(10, 20, 30, 40));
    EXPECT_EQ(shape.GetRects()[0], At(5, 5, 0, 0));
}

TEST(OBShape, ConvertsToARegion)
{
    OBShape shape;
    shape.AddRect(At(0, 0, 10, 5));
    shape.AddRect(At(0, 5, 4, 5));
    const OBRegion region = shape.ToRegion();
    EXPECT_EQ(Area(*region.GetRgnHandle()), 70);
}

TEST(OBSentence, RangesWithAndWithoutTrailingBlanks)
{
    EXPECT_EQ(OBSentence("Hi. \r", 40).GetRange(), Range(40, 45));
    // Five characters from offset 40 end at 45; dropping the blank and the return leaves 43.
    // Nothing but blanks shrinks to the start.
    EXPECT_EQ(OBSentence("Hi. \r", 40).GetTrimmedRange(), Range(40, 43));
    EXPECT_EQ(OBSentence("  ", 40).GetTrimmedRange(), Range(40, 40));
    // An empty sentence loses its offset and answers 0, 0 instead of 40, 40.
    EXPECT_EQ(OBSentence("", 40).GetTrimmedRange(), Range(0, 0));
}
