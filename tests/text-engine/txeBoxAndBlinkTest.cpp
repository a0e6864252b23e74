/*
 * Checks the drawing of two style values, a box and blinking, by what reaches the recording
 * graphics device. TwoRunsWith builds a text of three runs; the tests then display or blink it and
 * read the recorded lines and inverted rectangles. Blinking also depends on the device's clock and
 * on a phase that is not kept per document.
 */
#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeRuns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kBoxed = 19;
constexpr int kBlinking = 24;
constexpr int kBold = 1;

class txeBoxAndBlinkTest : public txeEditingFixture {
protected:
    // "aaaa" and "bbbb" in two styles that both have the value, "cc" in style 0.
    void TwoRunsWith(int value)
    {
        Insert("aaaabbbbcc");
        txeStyleRecord first = Style(0);
        first.styleValues[value] = 1;
        txeStyleRecord second = first;
        second.styleValues[kBold] = 1;
        // Taken before the append, so it is the index the first new style will get.
        const auto index = static_cast<std::uint16_t>(txeGetRecordCount(mDocument->styles));
        auto* styles = static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 2, txeClearRecords::No));
        styles[0] = first;
        styles[1] = second;
        txeUnuseMemory(mDocument->styles);
        // The run that covered the whole text moves up to index 2 and is cut to start at 8,
        // leaving "aaaa" and "bbbb" to the new runs.
        auto* runs = static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 0, 2));
        runs[0] = txeRun{0, index, 0};
        runs[1] = txeRun{4, static_cast<std::uint16_t>(index + 1), 0};
        runs[2].runStart = 8;
        txeUnuseMemory(mDocument->styleRuns);
        // The runs were written directly into the records, so the use counts of their styles must
        // be raised by hand.
        txeAddStyleUses(mDocument, index, 1);
        txeAddStyleUses(mDocument, index + 1, 1);
    }

    std::vector<std::int32_t> VerticalEdges()
    {
        std::vector<std::int32_t> edges;
        for (const auto& line : mGraphics.lines) {
            // Keeps lines that run straight down, in the order drawn; a single point is not
            // counted.
            if (line.from.h == line.to.h && line.from.v != line.to.v)
                edges.push_back(line.from.h);
        }
        return edges;
    }
};

TEST_F(txeBoxAndBlinkTest, NeighbouringBoxedRunsShareOneFrame)
{
    TwoRunsWith(kBoxed);
    Select(0, 2);  // no caret line among the edges
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    // The eight characters are 48 wide, so the frame's sides stand at 0 and 47. Separate frames
    // would add edges in the middle.
    EXPECT_EQ(VerticalEdges(), (std::vector<std::int32_t>{0, 47}));
    const std::int32_t height = Style(0).ascent + Style(0).descent;
    for (const auto& line : mGraphics.lines) {
        if (line.from.v == line.to.v) {
            EXPECT_TRUE(line.from.v == 0 || line.from.v == height - 1) << line.from.v;
        }
    }
}

TEST_F(txeBoxAndBlinkTest, BlinkingRunsAreInvertedOnlyInTheBlinkPhase)
{
    TwoRunsWith(kBlinking);
    mGraphics.ticks = 1000;
    // The phase belongs to no document, so an earlier test may have left it at 1; this brings it
    // back to 0.
    if (txeBlinkPhase() == 1)
        txeCaretBlinkDue(mDocument);
    txeBlinkText(mDocument, 1);
    EXPECT_TRUE(mGraphics.inverted.empty()) << "phase 0 draws the runs plain";
    // One caret time later the phase is due to change, and the idle call both changes it and
    // inverts the two runs.
    mGraphics.ticks += mGraphics.CaretTime();
    txeIdle(mHandle);
    ASSERT_EQ(txeBlinkPhase(), 1);
    ASSERT_EQ(mGraphics.inverted.size(), 2u);
    EXPECT_EQ(mGraphics.inverted[0].left, 0);
    EXPECT_EQ(mGraphics.inverted[1].right, 48);
    // Not while the caret is switched off, unless the document asks for it.
    mGraphics.inverted.clear();
    // The same bit has a different role in each field: in attributes it stops the blinking, in
    // attributes2 it lets the blinking go on regardless.
    mDocument->attributes |= 0x10000;
    txeBlinkText(mDocument, 1);
    EXPECT_TRUE(mGraphics.inverted.empty());
    mDocument->attributes2 |= 0x10000;
    txeBlinkText(mDocument, 1);
    EXPECT_EQ(mGraphics.inverted.size(), 2u);
    mGraphics.inverted.clear();
    // Phase and attributes are as before, so the argument 2 alone keeps the runs from being
    // inverted.
    txeBlinkText(mDocument, 2);
    EXPECT_TRUE(mGraphics.inverted.empty());
}

} // namespace
