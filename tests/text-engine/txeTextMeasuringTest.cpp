/*
 * Checks how text is measured and drawn, using a graphics double that gives each character a
 * settable advance and records every drawn piece, line and fill. Measuring tests compare the
 * places between characters, one more than there are characters, with places worked out by hand.
 * Drawing tests walk to the first run, call its style's procedures and compare the recorded glyph
 * positions with the same arithmetic. The last group calls the hook that draws symbols for blanks
 * and ends. Expected values rest on the default advance of 6 unless a test sets another.
 */
#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/internal/txeTextMeasuring.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeTextBlock.h"

#include <cmath>

namespace {

using Places = std::vector<std::int32_t>;

class txeTextMeasuringTest : public txeMeasuringFixture {};

TEST_F(txeTextMeasuringTest, EachBoundaryIsTheExactPlaceRoundedSoErrorsNeverAccumulate)
{
    // At 7.2 the third place is 21.6, so 22, where adding up widths rounded to 7 would give 21.
    // Over ten characters that drift would reach 70 instead of 72.
    mGraphics.advance = 7.2;
    const Places places = Measure("0123456789");
    for (std::size_t index = 0; index < places.size(); ++index)
        EXPECT_EQ(places[index], std::lround(7.2 * static_cast<double>(index))) << index;
    EXPECT_EQ(places.back(), 72);
}

TEST_F(txeTextMeasuringTest, HalvesRoundAwayFromZeroAndPlacesBeyondTheWholeRangeAsTheLibraryRoundsThem)
{
    // Five characters have six places: pairs rounded together, and pairs beyond the range one by one.
    for (const double advance : {2.5, -2.5, -0.5, 1.5, 3e9, -3e9}) {
        mGraphics.advance = advance;
        // The expected places go through the same lround and narrowing cast, so 2.5 gives 3 and
        // -2.5 gives -3. With 3e9 even the second place lies outside 32 bits, and the test asks
        // only for agreement with that conversion.
        Places expected;
        for (int index = 0; index <= 5; ++index)
            expected.push_back(static_cast<std::int32_t>(std::lround(advance * index)));
        EXPECT_EQ(Measure("abcde"), expected) << advance;
    }
}

TEST_F(txeTextMeasuringTest, JustificationSpreadsTheExtraOverBlanksOrOverCharacters)
{
    // The extra 4 is shared by two blanks: each is 6 + 2 = 8 wide, so the places after them are 14
    // and 28, while the letters keep 6.
    EXPECT_EQ(Measure("a b c", 4, kTxeJustifyBlanks), (Places{0, 6, 14, 20, 28, 34}));
    // Ten points over eleven characters: each boundary moves by the whole part of its share.
    const Places spread = Measure("abcdefghijk", 10, kTxeJustifyCharacters);
    // The integer division cuts the share down: at index 5 it is 50 / 11 = 4, so the place is 34,
    // and at index 11 the whole 10 is used, giving 76.
    for (std::int32_t index = 0; index <= 11; ++index)
        EXPECT_EQ(spread[static_cast<std::size_t>(index)], 6 * index + 10 * index / 11) << index;
}

TEST_F(txeTextMeasuringTest, SmallCapitalsGiveEachBlankItsShareOfTheExtra)
{
    txeStyleRecord smallCaps = Style(0);
    smallCaps.styleValues[kTxeSmallCapsValue] = 1;
    smallCaps.styleFlags = 0;
    std::uint16_t index = txeAddStyle(mDocument, 0, &smallCaps);
    // The changed copy is a new style in the document, and it has no effect until the first run
    // points at its index.
    txeMemoryUse<txeRun>(mDocument->styleRuns)[0].runIndex = index;
    // Three blanks share 6, so each is 6 + 2 = 8 wide.
    EXPECT_EQ(Measure("   ", 6), (Places{0, 8, 16, 24}));
}

TEST_F(txeTextMeasuringTest, TypesAndTheOptionalBreakWhichMeasuresAsAHyphen)
{
    std::vector<std::uint16_t> types;
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and the
    // "b" would become part of the character. The tab adds no width here, so the last place
    // repeats 30.
    const Places places = Measure("a\x1F" "b c\t", 0, 0, &types);
    EXPECT_EQ(places, (Places{0, 6, 12, 18, 24, 30, 30}));
    EXPECT_EQ(types, (std::vector<std::uint16_t>{0, 0x48, 0, 0x1, 0, 0x440}));
    // A paragraph end, a control character of no other type, and a byte above the blank.
    Measure("\r\x01\xE9", 0, 0, &types);
    EXPECT_EQ(types, (std::vector<std::uint16_t>{0x140, 0x40, 0}));
}

TEST_F(txeTextMeasuringTest, AStyleWithoutWidthMeasuresToZero)
{
    Style(0).styleFlags |= 0x20;
    EXPECT_EQ(Measure("abc"), (Places{0, 0, 0, 0}));
}

TEST_F(txeTextMeasuringTest, MeasuringAStyleTakesTheFontsMeasuresAndItsShifts)
{
    txeStyleRecord style = Style(0);
    // Sizes carry 16 fraction bits, so this is 24 points.
    style.pointSize = 24 << 16;
    style.styleValues[12] = 3;
    style.styleValues[7] = 1;
    txeFontRecord font = txeFontOfStyle(mDocument, style);
    txeMeasureStyleProc(mDocument, &style, &font);
    // Of the two values set above, one adds its 3 to the ascent alone, leaving the descent at 6,
    // and the other adds 2 to the leading.
    EXPECT_EQ(style.ascent, 18 + 3);
    EXPECT_EQ(style.descent, 6);
    EXPECT_EQ(style.leading, 1 + 2);  // double underlines need room
    EXPECT_EQ(mGraphics.CurrentPort(), txeFakeGraphics::kWindow);
}

// Draws one hand-made line, with its baseline at 40 and its left edge at 10, without laying out a
// document.
class txeTextDrawingTest : public txeMeasuringFixture {
protected:
    txeDrawInfo Draw(const std::string& text, std::int16_t drawMode, std::uint16_t lineFlags = 0,
                     std::int32_t extra = 0)
    {
        SetText(text);
        txeLineRecord line{};
        line.flags = lineFlags;
        txeDrawInfo info{};
        info.baseline = 40;
        info.startX = 10;
        info.line = &line;
        txeRunWalker walker;
        txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
        txeStyleRecord* style = walker.walkStyle;
        // The port is set for the run's style before its text is drawn, and both calls fall
        // between the begin and the end of the walk, which supplies style and font.
        style->styleProcs.setPort(mDocument, style, walker.walkFont, &walker.walkScratchStyle, 0, 0);
        style->styleProcs.drawText(mDocument, &walker, Bytes(text), 0, static_cast<std::int32_t>(text.size()),
                                   &info, extra, drawMode);
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
        return info;
    }
};

TEST_F(txeTextDrawingTest, GlyphsGoWhereMeasuringPutThem)
{
    mGraphics.advance = 7.2;
    const txeDrawInfo info = Draw("a bc", 3, kTxeLineInnerBlank, 3);
    // The line flag in Draw and the justification mode here ask for the same spreading, so each
    // glyph must lie at the measured place plus the start of 10.
    const Places measured = Measure("a bc", 3, kTxeJustifyBlanks);
    ASSERT_EQ(mGraphics.drawn.size(), 1u);
    const auto& drawn = mGraphics.drawn[0];
    EXPECT_EQ(drawn.text, "a bc");
    for (std::size_t index = 0; index < drawn.lefts.size(); ++index)
        EXPECT_EQ(drawn.lefts[index], 10 + measured[index]);
    EXPECT_EQ(drawn.baseline, 40);
    EXPECT_EQ(info.endX, 10 + measured.back());
    EXPECT_EQ(info.endBaseline, 40);
}

TEST_F(txeTextDrawingTest, AnOptionalBreakIsDrawnAsAHyphenOnlyWhereTheLineEnds)
{
    Draw("ab\x1F", 3);
    ASSERT_EQ(mGraphics.drawn.size(), 1u);
    // Drawn pieces pile up across calls, so they are cleared before the second count.
    mGraphics.drawn.clear();
    const txeDrawInfo info = Draw("ab\x1F", 3, kTxeLineOptionalBreak);
    ASSERT_EQ(mGraphics.drawn.size(), 2u);
    EXPECT_EQ(mGraphics.drawn[1].text, "-");
    // The hyphen follows two letters of 6, and its own 6 moves the end to 10 + 18.
    EXPECT_EQ(mGraphics.drawn[1].lefts[0], 10 + 12);
    EXPECT_EQ(info.endX, 10 + 18);
}

TEST_F(txeTextDrawingTest, ExclusiveOrTextUnlessTheRunHasItsOwnBackground)
{
    Draw("ab", 4);
    EXPECT_EQ(mGraphics.drawn.back().mode, kTxeTextXor);
    EXPECT_TRUE(mGraphics.filled.empty());
    // With a background the area is filled, 12 wide for two letters, and the text is then drawn in
    // the or mode instead of exclusive or.
    Style(0).backColor = txeColor{0xFFFF, 0, 0, 0};
    Draw("ab", 4);
    EXPECT_EQ(mGraphics.drawn.back().mode, kTxeTextOr);
    ASSERT_EQ(mGraphics.filled.size(), 1u);
    EXPECT_EQ(mGraphics.filled[0].first, (txeShortRect{40 - 9, 10, 40 + 3, 22}));
}

TEST_F(txeTextDrawingTest, UnderlinesFollowTheirKinds)
{
    Style(0).styleValues[7] = 1;  // double
    Draw("ab", 3);
    ASSERT_EQ(mGraphics.lines.size(), 2u);
    // Points hold the vertical value first. The two lines lie 1 and 3 below the baseline of 40 and
    // end at 21, the last column of text that covers 10 up to 22.
    EXPECT_EQ(mGraphics.lines[0].from, (txePoint{41, 10}));
    EXPECT_EQ(mGraphics.lines[0].to, (txePoint{41, 21}));
    EXPECT_EQ(mGraphics.lines[1].from, (txePoint{43, 10}));
    mGraphics.lines.clear();
    Style(0).styleValues[7] = 0;
    Style(0).styleValues[8] = 1;  // words only
    Draw("ab cd", 3);
    ASSERT_EQ(mGraphics.lines.size(), 2u);
    // The second word starts after three characters, at 10 + 18 = 28, and ends at 28 + 12 - 1 =
    // 39; the blank gets no line.
    EXPECT_EQ(mGraphics.lines[1].from, (txePoint{41, 28}));
    EXPECT_EQ(mGraphics.lines[1].to, (txePoint{41, 39}));
}

TEST_F(txeTextDrawingTest, TabLeadersEndAtTheTabsEnd)
{
    txeTab tab{1, '.', 0, 0};
    txeDrawInfo info{};
    info.startX = 10;
    info.endX = 40;
    info.endBaseline = 20;
    SetText("\t");
    txeRunWalker walker;
    txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
    txeDrawTabLeader(mDocument, &walker, &tab, &info);
    txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
    ASSERT_EQ(mGraphics.drawn.size(), 1u);
    EXPECT_EQ(mGraphics.drawn[0].text, ".....");
    // The tab covers 10 to 40, which holds five dots of 6, the last one ending exactly at 40.
    EXPECT_EQ(mGraphics.drawn[0].lefts, (Places{10, 16, 22, 28, 34}));
}

} // namespace

namespace {

// Calls the extras hook directly on a line that starts at 100 and whose bounds have their right
// edge at 30.
class txeInvisiblesTest : public txeMeasuringFixture {
protected:
    void DrawInvisibles(const std::string& text, std::uint16_t lineFlags)
    {
        SetText(text);
        txeTextBlock block = Block(0);
        txeLineRecord lines[2]{};
        lines[0].flags = lineFlags;
        lines[0].bounds = txeRect{0, 0, 12, 30};
        lines[1].flags = 0xFFFF;
        txeDrawInfo info{};
        info.baseline = 20;
        info.startX = 100;
        info.line = &lines[0];
        info.block = &block;
        txeRunWalker walker;
        txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
        mDocument->hooks.DrawExtrasHook(mDocument, &walker, Bytes(text), 0, static_cast<std::int32_t>(text.size()),
                                        &info);
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
    }
};

TEST_F(txeInvisiblesTest, ParagraphEndsAndBlanksShowTheirSymbols)
{
    mGlobals.specialCharacters[8][0] = 1;
    mGlobals.specialCharacters[8][1] = 0xA5;
    DrawInvisibles("a b\r", kTxeLineLast | kTxeLineEndsParagraph);
    ASSERT_EQ(mGraphics.drawn.size(), 2u);
    EXPECT_EQ(mGraphics.drawn[0].text, "\xA6");
    // The paragraph's symbol goes to the line's right edge, 100 + 30, and the blank's to the
    // blank's own place, 100 + 6.
    EXPECT_EQ(mGraphics.drawn[0].lefts[0], 130);
    EXPECT_EQ(mGraphics.drawn[1].text, "\xA5");
    EXPECT_EQ(mGraphics.drawn[1].lefts[0], 106);
}

TEST_F(txeInvisiblesTest, TheTextsEndIsMarkedWhereNoParagraphEnds)
{
    mGlobals.specialCharacters[8][0] = 0;
    // Without the flag for a paragraph end, the last line shows a different symbol.
    DrawInvisibles("ab", kTxeLineLast);
    ASSERT_EQ(mGraphics.drawn.size(), 1u);
    EXPECT_EQ(mGraphics.drawn[0].text, "\xB0");
}

} // namespace
