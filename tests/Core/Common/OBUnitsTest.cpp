/*
 * Checks conversions at 72 points to the inch and 20 twips to the point, and how each treats
 * fractions.
 */
#include "Core/Common/OBUnits.h"

#include <gtest/gtest.h>

TEST(OBUnits, ConvertsBetweenInchesPointsAndTwips)
{
    EXPECT_EQ(OBUnits::InchesToPoints(1.25), 90);
    EXPECT_EQ(OBInchesToPoints(0.125), 9);
    // 12.96 points round up to 13; the 11.16 below round down to 11.
    EXPECT_EQ(OBInchesToPoints(0.18), 13);
    EXPECT_EQ(OBInchesToPoints(0.155), 11);
    EXPECT_DOUBLE_EQ(OBUnits::PointsToInches(36), 0.5);
    EXPECT_EQ(OBUnits::PointsToTwips(-3), -60);
    // -1.5 and, below, 1.95 are cut toward zero, not rounded.
    EXPECT_EQ(OBUnits::TwipsToPoints(-30), -1);
    EXPECT_EQ(OBUnits::TwipsToPoints(39), 1);
}
