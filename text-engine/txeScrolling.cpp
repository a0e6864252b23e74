#include "text-engine/txeScrolling.h"

#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeCaret.h"
#include "text-engine/txeDrawClip.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <algorithm>

namespace {

using Document = txeMemoryUse<txeDocument>;

constexpr std::uint32_t kFixedPageExtent = 0x20;
constexpr std::uint32_t kExtentsUnscaled = 0x80000;
constexpr std::uint32_t kNoCaretDrawing = 0x30000;
constexpr std::uint32_t kNoHorizontalToOffset = 0x80000;
constexpr std::uint32_t kNoVerticalToOffset = 0x100000;
constexpr std::int32_t kLineFallback = 16;

txeRect VisibleBounds(txeDocument* document)
{
    txeRect bounds;
    txeShapeBounds(&bounds, document->visibleArea);
    return bounds;
}

// The visible bounds in the document's own (unscaled) pixels.
txeRect UnscaledVisible(txeDocument* document)
{
    txeRect bounds = VisibleBounds(document);
    if (!(document->attributes & kExtentsUnscaled) && document->scaling.factor != 0) {
        const txeScaling inverse{document->scaling.originV, document->scaling.originH, -document->scaling.factor};
        txeScaleRect(&inverse, nullptr, &bounds);
    }
    return bounds;
}

std::int32_t Step(std::int32_t mask)
{
    return ~mask + 1;
}

// The delta enlarged in magnitude to a multiple of the mask's step.
std::int32_t MaskDelta(std::int32_t delta, std::int32_t mask)
{
    const std::int32_t step = Step(mask);
    if (step <= 1 || delta == 0)
        return delta;
    const std::int32_t magnitude = (std::abs(delta) + step - 1) / step * step;
    return delta < 0 ? -magnitude : magnitude;
}

// Pixels from the visible top up to the line above it, or 0 when none qualifies.
std::int32_t LineAboveDistance(txeDocument* document, const txeRect& visible, bool above)
{
    txeUpdateDocumentHeight(document, true);
    const std::int32_t edge = (above ? visible.top : visible.bottom) + document->drawingOrigin.v;
    std::int32_t best = 0;
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index) {
        const txeMemory records = blocks[index].lineRecords;
        if (records == kTxeNoMemory)
            continue;
        const std::int32_t lines = txeGetRecordCount(records);
        txeMemoryUse<txeLineRecord> line(records);
        for (std::int32_t at = 0; at < lines; ++at) {
            const txeRect& rect = line[at].bounds;
            if (line[at].flags == 0xFFFF || rect.bottom <= rect.top)
                continue;
            const std::int32_t distance = above ? edge - rect.top : rect.bottom - edge;
            const bool crosses = above ? rect.top < edge : rect.bottom > edge;
            if (crosses && distance > 0 && (best == 0 || distance < best))
                best = distance;
        }
    }
    return best;
}

// The greatest positions and the divisors that bring them to scroll-bar values.
struct BarScale {
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    std::int32_t divisorH = 1;
    std::int32_t divisorV = 1;
};

BarScale BarScaleOf(txeDocument* document)
{
    BarScale scale;
    txeRect extent;
    txeScrollExtent(document, &extent);
    txeMaxScroll(document, &scale.greatestH, &scale.greatestV);
    scale.divisorV = txeScrollBarDivisor(extent.bottom - extent.top);
    scale.divisorH = txeScrollBarDivisor(extent.right - extent.left);
    return scale;
}

} // namespace

void txeSetScrollUnits(txeMemory handle, std::int16_t horizontalUnit, std::int16_t verticalUnit,
                       std::int16_t horizontalExtra, std::int16_t verticalExtra)
{
    Document document(handle);
    document->scrollUnits[0] = horizontalUnit;
    document->scrollUnits[1] = verticalUnit;
    document->scrollUnits[2] = horizontalExtra;
    document->scrollUnits[3] = verticalExtra;
}

void txeGetScrollUnits(txeMemory handle, std::int16_t* horizontalUnit, std::int16_t* verticalUnit,
                       std::int16_t* horizontalExtra, std::int16_t* verticalExtra)
{
    Document document(handle);
    std::int16_t* outs[] = {horizontalUnit, verticalUnit, horizontalExtra, verticalExtra};
    for (int index = 0; index < 4; ++index) {
        if (outs[index])
            *outs[index] = document->scrollUnits[index];
    }
}

void txeScrollExtent(txeDocument* document, txeRect* extent)
{
    if (document->layout.layoutFlags & kFixedPageExtent)
        txeShapeBounds(extent, document->pageArea);
    else
        *extent = document->extent;
}

void txeMaxScroll(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical)
{
    const txeRect visible = UnscaledVisible(document);
    txeRect extent;
    txeScrollExtent(document, &extent);
    const std::int32_t height = visible.bottom - visible.top;
    const std::int32_t width = visible.right - visible.left;
    *vertical = std::max(extent.bottom - extent.top - height + document->scrollUnits[3], 0) &
                document->verticalScrollMask;
    *horizontal = std::max(extent.right - extent.left - width + document->scrollUnits[2], 0) &
                  document->horizontalScrollMask;
}

std::int32_t txeHorizontalScrollAmount(txeDocument* document, std::int16_t code)
{
    const txeRect visible = UnscaledVisible(document);
    const std::int32_t sign = code < 0 ? -1 : 1;
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    switch (std::abs(code)) {
    case kTxeScrollUnit:
        if (document->scrollUnits[0] != 0)
            return sign * document->scrollUnits[0];
        return sign * std::max((visible.right - visible.left) / 8, 1);
    case kTxeScrollPage:
        return sign * (visible.right - visible.left);
    case kTxeScrollToStart:
        return document->scrollPosition.h;
    case kTxeScrollToEnd:
        txeMaxScroll(document, &greatestH, &greatestV);
        return -greatestH;
    default:
        return 0;
    }
}

std::int32_t txeVerticalScrollAmount(txeDocument* document, std::int16_t code)
{
    const txeRect visible = UnscaledVisible(document);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    switch (std::abs(code)) {
    case kTxeScrollUnit: {
        if (document->scrollUnits[1] != 0)
            return code < 0 ? -document->scrollUnits[1] : document->scrollUnits[1];
        const std::int32_t distance = LineAboveDistance(document, visible, code > 0);
        const std::int32_t amount = distance != 0 ? distance : kLineFallback;
        return code < 0 ? -amount : amount;
    }
    case kTxeScrollPage:
        return code < 0 ? -(visible.bottom - visible.top) : visible.bottom - visible.top;
    case kTxeScrollToStart:
        return document->scrollPosition.v;
    case kTxeScrollToEnd:
        txeMaxScroll(document, &greatestH, &greatestV);
        return -greatestV;
    default:
        return 0;
    }
}

void txeScrollBy(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical, bool noHorizontalMask,
                 bool noVerticalMask, bool draw, std::int16_t drawMode)
{
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document, &greatestH, &greatestV);
    if (!noHorizontalMask)
        *horizontal = MaskDelta(*horizontal, document->horizontalScrollMask);
    if (!noVerticalMask)
        *vertical = MaskDelta(*vertical, document->verticalScrollMask);
    document->previousScrollPosition = document->scrollPosition;
    const txePoint old = document->scrollPosition;
    const txePoint applied{std::clamp(old.v - *vertical, 0, greatestV), std::clamp(old.h - *horizontal, 0, greatestH)};
    *vertical = old.v - applied.v;
    *horizontal = old.h - applied.h;
    if (*vertical == 0 && *horizontal == 0)
        return;
    const bool caret = document->selectionRangeCount == 0 && !(document->attributes & kNoCaretDrawing);
    if (caret && draw && drawMode != 0) {
        txeBeginDraw(document, nullptr);
        txeDrawCaret(document, kTxeCaretHide);
        txeEndDraw(document, nullptr);
    }
    document->scrollPosition = applied;
    document->attributes |= kTxeChanged;
    if (!(document->attributes & kTxeOriginFixed))
        document->drawingOrigin = applied;
    txeRedrawAfterScroll(document, true, draw ? drawMode : kTxeDrawNone);
}

void txeRedrawAfterScroll(txeDocument* document, bool notify, std::int16_t drawMode)
{
    txeBeginDraw(document, nullptr);
    document->device.changeFlags |= kTxeDeviceScrolled;
    const std::int32_t dv = document->previousScrollPosition.v - document->scrollPosition.v;
    const std::int32_t dh = document->previousScrollPosition.h - document->scrollPosition.h;
    if (dv == 0 && dh == 0) {
        txeEndDraw(document, nullptr);
        return;
    }
    txeRect bounds = VisibleBounds(document);
    txeInsetRect(&bounds, document->layout.viewInset, document->layout.viewInset);
    txeRect uncovered{};
    bool any = false;
    const auto move = [&](std::int32_t horizontal, std::int32_t vertical) {
        if (horizontal == 0 && vertical == 0)
            return;
        if (notify)
            document->hooks.ScrollNoticeHook(document, vertical, horizontal, drawMode);
        if (drawMode != kTxeDrawNone) {
            txeRect part;
            const txePlatformRegion region = txeScrollPixels(document, &bounds, horizontal, vertical, &part);
            if (region != document->device.updateRegion)
                txeGraphics().DisposeRegion(region);
            if (any)
                txeUnionRect(&uncovered, &part, &uncovered);
            else
                uncovered = part;
            any = true;
        }
        if (notify)
            document->hooks.ScrollNoticeHook(document, 0, 0, drawMode);
    };
    move(dh, 0);
    move(0, dv);
    if (drawMode != kTxeDrawNone && any) {
        document->hooks.ClipHook(document, 0, &document->scrollPosition, 0);
        const txeMemory area = txeNewShape(document->globals->memory, &uncovered);
        txeUpdateDisplay(document, nullptr, 0, -1, area, nullptr,
                         drawMode == kTxeDrawDefault ? kTxeDrawClean : drawMode, true);
        txeDisposeShape(area);
        document->hooks.ClipHook(document, 1, &document->scrollPosition, 0);
    }
    txeEndDraw(document, nullptr);
}

void txeScrollByDelta(txeMemory handle, std::int32_t horizontal, std::int32_t vertical, std::int16_t drawMode)
{
    Document document(handle);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document.get(), &greatestH, &greatestV);
    const bool hitsH = document->scrollPosition.h - horizontal >= greatestH;
    const bool hitsV = document->scrollPosition.v - vertical >= greatestV;
    txeScrollBy(document.get(), &horizontal, &vertical, hitsH, hitsV, true, drawMode);
}

void txeScrollByUnits(txeMemory handle, std::int16_t horizontalCode, std::int16_t verticalCode,
                      std::int16_t drawMode)
{
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    {
        Document document(handle);
        horizontal = txeHorizontalScrollAmount(document.get(), horizontalCode);
        vertical = txeVerticalScrollAmount(document.get(), verticalCode);
    }
    txeScrollByDelta(handle, horizontal, vertical, drawMode);
}

std::int32_t txeScrollToOffset(txeMemory handle, std::int32_t offset, std::int32_t horizontalMargin,
                               std::int32_t verticalMargin, std::int16_t drawMode)
{
    Document document(handle);
    txeRect caret;
    txeCaretRect(handle, offset, &caret);
    txeInsetRect(&caret, -1, 0);
    // Caret rectangles are in view coordinates; the visible bounds are too.
    const txeRect visible = VisibleBounds(document.get());
    const std::int32_t height = visible.bottom - visible.top;
    const std::int32_t width = visible.right - visible.left;
    if (caret.bottom - caret.top > height) {
        const std::int32_t middle = (caret.top + caret.bottom) / 2;
        caret.top = middle;
        caret.bottom = middle + 1;
        verticalMargin = 0;
    } else if (caret.bottom - caret.top > height / 4 || verticalMargin > height / 3) {
        verticalMargin = 0;
    }
    horizontalMargin = std::min(horizontalMargin, width / 2);
    std::int32_t vertical = 0;
    std::int32_t horizontal = 0;
    if (!(document->attributes2 & kNoVerticalToOffset)) {
        if (caret.bottom > visible.bottom)
            vertical = visible.bottom - caret.bottom - verticalMargin;
        else if (caret.top < visible.top)
            vertical = visible.top - caret.top + verticalMargin;
    }
    if (!(document->attributes2 & kNoHorizontalToOffset)) {
        if (caret.right > visible.right)
            horizontal = visible.right - caret.right - horizontalMargin;
        else if (caret.left < visible.left)
            horizontal = visible.left - caret.left + horizontalMargin;
    }
    if (vertical == 0 && horizontal == 0)
        return 0;
    txeScrollBy(document.get(), &horizontal, &vertical, false, false, true, drawMode);
    return horizontal != 0 || vertical != 0 ? 1 : 0;
}

std::int32_t txeClampScroll(txeMemory handle, std::int16_t drawMode)
{
    Document document(handle);
    document->previousScrollPosition = document->scrollPosition;
    txeUpdateDocumentHeight(document.get(), false);
    std::int32_t greatestH = 0;
    std::int32_t greatestV = 0;
    txeMaxScroll(document.get(), &greatestH, &greatestV);
    const txePoint old = document->scrollPosition;
    document->scrollPosition = {std::min(old.v, greatestV), std::min(old.h, greatestH)};
    if (document->scrollPosition == old)
        return 0;
    if (!(document->attributes & kTxeOriginFixed))
        document->drawingOrigin = document->scrollPosition;
    if (drawMode != kTxeDrawNone)
        txeRedrawAfterScroll(document.get(), true, drawMode);
    return 1;
}

std::int32_t txeScrollBarDivisor(std::int32_t extent)
{
    std::int32_t divisor = 1;
    while (extent > kTxeScrollBarLimit) {
        extent /= 2;
        divisor *= 2;
    }
    return divisor;
}

std::int32_t txeGetScrollBarValues(txeMemory handle, std::int16_t* horizontal, std::int16_t* vertical,
                                   std::int16_t* horizontalMaximum, std::int16_t* verticalMaximum)
{
    Document document(handle);
    const BarScale scale = BarScaleOf(document.get());
    const std::int32_t greatestH = scale.greatestH;
    const std::int32_t greatestV = scale.greatestV;
    const std::int32_t divisorH = scale.divisorH;
    const std::int32_t divisorV = scale.divisorV;
    const auto value = [](std::int32_t position, std::int32_t greatest, std::int32_t divisor) {
        return static_cast<std::uint16_t>(position >= greatest ? greatest / divisor : position / divisor);
    };
    const std::uint16_t values[4] = {value(document->scrollPosition.h, greatestH, divisorH),
                                     value(document->scrollPosition.v, greatestV, divisorV),
                                     static_cast<std::uint16_t>(greatestH / divisorH),
                                     static_cast<std::uint16_t>(greatestV / divisorV)};
    const bool changed = !std::equal(values, values + 4, document->scrollBarValues);
    std::copy(values, values + 4, document->scrollBarValues);
    std::int16_t* outs[] = {horizontal, vertical, horizontalMaximum, verticalMaximum};
    for (int index = 0; index < 4; ++index) {
        if (outs[index])
            *outs[index] = static_cast<std::int16_t>(values[index]);
    }
    return changed ? 1 : 0;
}

void txeScrollToBarValues(txeMemory handle, std::int16_t horizontal, std::int16_t vertical, std::int16_t drawMode)
{
    Document document(handle);
    txeUpdateDocumentHeight(document.get(), true);
    const BarScale scale = BarScaleOf(document.get());
    const std::int32_t greatestH = scale.greatestH;
    const std::int32_t greatestV = scale.greatestV;
    const std::int32_t divisorH = scale.divisorH;
    const std::int32_t divisorV = scale.divisorV;
    const auto target = [](std::int32_t value, std::int32_t greatest, std::int32_t divisor) {
        return value >= greatest / divisor ? greatest : std::min(value * divisor, greatest);
    };
    const std::int32_t toV = target(std::max<std::int16_t>(vertical, 0), greatestV, divisorV);
    const std::int32_t toH = target(std::max<std::int16_t>(horizontal, 0), greatestH, divisorH);
    std::int32_t dv = document->scrollPosition.v - toV;
    std::int32_t dh = document->scrollPosition.h - toH;
    txeScrollBy(document.get(), &dh, &dv, toH == greatestH, toV == greatestV, true, drawMode);
}

void txeDefaultAutoScrollHook(txeDocument* document, std::int32_t horizontalUnits, std::int32_t verticalUnits,
                              const txePoint*, std::int16_t drawMode)
{
    txeScrollByUnits(document->self, static_cast<std::int16_t>(horizontalUnits),
                     static_cast<std::int16_t>(verticalUnits), drawMode);
}
