/*
 * Drives the caret hook through its modes and checks the lines drawn, the visible bit and the time
 * of the last blink. The hook works on state kept in the document, so each call in a test builds
 * on the one before. The setup gives one line of text, a large page and a point after the first
 * character.
 */
#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/internal/txeCaret.h"
#include "text-engine/txeShape.h"

namespace {

class txeCaretTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        SetText("abc");
        // The block is a copy, but it refers to the document's own line records, so the bounds set
        // here reach the caret code.
        txeTextBlock block = Block(0);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        lines[0].bounds = txeRect{0, 0, 12, 100};
        lines[0].baseline = 3;
        SetPage(txeRect{0, 0, 500, 500});
        mPoint.offset = 1;
        mPoint.primaryX = 6;
    }
    void SetPage(const txeRect& page) { txeSetShapeRect(mDocument->pageArea, &page); }
    bool Visible() const { return (mDocument->attributes & kTxeCaretVisible) != 0; }
    void Caret(std::int16_t mode) { mDocument->hooks.CaretHook(mDocument, &mPoint, mode); }

    txeSelectionPoint mPoint{};
};

TEST_F(txeCaretTest, ModesShowHideAndStampOnlyWhenTheyShould)
{
    Caret(kTxeCaretHide);
    EXPECT_TRUE(mGraphics.lines.empty());
    mGraphics.ticks = 2000;
    // Stamping a hidden caret records the time without drawing.
    Caret(kTxeCaretStamp);
    EXPECT_TRUE(mGraphics.lines.empty());
    EXPECT_EQ(mDocument->lastBlinkTime, 2000u);
    mGraphics.ticks = 3000;
    Caret(kTxeCaretShow);
    ASSERT_EQ(mGraphics.lines.size(), 1u);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(mDocument->lastBlinkTime, 3000u);
    mGraphics.ticks = 4000;
    // Showing or stamping a visible caret changes nothing, so the time stays at 3000 although the
    // clock says 4000.
    Caret(kTxeCaretShow);
    Caret(kTxeCaretStamp);
    EXPECT_EQ(mGraphics.lines.size(), 1u);
    EXPECT_EQ(mDocument->lastBlinkTime, 3000u);
    Caret(kTxeCaretRedraw);
    EXPECT_EQ(mGraphics.lines.size(), 2u);
    EXPECT_TRUE(Visible());
    // Hiding takes a drawn line too, so the count rises while the visible bit is cleared.
    Caret(kTxeCaretToggle);
    EXPECT_EQ(mGraphics.lines.size(), 3u);
    EXPECT_FALSE(Visible());
}

TEST_F(txeCaretTest, TheCaretStandsBeforeThePointOverItsStylesHeight)
{
    Caret(kTxeCaretShow);
    ASSERT_EQ(mGraphics.lines.size(), 1u);
    // Points give the vertical place first. The caret stands one pixel before the point's 6 and
    // covers rows 0 to 11.
    EXPECT_EQ(mGraphics.lines[0].from, (txePoint{0, 5}));
    EXPECT_EQ(mGraphics.lines[0].to, (txePoint{11, 5}));
    Caret(kTxeCaretLocate);
    // The remembered place is the row just below the caret, 12 and not 11.
    EXPECT_EQ(mDocument->rememberedCaret, (txePoint{12, 5}));
}

TEST_F(txeCaretTest, ACaretLeftOfItsPageIsDrawnAtThePagesLeftEdge)
{
    SetPage(txeRect{0, 20, 500, 500});
    // Set by hand, because hiding draws only when the caret counts as visible. Its own place would
    // be 5, left of the page's edge at 20.
    mDocument->attributes |= kTxeCaretVisible;
    Caret(kTxeCaretHide);
    ASSERT_EQ(mGraphics.lines.size(), 1u);
    EXPECT_EQ(mGraphics.lines[0].from.h, 20);
}

TEST_F(txeCaretTest, NoCaretIsDrawnWhileTheDocumentHasNone)
{
    mDocument->attributes |= kTxeNoCaret;
    Caret(kTxeCaretShow);
    EXPECT_TRUE(mGraphics.lines.empty());
    EXPECT_FALSE(Visible());
}

} // namespace
