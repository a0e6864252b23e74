/*
 * Places objects in the text as a pair of characters whose style carries the object's handle, and
 * finds them again from a point or a click. Insertion builds such a style, makes it the insertion
 * style and then types the two characters, so the order of those steps matters. Hit testing goes
 * the other way: from point to offset, to style run, to the handle in the style, and last to the
 * rectangle the object covers on its line. A click is remembered in the document at mouse down, so
 * that later phases reach the same object wherever the pointer has moved.
 */
#include "text-engine/txeEmbedPlacement.h"

#include "text-engine/internal/txeEmbedProcs.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeStyleRunSearch.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;
using Object = txeMemoryUse<txeEmbedObject>;

constexpr std::uint8_t kObjectCharacters[] = {'[', ']'};
constexpr std::int32_t kObjectLength = 2;
// Hit flag: the segment at the point starts in an object's style.

// The object's left and right edges on the line record holding its first character, and that record.
txeLineRecord ObjectOnLine(txeDocument* document, std::int32_t offset, std::int32_t* left, std::int32_t* right)
{
    txeSelectionPoint point{};
    point.offset = offset;
    txeLocatePoint(document, &point);
    std::int32_t blockIndex = 0;
    txeTextBlock* found = txeFindBlock(document, offset, &blockIndex, txeLoadText::No);
    txeTextBlock block = *found;
    // The block is copied before its use ends, since the calls that follow work on the copy alone.
    txeUnuseMemory(document->blocks);
    const std::vector<txeLineRecord> lines = txeLineRecordsOf(block);
    if (lines.empty()) {
        *left = *right = 0;
        return txeLineRecord{};
    }
    const std::size_t index = std::min<std::size_t>(point.lineIndex, lines.size() - 1);
    const txeLineRecord& line = lines[index];
    const bool nextIsLine = index + 1 < lines.size() && lines[index + 1].flags != kTxeEndRecordFlags;
    // Line starts count from the block's start, so the last real line ends at the block's length.
    // A record with the end flags closes the list and is not a line.
    const std::int32_t segmentEnd = nextIsLine ? lines[index + 1].start : block.end - block.start;
    const std::int32_t count = std::max(segmentEnd - line.start, 0);
    // With the block at 50, the line at 4 and the offset 57, the object begins at position 3 of
    // the line and ends at 5. Both are held to the line's count, so an object cut by the line's
    // end stops at its edge.
    const std::int32_t first = std::clamp(offset - block.start - line.start, 0, count);
    const std::int32_t last = std::min(first + kObjectLength, count);
    const txeMemory places = txeSegmentPositions(document, &block, &line, count, txeExtraToSigned(&line));
    {
        txeMemoryUse<std::int32_t> values(places);
        *left = line.bounds.left + values[first];
        *right = line.bounds.left + values[last];
    }
    txeDisposeMemory(places);
    return line;
}

} // namespace

std::int32_t txeInsertEmbed(txeMemory handle, txeMemory object, std::int32_t offset, std::int16_t styleValue,
                            txeEmbedCallback callback, std::uint32_t callbackReference, txeDrawMode drawMode)
{
    Document document(handle);
    // Only -1 replaces a selection; an explicit offset leaves the selected text in place.
    if (offset == -1 && document->selectionRangeCount > 0)
        txeDeleteRange(handle, nullptr, kTxeDrawNone);
    const std::int32_t at = txeClampOffset(document.get(), offset);
    // The insertion style is the one the caret takes, so the caret goes to the insertion point first.
    txeSelectOffsets(handle, at, at, kTxeClickCharacters, txeDraw::No);
    txeStyleRecord style;
    txeStyleRecord mask;
    txeFontRecord font;
    txeFontRecord fontMask;
    txeBuildEmbedStyle(document.get(), at, object, styleValue, callback, callbackReference, &style, &mask, &font,
                       &fontMask, txeStripLater::Yes);
    // Read now, because the object may be disposed below and its flag is needed once more after
    // the typing.
    const bool shared = Object(object)->typeWord & kTxeEmbedShared;
    if (shared) {
        txeStyleRecord found = style;
        // The search starts from the new style. On a match the stored style, with its own object,
        // replaces it, the mask opens to all settable fields so that the whole style is taken
        // over, and the caller's object is freed. The caller must not use its handle afterwards.
        if (txeFindEmbedStyle(handle, Object(object)[0], &found) != 0) {
            style = found;
            style.styleProcs.insertionRefresh = txeEmbedStripLater;
            txeInitStyleInfo(&mask, 0xFF);
            mask = txeSettableMask(mask);
            txeDisposeEmbed(object);
        }
    }
    txeSetStyleFields(document.get(), nullptr, &style, &mask, kTxeDrawNone);
    const std::int32_t result =
        txeInsertTyped(handle, kObjectCharacters, kObjectLength, at, kTxeInputString, kTxeKeyPlain, drawMode);
    if (shared)
        txeRefreshInsertionStyle(document.get());
    return result;
}

txeRect txeEmbedScreenRect(txeDocument* document, std::int32_t offset, const txeStyleRecord& style)
{
    txeEmbedObject object{};
    txeGetRecord(style.refWords[kTxeEmbedReferenceWord], 0, &object);
    txeRect rect{};
    const txeLineRecord line = ObjectOnLine(document, offset, &rect.left, &rect.right);
    rect.top = line.bounds.top;
    rect.bottom = line.bounds.bottom;
    if (!txeIsTextEmbed(object)) {
        // Objects that are not text sit on the baseline and keep their own height. With the line's
        // bottom at 120, baseline 5, descent 2 and height 20, the rectangle runs from 97 to 117.
        // Text objects keep the full height of the line.
        rect.bottom = line.bounds.bottom - line.baseline + object.descent;
        rect.top = rect.bottom - object.height;
    }
    rect.top += object.insets[0];
    rect.bottom -= object.insets[1];
    rect.left += object.insets[2];
    rect.right -= object.insets[3];
    txeOffsetRect(&rect, document->device.origin.h - document->drawingOrigin.h,
                  document->device.origin.v - document->drawingOrigin.v);
    txeScaleRect(&document->scaling, nullptr, &rect);
    return rect;
}

txeMemory txeFindEmbedAt(txeMemory handle, const txePoint* point, std::int32_t* offset, txeStyleRecord* style,
                         bool call)
{
    Document document(handle);
    if (document->textSize == 0)
        return kTxeNoMemory;
    txePoint at;
    txeScreenToDocument(document.get(), point, &at);
    // The character under the point is the one after the nearest boundary at or left of it.
    txeSelectionPoint hit{};
    document->hooks.PointToOffsetHook(document.get(), &at, kTxeHitAtOrBefore, &hit);
    txeOffsetPair run{};
    // A hit at the very end of the text has no character after it, so the last character is asked
    // instead.
    txeStyleFlagsAt(handle, std::min(hit.offset, document->textSize - 1), &run);
    txeStyleRecord found = *txeStyleAt(document.get(), run.start);
    txeUnuseMemory(document->styles);
    const txeMemory object = found.refWords[kTxeEmbedReferenceWord];
    if (object == kTxeNoMemory)
        return kTxeNoMemory;
    txeRect rect = txeEmbedScreenRect(document.get(), run.start, found);
    // The nearest boundary exists even for a point far from the object, so the rectangle decides.
    // It is in screen coordinates and is tested against the caller's point, not the converted one.
    if (!txePointInRect(point, &rect))
        return kTxeNoMemory;
    if (offset)
        *offset = run.start;
    if (style)
        *style = found;
    if (call)
        txeTellEmbed(document.get(), &found, kTxeEmbedHit, const_cast<txePoint*>(point), &rect);
    return object;
}

bool txeClickObject(txeDocument* document, const txeSelectionPoint& hit, const txePoint& point, std::int16_t phase,
                    std::uint32_t modifiers)
{
    if (phase == kTxeMouseDown) {
        // Only mouse down looks at the hit; the other phases use what is stored here.
        document->clickOnObject = hit.flags & kTxePointTakesClicks;
        document->objectClickOffset = hit.segmentOffset;
        if (document->clickOnObject && !(modifiers & kTxeClickExtend)) {
            txeHideSelection(document, txeOwnBracket::No);
            txeSetCaretOffset(document->self, hit.offset);
        }
    }
    if (!document->clickOnObject)
        return false;
    // The flag is cleared before the object gets its mouse up, which is still delivered below.
    if (phase == kTxeMouseUp)
        document->clickOnObject = false;
    txeStyleRecord style = *txeStyleAt(document, document->objectClickOffset);
    txeUnuseMemory(document->styles);
    return style.styleProcs.click(document, &style, phase, modifiers, &point, document->objectClickOffset) != 0;
}
