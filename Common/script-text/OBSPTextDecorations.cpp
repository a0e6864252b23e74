// Which parts of a script's pages the page decorations occupy, and having them redrawn.
#include "Common/script-text/OBSPText.h"

#include "Core/Common/values/OBScaling.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeMemory.h"

#include <algorithm>

OBGenericRect<int> OBSPText::PageInView(std::int32_t pageIndex)
{
    txeMemoryUse<txeDocument> document(EngineDocument());
    return OBFromTxeRect(OBTxePageInView(document.get(), document->pageArea, pageIndex));
}

// Generous bands: each covers everything the decorations of its part of the page may paint.
OBSPText::DecorationRects OBSPText::PageDecorationRects(std::int32_t pageIndex)
{
    // Margins and line heights are unscaled, so the bands are worked out unscaled and scaled at
    // the end: at 1500 thousandths a page top of 300 becomes 200, and a top margin of 72 gives a
    // band from 200 to 272, shown as 300 to 408.
    const double zoom = ScaleThousandths() / 1000.0;
    const OBGenericRect<int> page = OBUnscaleRect(PageInView(pageIndex), zoom);
    const auto [top, bottom] = EffectiveMargins();
    const std::int32_t markLine = MoreContinuedLineHeight();
    const OBGenericRange<int> range = OBTxePageRange(EngineDocument(), pageIndex);
    // On an empty range the end less one would fall before the page, so the start is used instead.
    const OBGenericRect<int> lastLine = LineRectAt(true, true, std::max(range.mStart, range.mEnd - 1));
    const std::int32_t footerBottom = page.Bottom() - PageData().mFooterMargin;
    // The band starts under the last line but leaves at least one mark line above the footer
    // margin: with that margin at 720 and a mark line of 12, a last line ending at 715 gives 708,
    // one ending at 600 gives 600.
    const std::int32_t moreTop = std::min(lastLine.Bottom(), footerBottom - markLine);

    DecorationRects rects;
    rects.mTop = OBScaleRect({page.Left(), page.Top(), page.Right(), page.Top() + top}, zoom);
    rects.mBottom = OBScaleRect({page.Left(), page.Bottom() - bottom, page.Right(), page.Bottom()}, zoom);
    rects.mAfterLastLine = OBScaleRect({page.Left(), moreTop, page.Right(), std::max(footerBottom, moreTop + markLine)},
                                       zoom);
    return rects;
}

void OBSPText::InvalidateDecorations(DecorationRefresh kind, std::int32_t position)
{
    NotifyWillChange();
    const OBGenericRect<int> visible = VisibleAreaBounds();
    OBPaintSurface surface = PaintSurface();
    const auto invalidateVisible = [&](const OBGenericRect<int>& rect) {
        const bool shown = rect.Intersects(visible);
        if (shown)
            surface.Invalidate(rect);
        return shown;
    };
    const std::int32_t first = PageIndexAt(position, true);
    // Only the top of the page after the position is redrawn here, and nothing when that page does
    // not exist.
    if (kind == DecorationRefresh::NextPageTop) {
        if (HasPage(first + 1))
            invalidateVisible(PageDecorationRects(first + 1).mTop);
        return;
    }
    for (std::int32_t page = first; HasPage(page); ++page) {
        const DecorationRects rects = PageDecorationRects(page);
        invalidateVisible(rects.mTop);
        invalidateVisible(rects.mBottom);
        // A page whose end is out of sight ends the pages whose decorations may have moved into view.
        if (!rects.mAfterLastLine.Intersects(visible))
            break;
        // The test above has shown this band to be visible, so it needs no second one.
        if (kind == DecorationRefresh::Repaginated)
            surface.Invalidate(rects.mAfterLastLine);
    }
}
