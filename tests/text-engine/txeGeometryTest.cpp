/*
 * Checks the engine's coordinate arithmetic and a few conversions of style and font records,
 * mostly by comparing pure functions with worked values. Rectangles are written top, left, bottom,
 * right and points with the vertical coordinate first. A rectangle's bottom and right edges lie
 * outside it, which decides the results for touching rectangles and for points on an edge. The
 * last test needs allocated memory and turns a shape, kept as a list of rectangles, into a
 * clipped, moved, inset and scaled region.
 */
#include "text-engine/txeGeometry.h"

#include "tests/text-engine/txeEngineFixtures.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(txeGeometry, PlatformRectanglesAreClampedToTheCoordinateLimit)
{
    // Beyond 32767 a plain cast to 16 bits would wrap, so coordinates are limited to 16380 on
    // either side first.
    const txeRect wide{-40000, 0, 40000, 16380};
    txeShortRect converted;
    txeLongToShortRect(&wide, nullptr, &converted);
    EXPECT_EQ(converted, (txeShortRect{-16380, 0, 16380, 16380}));

    // The offset is added to both corners: top 0 + 10, left 0 - 20, bottom 5 + 10, right 5 - 20.
    const txePoint offset{10, -20};
    const txeRect small{0, 0, 5, 5};
    txeLongToShortRect(&small, &offset, &converted);
    EXPECT_EQ(converted, (txeShortRect{10, -20, 15, -15}));

    for (const auto& [value, clamped] :
         {std::pair{16381, 16380}, {-16381, -16380}, {16380, 16380}, {0, 0}, {INT32_MIN, -16380}})
        EXPECT_EQ(txeClampCoordinate(value), clamped) << value;
}

TEST(txeGeometry, RectanglesThatOnlyTouchDoNotIntersect)
{
    const txeRect a{0, 0, 10, 10};
    const txeRect beside{0, 10, 10, 20};
    const txeRect below{10, 0, 20, 10};
    const txeRect overlapping{5, 5, 15, 15};
    txeRect out{};
    EXPECT_EQ(txeSectRect(&a, &beside, &out), 0);
    EXPECT_EQ(txeSectRect(&a, &below, &out), 0);
    EXPECT_EQ(txeSectRect(&a, &overlapping, &out), 1);
    EXPECT_EQ(out, (txeRect{5, 5, 10, 10}));
    // A null first rectangle sets no limit, so the second comes back whole.
    EXPECT_EQ(txeSectRect(nullptr, &a, &out), 1);
    EXPECT_EQ(out, a);
}

TEST(txeGeometry, UnionIgnoresAPointFirstAndAnEmptySecond)
{
    // The point lies above and to the left of the second rectangle, so counting it in would show
    // as a top left corner of 3, 3. The flat rectangle is 50 wide but has no height, and that
    // already makes it empty.
    const txeRect point{3, 3, 3, 3};
    const txeRect second{5, 6, 7, 8};
    const txeRect flat{0, 0, 0, 50};
    txeRect out;
    txeUnionRect(&point, &second, &out);
    EXPECT_EQ(out, second);
    txeUnionRect(&second, &flat, &out);
    EXPECT_EQ(out, second);
    txeUnionRectOrPoint(&second, &point, &out);
    EXPECT_EQ(out, second);
    const txeRect far{20, 20, 30, 30};
    txeUnionRect(&second, &far, &out);
    EXPECT_EQ(out, (txeRect{5, 6, 30, 30}));
}

TEST(txeGeometry, PointInRectIncludesTopLeftOnly)
{
    const txeRect rect{0, 0, 10, 10};
    const txePoint inside{0, 0};
    const txePoint atBottom{10, 5};
    EXPECT_EQ(txePointInRect(&inside, &rect), 1);
    EXPECT_EQ(txePointInRect(&atBottom, &rect), 0);
    // An inset of 2 leaves only 2 to 8 inside, so a point at vertical position 1 misses.
    const txePoint inset{2, 2};
    const txePoint nearEdge{1, 5};
    EXPECT_EQ(txePointInScaledRect(&nearEdge, &rect, &inset, nullptr), 0);
}

TEST(txeGeometry, ScaleFactorScalesDistancesFromTheOrigin)
{
    struct Case {
        std::int32_t factor;
        std::int32_t origin;
        std::int32_t value;
        std::int32_t scaled;
    };
    // The upper 16 bits of a factor are the numerator and the lower 16 the denominator; a negative
    // factor divides instead, and 0 changes nothing. With origin 10 and factor 2, 50 becomes 10 +
    // 40 * 2 = 90. A negative value is scaled by its magnitude, so -50 becomes -90 and not -110.
    const Case cases[] = {
        {0x00020001, 0, 50, 100},   {-0x00020001, 0, 50, 25},  {0x00020001, 10, 50, 90},
        {0x00030002, 0, 100, 150},  {0, 7, 50, 50},            {0x00640064, 0, 33, 33},
        {-0x00020001, 0, -50, -25}, {0x00020001, 10, -50, -90},
    };
    for (const Case& test : cases) {
        std::int32_t value = test.value;
        txeScaleValue(test.factor, test.origin, &value);
        EXPECT_EQ(value, test.scaled) << std::hex << test.factor << " " << test.value;
    }
    // The first two members are the vertical and horizontal origin. The corner at 100, 10
    // therefore stays put while height and width double.
    const txeScaling doubling{100, 10, 0x00020001};
    txeRect rect{100, 10, 110, 30};
    txeScaleRect(&doubling, nullptr, &rect);
    EXPECT_EQ(rect, (txeRect{100, 10, 120, 50}));
}

TEST(txeGeometry, UnderlineKinds)
{
    struct Case {
        int value;
        std::uint32_t flags;
        std::uint32_t kinds;
    };
    // Each case gives a style value index, the style flags and the expected kind bit. Flag 0x1000
    // turns value 8 from kind 4 into kind 8, and value 2 yields a kind only with that flag.
    const Case cases[] = {{7, 0, 1}, {9, 0, 2}, {8, 0, 4}, {8, 0x1000, 8}, {2, 0x1000, 8}, {2, 0, 0}, {18, 0, 16}};
    for (const Case& test : cases) {
        txeStyleRecord style{};
        style.styleValues[test.value] = 1;
        style.styleFlags = test.flags;
        EXPECT_EQ(txeUnderlineKinds(&style), test.kinds) << test.value;
    }
}

TEST(txeGeometry, ScaledPointSize)
{
    txeStyleRecord style{};
    // A size of 0 counts as 12 points. With style value 20 set to 18, 10 points become 10 * 18 /
    // 12 = 15.
    EXPECT_EQ(txeScaledPointSize(&style), 12);
    style.pointSize = 10 << 16;
    style.styleValues[20] = 18;
    EXPECT_EQ(txeScaledPointSize(&style), 15);
}

TEST(txeGeometry, TerminatedFontNamesBecomeLengthPrefixed)
{
    txeFontRecord font{};
    const std::string longName(70, 'C');
    // The 64-byte field must hold a length byte and a closing zero besides the name, so only 62 of
    // the 63 characters survive.
    std::memcpy(font.fontName, longName.data(), 63);
    std::memcpy(font.altFontName, "Courier", 8);
    font.fontFlags = 0x41;
    txeNormaliseFontNames(&font);
    EXPECT_EQ(font.fontName[0], 62);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(font.fontName + 1), 62), std::string(62, 'C'));
    EXPECT_EQ(font.fontName[63], 0);
    EXPECT_EQ(font.altFontName[0], 7);
    EXPECT_STREQ(reinterpret_cast<char*>(font.altFontName + 1), "Courier");
    // Both flag bits in 0x41 are cleared, so the names are not taken for zero-terminated ones
    // again.
    EXPECT_EQ(font.fontFlags, 0);
}

TEST(txeGeometry, StyleValuesAndBitsRoundTrip)
{
    txeStyleRecord style{};
    txeBitsToFlags(0x80000005u, &style);
    EXPECT_EQ(style.styleValues[0], -1);
    EXPECT_EQ(style.styleValues[1], 0);
    EXPECT_EQ(style.styleValues[31], -1);
    // Any non-zero value yields a set bit, so 4 in place of -1 gives the same word.
    style.styleValues[2] = 4;
    EXPECT_EQ(txeFlagsToBits(&style), 0x80000005u);
}

using txeRegionTest = txeMemoryFixture;

TEST_F(txeRegionTest, ShapeRegionIsItsClippedRectanglesShrunkByTheInset)
{
    const txeRect first{0, 0, 10, 10};
    const txeMemory shape = txeNewShape(&mGlobals, &first);
    const txeRect second{20, 0, 30, 10};
    const txeRect third{0, 40, 10, 60};
    txeAddRect(shape, &second);
    txeAddRect(shape, &third);
    // The clip cuts the second rectangle's bottom from 30 to 25 and the third's right edge from 60
    // to 50.
    const txeRect clip{0, 0, 25, 50};
    txeRegionRects region;
    txeShapeToRegion(shape, 0, 0, nullptr, 0, &clip, &region);
    EXPECT_EQ(region, (txeRegionRects{{0, 0, 10, 10}, {20, 0, 25, 10}, {0, 40, 10, 50}}));
    // Each rectangle is moved and then shrunk on its own: the first top is 0 + 100 + 2 and the
    // first bottom 10 + 100 - 2.
    txeShapeToRegion(shape, 100, 5, nullptr, 2, nullptr, &region);
    EXPECT_EQ(region, (txeRegionRects{{102, 7, 108, 13}, {122, 7, 128, 13}, {102, 47, 108, 63}}));
    // Zoomed, the region moves with the view as the text drawn in it does: by the scaled offset.
    const txeScaling zoom{0, 0, (3 << 16) | 2};
    txeShapeToRegion(shape, -100, 10, &zoom, 0, nullptr, &region);
    // The factor 3/2 applies to offset and rectangle alike: the second top is (20 - 100) * 3 / 2 =
    // -120, and the first left is 10 * 3 / 2 = 15.
    EXPECT_EQ(region, (txeRegionRects{{-150, 15, -135, 30}, {-120, 15, -105, 30}, {-150, 75, -135, 105}}));
}

} // namespace
