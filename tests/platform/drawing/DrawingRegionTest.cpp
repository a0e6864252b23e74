/*
 * Puts one region through uniting, clipping, moving and scaling in turn, so each expected
 * rectangle, written top, left, bottom, right, builds on the step before.
 */
#include "platform/drawing/DrawingRegion.h"

#include <gtest/gtest.h>

using namespace Drawing;

TEST(DrawingRegion, UnitesIntersectsMovesAndScales)
{
    Region region(Rect{0, 0, 10, 10});
    region.Unite(Region(Rect{0, 20, 10, 30}));
    EXPECT_EQ(region.Bounds(), (Rect{0, 0, 10, 30}));
    EXPECT_EQ(region.Rects().size(), 2u);

    Region clipped = region;
    clipped.Intersect(Region(Rect{5, 5, 10, 25}));
    EXPECT_EQ(clipped.Rects(), (std::vector<Rect>{{5, 5, 10, 10}, {5, 20, 10, 25}}));

    region.Offset(5, -5);
    EXPECT_EQ(region.Bounds(), (Rect{-5, 5, 5, 35}));

    // Both directions double: the strips, 10 wide with a gap of 10, become 20 wide with a gap of
    // 20.
    region.Map(region.Bounds(), Rect{0, 0, 20, 60});
    EXPECT_EQ(region.Rects(), (std::vector<Rect>{{0, 0, 20, 20}, {0, 40, 20, 60}}));

    EXPECT_TRUE(Region().IsEmpty());
    EXPECT_TRUE(Region(Rect{0, 0, 0, 10}).IsEmpty());
}
