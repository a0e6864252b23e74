/*
 * Exercises scrolling, point lookup, drag scrolling and page printing against a document whose
 * geometry is known in advance, so expected values can be worked out by hand. The base fixture's
 * SetUp inserts twenty numbered lines and lays them out; the derived one inserts them again in
 * small blocks whose layout is still pending, to show how much layout an operation forces. Tests
 * scroll through ScrollV or the engine's own calls, then read the scroll position, block flags or
 * what mGraphics recorded. Hooks carry no captures, so what they hear goes into static storage
 * that SetUp clears, or into the document itself.
 */
#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/internal/txeCaret.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txeScrolling.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by the whole file, so SetUp empties it; otherwise one test's calls would show up in the
// next.
std::vector<std::pair<std::int32_t, std::int16_t>> gScrolledPageCalls;

void RecordScrolledPage(txeDocument*, std::int32_t page, const txeRect*, const txeScaling*, const txePoint*,
                std::int16_t phase, void*)
{
    gScrolledPageCalls.emplace_back(page, phase);
}

// Twenty 12-point lines, 240 points of text, seen through a window 60 wide and 100 high.
class txeScrollingTest : public txeEditingFixture {
protected:
    void SetUp() override
    {
        txeEditingFixture::SetUp();
        SetVisible({0, 0, 100, 60});
        // Each line is five characters and a return, so line n starts at offset 6 * n, which the
        // tests below rely on.
        std::string text;
        for (int line = 0; line < 20; ++line)
            text += "line" + std::to_string(line % 10) + "\r";
        // Without its last return the text is 119 characters long and has no empty twenty-first
        // line, which would add to the 240 points.
        text.pop_back();
        Insert(text);
        // Scroll limits come from the document's height, so the layout is brought up to date
        // before a test scrolls.
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
        gScrolledPageCalls.clear();
    }

    void SetVisible(const txeRect& rect)
    {
        // The bounds are computed in a separate step, so both calls are needed whenever the
        // rectangle changes.
        txeSetShapeRect(mDocument->visibleArea, &rect);
        txeComputeShapeBounds(mDocument->visibleArea);
    }

    // Negative deltas move towards the end of the text. The engine overwrites delta with the
    // distance it really scrolled, and that is returned. Passing the current position minus p
    // therefore brings the view to p: from 140, ScrollV(140 - 31) ends at 31.
    std::int32_t ScrollV(std::int32_t delta)
    {
        std::int32_t horizontal = 0;
        txeScrollBy(mDocument, &horizontal, &delta, txeScrollMask::Apply, txeScrollMask::Apply, txeDraw::No,
                    kTxeDrawNone);
        return delta;
    }
};

TEST_F(txeScrollingTest, HorizontalUnitIsAnEighthOfTheWidthAtLeastOne)
{
    struct Case {
        std::int32_t width;
        std::int32_t unit;
    };
    // The unit is the width divided by eight in whole numbers: 400 gives 50 and 60 gives 7. A
    // width of 5 would give 0, and scrolling would then stand still, so 1 is the least.
    for (const Case& c : {Case{400, 50}, Case{5, 1}, Case{60, 7}}) {
        SetVisible({0, 0, 100, c.width});
        EXPECT_EQ(txeHorizontalScrollAmount(mDocument, kTxeScrollUnit), c.unit) << c.width;
        EXPECT_EQ(txeHorizontalScrollAmount(mDocument, -kTxeScrollUnit), -c.unit) << c.width;
    }
}

TEST_F(txeScrollingTest, DeltasClampToTheTextAndComeBackAsApplied)
{
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(mDocument, &greatestH, &greatestV);
    EXPECT_EQ(greatestV, 240 - 100);
    // From 0 the view can go down by 140 only, so -1000 comes back as -140. At the end a further
    // -5 comes back as 0, and 5000 the other way is cut to the 140 points left above.
    EXPECT_EQ(ScrollV(-1000), -greatestV);
    EXPECT_EQ(mDocument->scrollPosition.v, greatestV);
    EXPECT_EQ(mDocument->drawingOrigin.v, greatestV);
    EXPECT_EQ(ScrollV(-5), 0);
    EXPECT_EQ(ScrollV(5000), greatestV);
    EXPECT_EQ(mDocument->scrollPosition.v, 0);
}

TEST_F(txeScrollingTest, AMaskMakesEveryPositionAMultipleOfItsStep)
{
    // As a bit mask -8 clears the low three bits. Plain masking of position 3 would give 0 and
    // lose the scroll, but the expected position is 8, the next multiple in the direction of
    // travel, and the returned delta includes that rounding.
    mDocument->verticalScrollMask = -8;
    EXPECT_EQ(ScrollV(-3), -8);
    EXPECT_EQ(mDocument->scrollPosition.v, 8);
}

TEST_F(txeScrollingTest, ScrollBarValuesAreDividedDownToSixteenBits)
{
    // A bar value has to fit std::int16_t, and 100000 / 8 = 12500 does. The 140 points of this
    // document need no division, so bar values and positions are equal below.
    EXPECT_EQ(txeScrollBarDivisor(100000), 8);
    EXPECT_EQ(txeScrollBarDivisor(16367), 1);
    std::int16_t value = 0;
    std::int16_t maximum = 0;
    // The result tells whether the bar values changed: the first call finds new ones and returns
    // 1, the same call repeated returns 0.
    EXPECT_EQ(txeGetScrollBarValues(mHandle, nullptr, &value, nullptr, &maximum), 1);
    EXPECT_EQ(maximum, 140);
    EXPECT_EQ(txeGetScrollBarValues(mHandle, nullptr, &value, nullptr, &maximum), 0);
    txeScrollToBarValues(mHandle, 0, 140, txeLineAlign::No, kTxeDrawNone);
    EXPECT_EQ(mDocument->scrollPosition.v, 140);
}

TEST_F(txeScrollingTest, ScrollingToAnOffsetOnlyMovesWhenItIsOutOfView)
{
    EXPECT_EQ(txeScrollToOffset(mHandle, 6, 0, 0, txeLineAlign::No, kTxeDrawNone), 0);
    EXPECT_EQ(txeScrollToOffset(mHandle, 6 * 15, 0, 0, txeLineAlign::No, kTxeDrawNone), 1);
    txeRect caret;
    txeCaretRect(mHandle, 6 * 15, &caret);
    EXPECT_GE(caret.top, 0);
    EXPECT_LE(caret.bottom, 100);
}

TEST_F(txeScrollingTest, LineDistancesMeasureTheLineTheEdgeCuts)
{
    const txeRect visible{0, 0, 100, 60};
    struct Case {
        std::int32_t position;
        txeViewEdge edge;
        txeLineAlign lineAlign;
        std::int32_t distance;
    };
    // Lines are 12 points; the view is 100 tall.
    for (const Case& c :
         {Case{0, txeViewEdge::Top, txeLineAlign::No, 0}, Case{5, txeViewEdge::Top, txeLineAlign::No, 5},
          Case{5, txeViewEdge::Top, txeLineAlign::Yes, 7}, Case{0, txeViewEdge::Bottom, txeLineAlign::No, 8},
          Case{0, txeViewEdge::Bottom, txeLineAlign::Yes, 0}, Case{4, txeViewEdge::Bottom, txeLineAlign::Yes, 8}}) {
        ScrollV(mDocument->scrollPosition.v - c.position);
        EXPECT_EQ(txeLineAlignDistance(mDocument, &visible, c.edge, c.lineAlign), c.distance)
            << c.position << " " << (c.edge == txeViewEdge::Top)
            << (c.lineAlign == txeLineAlign::Yes);
    }
    ScrollV(mDocument->scrollPosition.v);
    EXPECT_EQ(txeLineAboveDistance(mDocument), 16);
    EXPECT_EQ(txeLineBelowDistance(mDocument, txeLineFallback::None), 8);
}

TEST_F(txeScrollingTest, APageDownStartsTheViewAtTheLineItCut)
{
    ScrollV(-4);
    EXPECT_EQ(txeVerticalScrollAmount(mDocument, -kTxeScrollPage), -92);
    ScrollV(txeVerticalScrollAmount(mDocument, -kTxeScrollPage));
    EXPECT_EQ(mDocument->scrollPosition.v % 12, 0);
}

TEST_F(txeScrollingTest, LineAlignedScrollingToAnOffsetStartsTheViewWithAWholeLine)
{
    struct Case {
        std::int32_t from;
        std::int32_t offset;
        std::int32_t margin;
        txeLineAlign lineAlign;
        std::int32_t position;
    };
    // Towards the end the view's bottom meets line 15's; towards the start a 5-point margin cuts line 2.
    for (const Case& c : {Case{0, 6 * 15, 0, txeLineAlign::No, 92}, Case{0, 6 * 15, 0, txeLineAlign::Yes, 96},
                          Case{140, 6 * 3, 5, txeLineAlign::No, 31}, Case{140, 6 * 3, 5, txeLineAlign::Yes, 24}}) {
        // Brings the view to the case's starting position, whatever the case before left behind.
        ScrollV(mDocument->scrollPosition.v - c.from);
        EXPECT_EQ(txeScrollToOffset(mHandle, c.offset, 0, c.margin, c.lineAlign, kTxeDrawNone), 1);
        EXPECT_EQ(mDocument->scrollPosition.v, c.position) << c.offset << " " << (c.lineAlign == txeLineAlign::Yes);
    }
}

TEST_F(txeScrollingTest, TheCaretCanKeepItsPlaceInTheViewWhileScrolling)
{
    struct Case {
        bool keeps;
        std::int32_t caret;
        std::int32_t delta;
        std::int32_t after;
    };
    // Three lines down, the caret's place shows line 5; a caret on line 8, cut by the view's foot, lands on lines
    // reaching below the view twice and is moved back up into it.
    for (const Case& c :
         {Case{false, 6 * 2, -36, 6 * 2}, Case{true, 6 * 2, -36, 6 * 5}, Case{true, 6 * 8, -12, 6 * 8}}) {
        ScrollV(mDocument->scrollPosition.v);
        // The remembered place is cleared so that a case cannot start from the caret place of the
        // one before.
        mDocument->rememberedCaret = {};
        mDocument->layout.layoutFlags = c.keeps ? kTxeCaretKeepsPlace : 0;
        txeSetCaretOffset(mHandle, c.caret);
        txeScrollByDelta(mHandle, 0, c.delta, kTxeDrawClean);
        EXPECT_EQ(Caret(), c.after) << c.keeps << " " << c.caret;
        EXPECT_NE(mDocument->attributes & kTxeCaretVisible, 0u);
    }
}

TEST_F(txeScrollingTest, FixedPageExtentsEndWithTheLastPageTheTextReaches)
{
    mDocument->layout.layoutFlags = kTxeFixedPageExtent | kTxePagesBelow;
    mDocument->layout.pageGap = {10, 0};
    const txeRect page{0, 0, 30, 60};
    txeSetShapeRect(mDocument->pageArea, &page);
    txeComputeShapeBounds(mDocument->pageArea);
    // SetUp laid the text out without pages, so that layout has to be marked stale before the
    // height is computed again for pages.
    txeInvalidateRange(mDocument, 0, mDocument->textSize);
    txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    // Twenty lines, two to a page: the text ends on page 10, whose foot is 9 x 40 + 30.
    txeRect extent;
    txeScrollExtent(mDocument, &extent);
    EXPECT_EQ(extent, (txeRect{0, 0, 390, 60}));
}

// The same lines in blocks of two, none laid out yet.
class txeScrollingUnlaidTest : public txeScrollingTest {
protected:
    // The block limit is set only after the base SetUp, so the text must be deleted and inserted
    // again to be split by it. Twelve characters hold two lines, and 119 characters make ten
    // blocks. No height update follows, which leaves the blocks waiting for layout.
    void SetUp() override
    {
        txeScrollingTest::SetUp();
        mGlobals.maximumBlockSize = 12;
        const std::string text = Text();
        txeOffsetPair all{0, mDocument->textSize};
        txeDeleteRange(mHandle, &all, kTxeDrawNone);
        Insert(text);
        gProgress.clear();
        mDocument->hooks.ProgressHook = [](txeDocument*, std::int16_t, std::int32_t done, std::int32_t total) {
            gProgress.emplace_back(done, total);
        };
    }

    // A block whose text-changed flag is still set has not been laid out since its text was
    // inserted. The record is copied out, so looking at it forces no layout.
    bool LaidOut(std::int32_t block)
    {
        txeTextBlock record;
        txeGetRecord(mDocument->blocks, block, &record);
        return !(record.flags & kTxeBlockTextChanged);
    }

    static inline std::vector<std::pair<std::int32_t, std::int32_t>> gProgress;
};

TEST_F(txeScrollingUnlaidTest, ScrollingToTheBarsTopLaysOutOnlyWhatTheViewNeeds)
{
    const std::int32_t blocks = txeGetRecordCount(mDocument->blocks);
    ASSERT_EQ(blocks, 10);
    txeScrollToBarValues(mHandle, 0, 0, txeLineAlign::No, kTxeDrawNone);
    EXPECT_TRUE(LaidOut(0));
    EXPECT_FALSE(LaidOut(blocks - 1));
    ASSERT_GE(gProgress.size(), 2u);
    EXPECT_EQ(gProgress.front(), (std::pair<std::int32_t, std::int32_t>{0, blocks}));
    // Progress ends at the full count even though the last block was not laid out, so a listener
    // still sees the work finish.
    EXPECT_EQ(gProgress.back(), (std::pair<std::int32_t, std::int32_t>{blocks, blocks}));
}

// A point in the view is found without laying out the text below it; the offsets are those of the whole layout.
TEST_F(txeScrollingUnlaidTest, APointIsFoundByLayingOutTheBlocksDownToItOnly)
{
    const std::int32_t blocks = txeGetRecordCount(mDocument->blocks);
    const txePoint top{5, 10};
    const txePoint line16{16 * 12 + 5, 10};
    const std::int32_t atTop = txeOffsetAtPoint(nullptr, &top, mHandle);
    // Has to be checked before the second lookup, which lays out the blocks down to block 8, block
    // 1 among them.
    EXPECT_FALSE(LaidOut(1));
    const std::int32_t atLine16 = txeOffsetAtPoint(nullptr, &line16, mHandle);
    EXPECT_TRUE(LaidOut(8));
    EXPECT_FALSE(LaidOut(blocks - 1));
    txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    EXPECT_EQ(atTop, txeOffsetAtPoint(nullptr, &top, mHandle));
    EXPECT_EQ(atLine16, txeOffsetAtPoint(nullptr, &line16, mHandle));
    EXPECT_EQ(atLine16 / 6, 16);
}

TEST_F(txeScrollingUnlaidTest, TheBarsEndStaysTheEndWhenLayoutGrowsTheText)
{
    SetVisible({0, 0, 5, 60});
    std::int16_t value = 0;
    std::int16_t maximum = 0;
    // The maximum is read while layout is pending, so it may differ from the final one. Scrolling
    // to it must still reach the real end, 240 - 5 = 235.
    txeGetScrollBarValues(mHandle, nullptr, &value, nullptr, &maximum);
    ASSERT_GT(maximum, 0);
    txeScrollToBarValues(mHandle, 0, maximum, txeLineAlign::No, kTxeDrawNone);
    EXPECT_EQ(mDocument->scrollPosition.v, 240 - 5);
}

TEST_F(txeScrollingTest, ScrollingMovesPixelsAndDrawsOnlyWhatTheyUncovered)
{
    // Draws the view first so there are pixels to move, then forgets those calls so that only the
    // scroll's own drawing is examined.
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    mGraphics.drawn.clear();
    mGraphics.filled.clear();
    txeScrollByDelta(mHandle, 0, -24, kTxeDrawDefault);
    ASSERT_EQ(mGraphics.moved.size(), 1u);
    EXPECT_EQ(mGraphics.moved[0].second.v, -24);
    // The strip the pixels left is cleared before lines are drawn over it.
    ASSERT_FALSE(mGraphics.filled.empty());
    // Moving the pixels up by 24 uncovers the strip from 100 - 24 = 76 to the foot.
    EXPECT_EQ(mGraphics.filled.front().first, (txeShortRect{76, 0, 100, 60}));
    // Lines 8 to 10 come into view; the slack of a few pixels may add a neighbour each side, never the window.
    const std::vector<std::string> drawn = DrawnTexts();
    EXPECT_LE(drawn.size(), 5u);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "line8"), drawn.end());
}

TEST_F(txeScrollingTest, DraggingBelowTheViewScrollsSlowlyAtFirstThenFaster)
{
    // Counts only calls asking for one unit towards the end, and keeps the count in the document
    // because the hook cannot capture the test.
    mDocument->hooks.AutoScrollHook = [](txeDocument* document, std::int32_t, std::int32_t vertical, const txePoint*,
                                         std::int16_t) { document->applicationValues[0] += vertical == -1 ? 1 : 0; };
    const txePoint inside{50, 10};
    const txePoint below{150, 10};
    txeTrackClick(mHandle, &inside, kTxeMouseDown, 0, 0, txeAutoScroll::Yes);
    // Advances the clock by hand, reports the button as still down below the view and returns how
    // many scrolls that caused.
    const auto dragAfter = [&](std::uint32_t ticks) {
        mGraphics.ticks += ticks;
        const std::uint32_t before = mDocument->applicationValues[0];
        txeTrackClick(mHandle, &below, kTxeMouseStillDown, 0, 0, txeAutoScroll::Yes);
        return mDocument->applicationValues[0] - before;
    };
    EXPECT_EQ(dragAfter(5), 0u);
    for (int step = 0; step < 8; ++step)
        EXPECT_EQ(dragAfter(6), 1u) << step;
    // After eight scrolls the wait has shortened: 1 tick is too few but 1 + 2 = 3 are enough,
    // where 5 were not at the start.
    EXPECT_EQ(dragAfter(1), 0u);
    EXPECT_EQ(dragAfter(2), 1u);
    // Sets the step count directly to reach the fastest rate, a scroll after a single tick.
    // Dragging back inside resets it to 0, so the next drag out starts slowly again.
    mDocument->autoScrollSteps = 24;
    EXPECT_EQ(dragAfter(1), 1u);
    txeTrackClick(mHandle, &inside, kTxeMouseStillDown, 0, 0, txeAutoScroll::Yes);
    EXPECT_EQ(mDocument->autoScrollSteps, 0);
}

TEST_F(txeScrollingTest, PrintingGoesPageByPageToTheEnd)
{
    const txeRect page{0, 0, 100, 60};
    std::vector<std::int32_t> starts{0};
    // A result of 0 means the text is finished. The limit of ten entries ends the loop even if
    // printing stopped making progress.
    while (starts.size() < 10) {
        const std::int32_t next = txePrintPage(mHandle, nullptr, starts.back(), &page, kTxeDrawDefault);
        if (next == 0)
            break;
        starts.push_back(next);
    }
    // Eight 12-point lines of six characters fit a 100-point page.
    EXPECT_EQ(starts, (std::vector<std::int32_t>{0, 48, 96}));
    EXPECT_EQ(mDocument->attributes & kTxePrinting, 0u);
}

TEST_F(txeScrollingTest, APageTooSmallForOneLineIsAnErrorNotAnEndlessRun)
{
    // No 12-point line fits into 5 points, so a caller looping as in the test above would not get
    // any further; the exception breaks that loop.
    const txeRect page{0, 0, 5, 60};
    EXPECT_THROW(txePrintPage(mHandle, nullptr, 0, &page, kTxeDrawDefault), txeEngineException);
}

TEST_F(txeScrollingTest, PageDecorationsCallTheHookTwicePerPageAndOnceMore)
{
    mDocument->hooks.DrawPageHook = RecordScrolledPage;
    txeDrawPageDecorations(mDocument, &mDocument->scaling, &mDocument->drawingOrigin, 0, nullptr, 2, nullptr);
    // Each page gets phase 0 and then phase 2 before the next page begins. The single phase 1 call
    // comes after all of them and carries page 2, not 3.
    EXPECT_EQ(gScrolledPageCalls, (std::vector<std::pair<std::int32_t, std::int16_t>>{
                              {1, 0}, {1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 2}, {2, 1}}));
}

} // namespace
