/*
 * Checks the graphics layer from the engine's side: the places it measures for characters, whether
 * glyphs land on those places, and how blocks of pixels move. A run walker opened at the
 * document's start supplies the style and font, and Measure and Draw both reach the layer through
 * that style's procedures, calling setPort before they measure or draw. The pixel tests leave the
 * walker alone and call MovePixels on the fixture's image, which they first make the current port.
 */
#include "platform/drawing/DrawingPort.h"
#include "tests/TxeText/Macintosh/OMTextEngineFixture.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Ten advances of 7.2 come to a whole 72, while ten advances each rounded to 7 would end at 70, so
// the last boundary shows up piled-up rounding.
constexpr int kGlyphs = 10;

// An engine document in the script font at 12 points, over the real font's exact advances.
class OMTextEngineGraphicsTest : public OMTextEngineFixture {
protected:
    void SetUp() override
    {
        OMTextEngineFixture::SetUp();
        txeWalkBegin(mDocument, 0, &mWalker, txeWalkParagraphs::Skip);
    }
    void TearDown() override
    {
        // The walk has to end while the document is still there, and in the same paragraph mode it
        // began with.
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
        OMTextEngineFixture::TearDown();
    }

    std::vector<std::int32_t> Measure(const std::string& text)
    {
        // One place more than there are characters, for the boundary after the last one.
        std::vector<std::int32_t> places(text.size() + 1, 0);
        txeBeginMeasuring(mDocument);
        mWalker.walkStyle->styleProcs.setPort(mDocument, mWalker.walkStyle, mWalker.walkFont, nullptr, 0, 0);
        mWalker.walkStyle->styleProcs.charPositions(mDocument, &mWalker,
                                                    reinterpret_cast<const std::uint8_t*>(text.data()),
                                                    static_cast<std::int32_t>(text.size()), 0, places.data(),
                                                    nullptr, 0, 0, 0, 0);
        txeEndMeasuring(mDocument);
        return places;
    }

    void Draw(const std::string& text, std::int32_t left, std::int32_t baseline)
    {
        mDocument->hooks.DrawingBracketHook(mDocument, kTxeBracketBegin, &mDocument->device, nullptr);
        txeStyleRecord* style = mWalker.walkStyle;
        style->styleProcs.setPort(mDocument, style, mWalker.walkFont, &mWalker.walkScratchStyle, 0, 0);
        txeDrawInfo info{};
        info.baseline = baseline;
        info.startX = left;
        style->styleProcs.drawText(mDocument, &mWalker, reinterpret_cast<const std::uint8_t*>(text.data()), 0,
                                   static_cast<std::int32_t>(text.size()), &info, 0, 3);
        mDocument->hooks.DrawingBracketHook(mDocument, kTxeBracketEnd, &mDocument->device, nullptr);
    }

    // The ink of each column of a cell, from its left edge.
    std::vector<int> ColumnInk(std::int32_t left, std::int32_t width)
    {
        std::vector<int> ink;
        for (std::int32_t column = left; column < left + width; ++column) {
            int sum = 0;
            // White adds nothing and black 0xFFFF, over the 40 rows of the fixture's image.
            for (int row = 0; row < 40; ++row)
                sum += 0xFFFF - mImage.PixelAt(Drawing::Point{column, row}).red;
            ink.push_back(sum);
        }
        return ink;
    }

    txeRunWalker mWalker{};
};

TEST_F(OMTextEngineGraphicsTest, EveryBoundaryIsTheScriptFontsExactPlaceRounded)
{
    const std::vector<std::int32_t> places = Measure(std::string(kGlyphs, 'M'));
    // The sum is rounded, not each advance: the third boundary is at 21.6 and so 22, not 21.
    for (int index = 0; index <= kGlyphs; ++index)
        EXPECT_EQ(places[static_cast<std::size_t>(index)], std::lround(7.2 * index)) << index;
    EXPECT_EQ(places.back(), 72);
}

TEST_F(OMTextEngineGraphicsTest, EachGlyphIsDrawnAtItsMeasuredPlace)
{
    const std::string text(kGlyphs, 'H');
    const std::vector<std::int32_t> places = Measure(text);
    Draw(text, 10, 30);
    const std::vector<int> first = ColumnInk(10 + places[0], 7);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0);
    // Neighbouring places lie 7 or 8 pixels apart, so 7 columns never reach into the next glyph.
    // The check above keeps ten blank cells from passing as equal.
    for (int index = 1; index < kGlyphs; ++index)
        EXPECT_EQ(ColumnInk(10 + places[static_cast<std::size_t>(index)], 7), first) << index;
}

TEST_F(OMTextEngineGraphicsTest, MovedPixelsStayInsideTheirRectangle)
{
    Drawing::SetPort(&mImage);
    mImage.PaintRect(Drawing::Rect{10, 10, 20, 20});
    // The square covers columns 10 to 19 and would move to 15 to 24, but the rectangle ends at 22,
    // so ink is left in 15 to 21.
    mGraphics.MovePixels(txeShortRect{0, 0, 40, 22}, 5, 0);
    const auto inked = [&](int h) { return mImage.PixelAt(Drawing::Point{h, 15}) == Drawing::kBlack; };
    EXPECT_FALSE(inked(12));
    EXPECT_TRUE(inked(16));
    EXPECT_TRUE(inked(21));
    EXPECT_FALSE(inked(23));  // outside the rectangle nothing moved in
    // The image goes away with the test, so it must not stay the current port.
    Drawing::SetPort(nullptr);
}

TEST_F(OMTextEngineGraphicsTest, MovedPixelsLandOnlyInsideTheClipAndAMoveBeyondTheRectangleLeavesIt)
{
    Drawing::SetPort(&mImage);
    mImage.PaintRect(Drawing::Rect{30, 10, 40, 20});
    mImage.SetClip(Drawing::Region(Drawing::Rect{0, 0, 40, 15}));
    // The clip ends at column 15, so of the square's columns 10 to 19 just 10 to 14 move, from
    // rows 30 to 39 up to rows 10 to 19.
    mGraphics.MovePixels(txeShortRect{0, 0, 40, 40}, 0, -20);
    mImage.SetClip(Drawing::Region(Drawing::Rect{0, 0, 100, 100}));
    const auto inked = [&](int h, int v) { return mImage.PixelAt(Drawing::Point{h, v}) == Drawing::kBlack; };
    EXPECT_TRUE(inked(12, 15));
    EXPECT_FALSE(inked(17, 15)); // outside the clip nothing moved in
    EXPECT_TRUE(inked(17, 35));  // nor out
    // 45 rows is more than the rectangle's height of 40. The clip was widened before this, so it
    // is not what keeps the pixels in place.
    mGraphics.MovePixels(txeShortRect{0, 0, 40, 40}, 0, 45);
    EXPECT_TRUE(inked(12, 15));
    EXPECT_TRUE(inked(17, 35));
    Drawing::SetPort(nullptr);
}

} // namespace
