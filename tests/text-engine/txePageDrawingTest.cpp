/*
 * Checks where page decorations, page areas, text and highlights land when a document is drawn as
 * pages stacked down the view. Recording hooks append to file-level vectors, which SetUp empties
 * because tests in one process share them. A test sets up text or layout flags, calls a drawing
 * entry point, then compares the recorded calls with rectangles worked out by hand. Rectangles
 * read top, left, bottom, right and points read vertical first, so page n, counted from 0, runs
 * from 40n to 40n + 30.
 */
#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The page is kept as DrawPageHook gets it, counted from 1, while DrawPageAreaHook is given pages
// counted from 0.
struct PageCall {
    std::int32_t page;
    std::int16_t phase;
    txeRect rect;
    txePoint origin;
};

std::vector<PageCall> gPageCalls;
std::vector<std::pair<std::int32_t, std::int32_t>> gPageAreaCalls;
std::vector<txeRegionRects> gClipsWhileDrawing;

void RecordPage(txeDocument*, std::int32_t page, const txeRect* rect, const txeScaling*, const txePoint* origin,
                std::int16_t phase, void*)
{
    gPageCalls.push_back({page, phase, *rect, origin ? *origin : txePoint{}});
}

void RecordPageArea(txeDocument*, txeMemory, std::int32_t, std::int32_t page, const txePoint*, std::int16_t,
                    std::int32_t last)
{
    gPageAreaCalls.emplace_back(page, last);
}

// Used as a style's drawText procedure: notes the clip in force at the moment a line is drawn,
// then hands on to txeDrawText so that the line is still drawn.
void DrawRecordingClip(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                       std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, std::int16_t drawMode)
{
    gClipsWhileDrawing.push_back(txeGraphics().Clip());
    txeDrawText(document, walker, text, start, count, info, extraWidth, drawMode);
}

// Filters on phase 2, the one the tests treat as painting, so that calls which merely open or
// close a page do not upset a comparison.
std::vector<txeRect> PaintedRects()
{
    std::vector<txeRect> rects;
    for (const PageCall& call : gPageCalls) {
        if (call.phase == 2)
            rects.push_back(call.rect);
    }
    return rects;
}

// Pages 30 points tall, 10 apart, one below the other: two 12-point lines fit a page, leaving 6 points at its foot.
class txePageDrawingTest : public txeEditingFixture {
protected:
    void SetUp() override
    {
        txeEditingFixture::SetUp();
        mDocument->layout.layoutFlags = kTxePagesBelow;
        mDocument->layout.pageGap = {10, 0};
        const txeRect page{0, 0, 30, 60};
        txeSetShapeRect(mDocument->pageArea, &page);
        txeComputeShapeBounds(mDocument->pageArea);
        // At 100 tall, the view shows pages 0 and 1 whole and the top 20 points of page 2.
        const txeRect visible{0, 0, 100, 60};
        txeSetShapeRect(mDocument->visibleArea, &visible);
        txeComputeShapeBounds(mDocument->visibleArea);
        mDocument->hooks.DrawPageHook = RecordPage;
        mDocument->hooks.DrawPageAreaHook = RecordPageArea;
        gPageCalls.clear();
        gPageAreaCalls.clear();
        gClipsWhileDrawing.clear();
    }
};

TEST_F(txePageDrawingTest, GapsBetweenLinesArePaintedOnlyWhenLinesAreDrawnOver)
{
    Insert("a\rb\rc\rd");
    const txeRect pageFoot{24, 0, 30, 60};
    struct Case {
        std::int16_t mode;
        bool paints;
    };
    for (const Case& c : {Case{kTxeDrawOver, true}, Case{kTxeDrawClean, false}, Case{kTxeDrawErase, false}}) {
        gPageCalls.clear();
        txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, c.mode, txeCaretAfter::Leave);
        const std::vector<txeRect> painted = PaintedRects();
        EXPECT_EQ(std::count(painted.begin(), painted.end(), pageFoot), c.paints ? 1 : 0) << c.mode;
    }
}

TEST_F(txePageDrawingTest, RedrawingALineOverPaintsNothingOverTheLinesBelowIt)
{
    Insert("a\rb\rc\rd");
    // Settles the layout with drawing turned off. The record is emptied after it, so the checks
    // below see the second redisplay alone.
    txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, kTxeDrawNone, txeCaretAfter::Leave);
    gPageCalls.clear();
    txeRedisplay(mDocument, nullptr, 0, 1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(PaintedRects().empty());
}

TEST_F(txePageDrawingTest, PageFramesCoverTheGapAcrossPagesThenCloseOnce)
{
    struct Case {
        txeLinePlace previous;
        txeLinePlace current;
        std::vector<txeRect> painted;
    };
    const std::vector<Case> cases{
        // The first line of the text: the page above it.
        {{}, {0, 5, 17}, {{0, 0, 5, 60}}},
        // Touching lines on one page: nothing.
        {{0, 0, 12}, {0, 12, 24}, {}},
        {{0, 0, 12}, {0, 15, 27}, {{12, 0, 15, 60}}},
        // From the foot of page 1 to the head of page 3.
        {{0, 0, 24}, {2, 83, 95}, {{24, 0, 30, 60}, {40, 0, 70, 60}, {80, 0, 83, 60}}},
    };
    for (const Case& c : cases) {
        gPageCalls.clear();
        txeLinePlace previous = c.previous;
        // Paints page by page what lies between the bottom of previous and the top of current,
        // then moves previous on so that the next line continues from there. From 24 on page 0 to
        // 83 on page 2 this gives 24-30, 40-70 and 80-83; the gaps 30-40 and 70-80 get nothing.
        txeDrawPageFrames(mDocument, &mDocument->drawingOrigin, &previous, &c.current);
        EXPECT_EQ(PaintedRects(), c.painted) << c.current.top;
        // Each painted rectangle takes two hook calls and the whole run one more, so three
        // rectangles give 7. With nothing to paint, the hook must not be called.
        EXPECT_EQ(gPageCalls.size(), c.painted.empty() ? 0u : c.painted.size() * 2 + 1) << c.current.top;
        EXPECT_EQ(previous.index, c.current.index);
        EXPECT_EQ(previous.bottom, c.current.bottom);
    }
}

TEST_F(txePageDrawingTest, EachLineIsClippedToItsOwnPageAndTheClipIsRestored)
{
    Insert("a\rb\rc");
    const txeRegionRects before = txeGraphics().Clip();
    Style(0).styleProcs.drawText = DrawRecordingClip;
    txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave);
    // One entry per line: a and b fit page 0, and c goes to page 1, which starts at 40.
    ASSERT_EQ(gClipsWhileDrawing.size(), 3u);
    EXPECT_EQ(gClipsWhileDrawing[0], (txeRegionRects{{0, 0, 30, 60}}));
    EXPECT_EQ(gClipsWhileDrawing[1], (txeRegionRects{{0, 0, 30, 60}}));
    EXPECT_EQ(gClipsWhileDrawing[2], (txeRegionRects{{40, 0, 70, 60}}));
    EXPECT_EQ(txeGraphics().Clip(), before);
}

TEST_F(txePageDrawingTest, PageExtrasGoToEveryVisiblePageAndCountThePages)
{
    Insert("a\rb\rc\rd\re");
    // Five lines at two a page need three pages. Layout is finished here so that the page count
    // takes in text below the view.
    txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    struct Case {
        std::int32_t visibleBottom;
        std::vector<std::pair<std::int32_t, std::int32_t>> calls;
    };
    // A view ending at 60 cuts through page 1 (40 to 70) but does not reach page 2 (80 to 110);
    // one ending at 100 does. The second value is -1 for the document's last page, so the shorter
    // view yields no -1.
    for (const Case& c : {Case{60, {{0, 0}, {1, 0}}}, Case{100, {{0, 0}, {1, 0}, {2, -1}}}}) {
        const txeRect visible{0, 0, c.visibleBottom, 60};
        txeSetShapeRect(mDocument->visibleArea, &visible);
        txeComputeShapeBounds(mDocument->visibleArea);
        gPageAreaCalls.clear();
        txeDrawPageExtras(mDocument, nullptr, nullptr, kTxeNoMemory, kTxeDrawOver);
        EXPECT_EQ(gPageAreaCalls, c.calls) << c.visibleBottom;
        EXPECT_EQ(mDocument->pageCount, 3);
    }
    // Mode -32 draws the same pages through the page decorations.
    gPageAreaCalls.clear();
    txeDrawPageExtras(mDocument, nullptr, nullptr, kTxeNoMemory, kTxeDrawPageAreas);
    EXPECT_TRUE(gPageAreaCalls.empty());
    // The view still ends at 100 from the loop's last case. gPageCalls has not been emptied since
    // SetUp, so this also requires that the calls above painted no page.
    EXPECT_EQ(PaintedRects(), (std::vector<txeRect>{{0, 0, 30, 60}, {40, 0, 70, 60}, {80, 0, 110, 60}}));
}

TEST_F(txePageDrawingTest, DecorationsCanFollowTheViewOutsidePagesBelowEachOther)
{
    constexpr std::uint32_t kOnVisible = 0x10000000;
    mDocument->drawingOrigin = {50, 0};
    struct Case {
        std::uint32_t flags;
        txeRect painted;
    };
    // Alone, the flag moves the visible rectangle by the drawing origin: 0 to 100 becomes 50 to
    // 150. With kTxePagesBelow it gives way, and page index 1 is painted in its own place, 40 to
    // 70.
    for (const Case& c : {Case{kOnVisible, {50, 0, 150, 60}}, Case{kOnVisible | kTxePagesBelow, {40, 0, 70, 60}}}) {
        gPageCalls.clear();
        mDocument->layout.layoutFlags = c.flags;
        txeDrawPageDecorations(mDocument, &mDocument->scaling, &mDocument->drawingOrigin, 1, nullptr, 1, nullptr);
        EXPECT_EQ(PaintedRects(), std::vector<txeRect>{c.painted}) << c.flags;
    }
}

TEST_F(txePageDrawingTest, OnePageDecorationGetsTheShapeRectangleAndItsPageOffsetAsOrigin)
{
    const txePoint offset{5, 7};
    txeDrawPageDecoration(mDocument, 2, &offset, 2, &mDocument->scaling, nullptr);
    ASSERT_EQ(gPageCalls.size(), 1u);
    // Index 2 reaches the hook as page 3. The rectangle stays unshifted; the shift travels in the
    // origin, 2 * (30 + 10) + 5 = 85 down and 7 across.
    EXPECT_EQ(gPageCalls[0].page, 3);
    EXPECT_EQ(gPageCalls[0].rect, (txeRect{0, 0, 30, 60}));
    EXPECT_EQ(gPageCalls[0].origin, (txePoint{85, 7}));
}

TEST_F(txePageDrawingTest, AScaledDocumentDrawsItsLinesScaled)
{
    Insert("ab\rcd");
    txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave);
    ASSERT_EQ(mGraphics.drawn.size(), 2u);
    const std::int32_t baseline = mGraphics.drawn[1].baseline;
    mGraphics.drawn.clear();
    mDocument->scaling.factor = 0x00020001;
    txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave);
    ASSERT_EQ(mGraphics.drawn.size(), 2u);
    EXPECT_EQ(mGraphics.drawn[1].baseline, 2 * baseline);

    txeDrawInfo info{};
    info.baseline = 10;
    info.startX = 5;
    info.endBaseline = 10;
    info.endX = 20;
    info.rect = {1, 5, 12, 20};
    const txePoint view{};
    txeScaleDrawRect(mDocument, &view, &info);
    EXPECT_EQ((std::vector<std::int32_t>{info.baseline, info.startX, info.endBaseline, info.endX}),
              (std::vector<std::int32_t>{20, 10, 20, 40}));
    EXPECT_EQ(info.rect, (txeRect{2, 10, 24, 40}));
}

TEST_F(txePageDrawingTest, AHighlightOverSeveralPagesLeavesTheGapsBetweenThemBare)
{
    // Sixty characters make seven lines of at most nine, two to a page.
    Insert(std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c') + std::string(10, 'd') +
           std::string(10, 'e') + std::string(10, 'f'));
    // Lines break after nine characters, so 5 lies in the first line and 55 in the seventh, which
    // holds 54 to 59 and stands alone on the fourth page.
    txeSelectOffsets(mHandle, 5, 55, kTxeClickCharacters, txeDraw::No);
    txeUpdateHighlightShape(mDocument);
    const auto highlighted = [&](std::int32_t v) {
        const txePoint point{v, 30};
        return txePointInShape(mDocument->highlight, &point, nullptr, nullptr, nullptr) != 0;
    };
    // One height in each of the first five lines: 0-12, 12-24, 40-52, 52-64 and 80-92.
    for (const std::int32_t v : {2, 14, 42, 60, 82})
        EXPECT_TRUE(highlighted(v)) << v;
    // Nor the page's margin below its last line.
    for (const std::int32_t v : {28, 32, 38, 72, 79})
        EXPECT_FALSE(highlighted(v)) << v;

    // The hook hears of each page it paints on, once per page.
    gPageCalls.clear();
    txeBeginDraw(mDocument, nullptr);
    txePaintHighlightShape(mDocument, mDocument->highlight);
    txeEndDraw(mDocument, nullptr);
    std::vector<std::pair<std::int32_t, std::int16_t>> calls;
    for (const PageCall& call : gPageCalls)
        calls.emplace_back(call.page, call.phase);
    using Calls = std::vector<std::pair<std::int32_t, std::int16_t>>;
    // Page 4 is included although it starts at 120, below the visible area. Each page gets phase
    // 0, then 3, then 1 before the next page begins.
    EXPECT_EQ(calls, (Calls{{1, 0}, {1, 3}, {1, 1}, {2, 0}, {2, 3}, {2, 1}, {3, 0}, {3, 3}, {3, 1}, {4, 0}, {4, 3},
                           {4, 1}}));
}

} // namespace
