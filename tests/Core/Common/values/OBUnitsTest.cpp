/*
 * Checks conversions between inches, points and twips, with 72 points to the inch and 20 twips to
 * the point.
 */
#include "Core/Common/values/OBUnits.h"

#include <gtest/gtest.h>

TEST(OBUnits, ConvertsBetweenInchesPointsAndTwips)
{
    EXPECT_EQ(OBUnits::InchesToPoints(1.25), 90);
    EXPECT_EQ(OBInchesToPoints(0.125), 9);
    // 0.18 in is 12.96 points and rounds up to 13; 0.155 in is 11.16 and rounds down.
    EXPECT_EQ(OBInchesToPoints(0.18), 13);
    EXPECT_EQ(OBInchesToPoints(0.155), 11);
    EXPECT_DOUBLE_EQ(OBUnits::PointsToInches(36), 0.5);
    EXPECT_EQ(OBUnits::PointsToTwips(-3), -60);
    // Twips are cut toward zero: -1.5 becomes -1 and 1.95 becomes 1.
    EXPECT_EQ(OBUnits::TwipsToPoints(-30), -1);
    EXPECT_EQ(OBUnits::TwipsToPoints(39), 1);
}

TEST(OBUnits, ConvertsPointsAndRectanglesEdgeByEdge)
{
    EXPECT_EQ(OBUnits::InchPointToPoints(1.25, -0.5), OBGenericPoint<int>(90, -36));

    // Left 0.1 in and width 0.1 in: the right edge 0.2 in rounds to 14, not 7 + 7.
    const OBGenericRect<int> rect = OBUnits::InchRectToPoints(OBGenericRect<double>(0.1, 1.0, 0.2, 1.5));
    EXPECT_EQ(rect.Left(), 7);
    EXPECT_EQ(rect.Top(), 72);
    EXPECT_EQ(rect.Right(), 14);
    EXPECT_EQ(rect.Bottom(), 108);

    // Negative edges scale like the others, -1 to -20.
    const OBGenericRect<int> twips = OBUnits::RectToTwips(OBGenericRect<int>(-1, 2, 3, 5));
    EXPECT_EQ(twips.Left(), -20);
    EXPECT_EQ(twips.Top(), 40);
    EXPECT_EQ(twips.Right(), 60);
    EXPECT_EQ(twips.Bottom(), 100);
}
