#include "text-engine/txePagePrinting.h"

#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeShape.h"

#include <algorithm>
#include <optional>

namespace {

using Document = txeMemoryUse<txeDocument>;


// The page-shape rectangle at the index, as the shape holds it.
txeRect ShapeRect(txeDocument* document, std::int32_t index)
{
    txeShapeWalk walk;
    txeBeginShapeWalk(document->pageArea, &walk);
    const txeRect rect = walk.count > 0 ? walk.rects[index % walk.count] : *walk.bounds;
    txeUnuseMemory(document->pageArea);
    return rect;
}

// The page-shape rectangle at the index, moved to its page; the visible area in document coordinates instead when
// decorations follow the view, which pages one below the other never do.
txeRect DecorationRect(txeDocument* document, std::int32_t index)
{
    txeRect rect;
    if ((document->layout.layoutFlags & (kTxeOwnBackground | kTxePagesBelow)) == kTxeOwnBackground) {
        txeShapeBounds(&rect, document->visibleArea);
        txeOffsetRect(&rect, document->drawingOrigin.h, document->drawingOrigin.v);
        return rect;
    }
    rect = ShapeRect(document, index);
    txePoint offset;
    txePageOffset(&offset, document, index);
    txeOffsetRect(&rect, offset.h, offset.v);
    return rect;
}

// Where a printed page's text starts: the top of the page-shape rectangle that the line at the offset lies in, moved
// to its page, or the bottom of the line before when that one lies in the same rectangle. The line is given back.
std::int32_t PageTextTop(txeDocument* document, std::int32_t offset, txeLineRecord& line)
{
    std::int32_t blockIndex = 0;
    txeTextBlock* found = txeFindBlock(document, offset, &blockIndex, txeLoadText::Yes);
    txeBuildBlockLines(document, found, nullptr, kTxeLayOutChanged);
    const txeTextBlock block = *found;
    std::optional<txeLineRecord> before;
    if (blockIndex > 0)
        before = (found - 1)->lastLineCopy;
    txeUnuseMemory(document->blocks);
    const txeOffsetPair records = txeVisualLineRecords(block, offset);
    txeGetRecord(block.lineRecords, records.start, &line);
    if (records.start > 0) {
        before.emplace();
        txeGetRecord(block.lineRecords, records.start - 1, &*before);
    }
    if (before && before->shapeIndex == line.shapeIndex)
        return before->bounds.bottom;
    const txeRect rect = ShapeRect(document, static_cast<std::int32_t>(line.shapeIndex));
    txePoint page;
    txePageOffset(&page, document, static_cast<std::int32_t>(line.shapeIndex));
    return rect.top + page.v;
}

} // namespace

std::int32_t txePrintPage(txeMemory handle, txeGraphicDevice* device, std::int32_t start, const txeRect* page,
                          txeDrawMode drawMode)
{
    Document document(handle);
    start = std::clamp(start, 0, document->textSize);
    if (start >= document->textSize)
        return 0;
    txeUpdateDocumentHeight(document.get(), txeLayOutLast::Yes);
    txeLineRecord firstLine{};
    const std::int32_t textTop = PageTextTop(document.get(), start, firstLine);
    txeRect area;
    txeShapeBounds(&area, document->pageArea);
    const txeGraphicDevice savedDevice = document->device;
    const txePoint savedOrigin = document->drawingOrigin;
    if (device)
        document->device = *device;
    // The page's text top lands on the page rectangle's top, the page area's left on its left.
    document->drawingOrigin = {document->device.origin.v - (page->top - textTop),
                               document->device.origin.h - (page->left - area.left)};
    const txeMemory visible = txeNewShape(document->globals->memory, page);
    document->attributes |= kTxePrinting;
    const std::int32_t next =
        txeUpdateDisplay(document.get(), nullptr, start, -1, visible, nullptr,
                         drawMode == kTxeDrawDefault ? kTxeDrawClean : drawMode, txeCaretAfter::Leave);
    // Headers, footers and the marks of a page that breaks belong to the printed sheet as much as its lines; a
    // neighbouring page's are not this sheet's, however near they come.
    txeDrawPageExtrasOf(document.get(), txePageOf(document.get(), firstLine.shapeIndex), drawMode);
    document->attributes &= ~kTxePrinting;
    txeDisposeShape(visible);
    document->drawingOrigin = savedOrigin;
    if (device)
        document->device = savedDevice;
    if (next >= document->textSize)
        return 0;
    // A page that takes nothing would be printed again and again.
    if (next <= start)
        txeThrow(document->globals->memory, kTxePageTooSmall, start);
    return next;
}

void txeDrawPageDecorations(txeDocument* document, const txeScaling* scaling, const txePoint* origin,
                            std::int32_t firstPage, const std::int32_t* firstTop, std::int32_t lastPage,
                            const std::int32_t* lastBottom)
{
    std::uint8_t clip[64] = {};
    txeRect rect{};
    bool any = false;
    for (std::int32_t index = firstPage; index <= lastPage; ++index) {
        rect = DecorationRect(document, index);
        if (index == firstPage && firstTop)
            rect.top = *firstTop;
        if (index == lastPage && lastBottom)
            rect.bottom = *lastBottom;
        if (rect.bottom <= rect.top || rect.right <= rect.left)
            continue;
        document->hooks.DrawPageHook(document, index + 1, &rect, scaling, origin, kTxePageBefore, clip);
        document->hooks.DrawPageHook(document, index + 1, &rect, scaling, origin, kTxePageAfter, nullptr);
        any = true;
    }
    if (any)
        document->hooks.DrawPageHook(document, lastPage, &rect, nullptr, origin, kTxePagesDone, clip);
}

void txeDrawPageDecoration(txeDocument* document, std::int32_t index, const txePoint* offset, std::int16_t phase,
                           const txeScaling* scaling, void* clip)
{
    const txeRect rect = ShapeRect(document, index);
    txePoint origin;
    txePageOffset(&origin, document, index);
    if (offset) {
        origin.v += offset->v;
        origin.h += offset->h;
    }
    document->hooks.DrawPageHook(document, index + 1, &rect, scaling, &origin, phase, clip);
}

void txeDefaultDrawPage(txeDocument* document, std::int32_t, const txeRect* page, const txeScaling* scaling,
                        const txePoint* origin, std::int16_t phase, void*)
{
    if (phase != kTxePageAfter)
        return;
    const txePoint drawing = origin ? *origin : document->drawingOrigin;
    const txePoint view{document->device.origin.v - drawing.v, document->device.origin.h - drawing.h};
    txeEraseRect(document->globals, page, scaling, &view);
}
