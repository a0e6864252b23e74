/*
 * Checks colours of three 16-bit channels: conversion to and from the platform's RGBColor,
 * equality, the shared colours and a highlight colour supplied by a replaceable function.
 */
#include "Core/Common/values/OBColor.h"

#include <gtest/gtest.h>

TEST(OBColor, PlatformColoursConvertWithoutSign)
{
    const OBColor color(RGBColor{0xFFFF, 0x8000, 0});
    EXPECT_EQ(color.GetRed(), 65535u);
    EXPECT_EQ(color.GetGreen(), 0x8000u);
    // A colour of -1 in every 32-bit channel is cut to the low 16 bits.
    EXPECT_EQ(OBColor(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF).ToRGBColor(), (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
    // Higher bits are cut off, not clamped: 0x12345 becomes 0x2345.
    EXPECT_EQ(OBColor(0x12345, 2, 3).ToRGBColor(), (RGBColor{0x2345, 2, 3}));
}

TEST(OBColor, EqualityAndSharedColours)
{
    EXPECT_NE(OBColor(1, 2, 3), OBColor(1, 2, 4));
    EXPECT_EQ(OBColor(), OBColor::Black());
    EXPECT_EQ(OBColor::White(), OBColor(65535, 65535, 65535));
    EXPECT_EQ(OBColor::LightGray().GetBlue(), 0xCCCCu);
    OBColor color;
    color.Set(4, 5, 6);
    color.SetGreen(9);
    EXPECT_EQ(color, OBColor(4, 9, 6));
}

TEST(OBColor, HighlightColourIsAskedOnEveryCall)
{
    OBColor system(1, 2, 3);
    // The function reads the local by reference, so the changed value below shows up only if the
    // colour is not cached.
    OBColor::SetHighlightColorSource([&] { return system; });
    EXPECT_EQ(OBColor::HighlightColor(), OBColor(1, 2, 3));
    system = OBColor(7, 8, 9);
    EXPECT_EQ(OBColor::HighlightColor(), OBColor(7, 8, 9));
    // The source is shared by the whole process and refers to a local, so it must be cleared
    // before the test returns.
    OBColor::SetHighlightColorSource(nullptr);
    EXPECT_NE(OBColor::HighlightColor(), OBColor(7, 8, 9));
}
