/*
 * Works out where the caret stands on the screen and draws it as a line one pixel wide. The hook
 * picks an action by mode, and the actions that draw or locate take their position from PlaceOf,
 * which goes from block to line to page and then applies the device origin and the zoom. The
 * kTxeCaretVisible attribute records whether the line is on the screen. Since a second
 * exclusive-or drawing erases the first only at the same place, the caret has to be hidden before
 * the text or the selection under it changes.
 */
#include "text-engine/internal/txeCaret.h"

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"

#include <algorithm>

namespace {

struct CaretPlace {
    txePoint top;
    std::int32_t height = 0;
};

// The page rectangle holding the point, or the page area's bounds when none holds it.
txeRect PageRectAt(const txeDocument* document, txePoint point)
{
    txeShapeWalk walk;
    txeBeginShapeWalk(document->pageArea, &walk);
    txeRect found = *walk.bounds;
    for (std::int16_t index = 0; index < walk.count; ++index) {
        if (txePointInRect(&point, &walk.rects[index])) {
            found = walk.rects[index];
            break;
        }
    }
    // The rectangle has been copied into found by now, so the page area can be released.
    txeUnuseMemory(document->pageArea);
    return found;
}

CaretPlace PlaceOf(txeDocument* document, const txeSelectionPoint* point)
{
    std::int32_t blockIndex = 0;
    // Copied by value, because the blocks are released before the fields are read.
    const txeTextBlock block = *txeFindBlock(document, point->offset, &blockIndex, txeLoadText::Yes);
    txeUnuseMemory(document->blocks);
    const std::int32_t lineCount = txeGetRecordCount(block.lineRecords);
    txeLineRecord line;
    // A line index past the end falls back to the block's last line.
    txeGetRecord(block.lineRecords, std::min<std::int32_t>(point->lineIndex, lineCount - 1), &line);
    // The caret takes its height from the character before it; at offset 0 it uses the first
    // style.
    const txeStyleRecord style = *txeStyleAt(document, std::max(point->offset - 1, 0));
    txeUnuseMemory(document->styles);
    CaretPlace place;
    // The baseline is measured up from the line's bottom: bottom 100, baseline 4 and ascent 12
    // give a top of 84.
    place.top = txePoint{line.bounds.bottom - line.baseline - style.ascent, line.bounds.left + point->primaryX - 1};
    place.height = style.ascent + style.descent;
    const txeRect page = PageRectAt(document, txePoint{line.bounds.top, line.bounds.left});
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires, when the page has no width.
    place.top.h = std::clamp(place.top.h, page.left, std::max(page.left, page.right - 1));
    const txePoint origin{document->device.origin.v - document->drawingOrigin.v,
                          document->device.origin.h - document->drawingOrigin.h};
    place.top.v += origin.v;
    place.top.h += origin.h;
    txeScalePoint(&document->scaling, nullptr, &place.top);
    txeScaleValue(document->scaling.factor, 0, &place.height);
    place.top.v = txeClampCoordinate(place.top.v);
    place.top.h = txeClampCoordinate(place.top.h);
    return place;
}

void DrawCaret(txeDocument* document, const txeSelectionPoint* point, std::int32_t penMode)
{
    const CaretPlace place = PlaceOf(document, point);
    txePlatformGraphics& graphics = txeGraphics();
    graphics.SetPenState(txePenState{place.top.v, place.top.h, 1, 1, penMode, kTxePatternSolid});
    // The end point is drawn too, hence the -1: a top of 84 and a height of 15 end at 98.
    graphics.LineTo(txePoint{place.top.v + place.height - 1, place.top.h});
}

} // namespace

void txeCaretHook(txeDocument* document, txeSelectionPoint* point, std::int16_t mode)
{
    if (document->attributes & kTxeNoCaret)
        return;
    const bool visible = (document->attributes & kTxeCaretVisible) != 0;
    const auto stamp = [&] { document->lastBlinkTime = txeGraphics().TickCount(); };
    switch (mode) {
    case kTxeCaretToggle:
        // Draws in either state, since exclusive-or both shows and erases, and leaves the blink
        // time alone.
        DrawCaret(document, point, kTxePenXor);
        document->attributes ^= kTxeCaretVisible;
        break;
    case kTxeCaretShow:
        if (!visible) {
            DrawCaret(document, point, kTxePenXor);
            document->attributes |= kTxeCaretVisible;
            stamp();
        }
        break;
    case kTxeCaretHide:
    case kTxeCaretHideForChange:
        if (visible) {
            DrawCaret(document, point, kTxePenXor);
            document->attributes &= ~kTxeCaretVisible;
        }
        break;
    case kTxeCaretStamp:
        if (!visible)
            stamp();
        break;
    case kTxeCaretRedraw:
        // Or-drawing leaves a caret that is still on the screen intact, where exclusive-or would
        // erase it.
        if (visible)
            DrawCaret(document, point, kTxePenOr);
        break;
    case kTxeCaretLocate: {
        const CaretPlace place = PlaceOf(document, point);
        // The remembered point is the caret's lower end, not its top.
        document->rememberedCaret = txePoint{place.top.v + place.height, std::max(place.top.h, 1)};
        break;
    }
    default:
        break;
    }
}
