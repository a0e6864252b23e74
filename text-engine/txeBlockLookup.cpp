/*
 * Translates between text offsets, blocks, line records, pages and points, mostly reading layout
 * that is already built. Offset lookups go from the document to a block and then into its line
 * records by binary search, while point lookups first bring the point into document coordinates
 * and then pick a page or ask the document's hook. Handles are held in use by scoped objects,
 * except for the block array that txeFindBlock leaves in use for its caller to release. The
 * character mapper and the selection setter at the end write in place instead of answering a
 * question.
 */
#include "text-engine/txeBlockLookup.h"

#include "Core/Common/base/OBException.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

using Document = txeMemoryUse<txeDocument>;

} // namespace

// The block array stays in use on return, because the result points into it; the caller must
// release it with txeUnuseMemory once done with the pointer. There must be at least one block.
txeTextBlock* txeFindBlock(txeDocument* document, std::int32_t offset, std::int32_t* blockIndex, txeLoadText load)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    // The last block is kept out of the search, so an offset at or past its end still yields it.
    // With ends 10, 25 and 40, offset 9 gives block 0, offset 10 gives block 1, and offset 40
    // gives block 2.
    auto* blocks = static_cast<txeTextBlock*>(txeUseMemory(document->blocks));
    // Blocks lie end to end, so their ends ascend: the first ending after the offset, or the last.
    const auto index = static_cast<std::int32_t>(
        std::upper_bound(blocks, blocks + count - 1, offset,
                         [](std::int32_t at, const txeTextBlock& block) { return at < block.end; }) -
        blocks);
    if (blockIndex)
        *blockIndex = index;
    if (load == txeLoadText::Yes)
        document->hooks.LoadBlockTextHook(document, &blocks[index]);
    return &blocks[index];
}

// A visual line can span several records, so the result is the first and last record index of the
// line, both inclusive. The offset is absolute, while record starts are relative to the block.
txeOffsetPair txeVisualLineRecords(const txeTextBlock& block, std::int32_t offset)
{
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    txeMemoryUse<txeLineRecord> lines(block.lineRecords);
    // Line starts ascend, so the holding record is found by halving: the records after the first up to the one
    // before the end record that start at or before the offset.
    const txeLineRecord* const after = &lines[0] + 1;
    // With a lone record the range is empty and the answer is record 0.
    const txeLineRecord* const stop = &lines[0] + std::max(count - 1, 1);
    // Subtracting the second record's position, not the first's, steps back to the record before
    // the one found. With starts 0, 12 and 30 and then the end record, local offset 12 stops at
    // index 2 and gives 1.
    const auto holding = static_cast<std::int32_t>(
        std::upper_bound(after, stop, offset - block.start,
                         [](std::int32_t local, const txeLineRecord& line) { return local < line.start; }) -
        after);
    std::int32_t first = holding;
    while (first > 0 && !(lines[first].flags & kTxeLineFirst))
        --first;
    std::int32_t last = holding;
    // Stops short of the end record, which belongs to no line that holds text.
    while (last < count - 2 && !(lines[last].flags & kTxeLineLast))
        ++last;
    return {first, last};
}

// Trusts the point's lineIndex instead of searching by its offset, so the point must have been
// resolved against this block's current records.
std::int32_t txeLinePointX(txeDocument*, const txeSelectionPoint* point, std::int32_t* baseline,
                           const txeTextBlock* block, txeRect* line)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    // Here the end record is a valid target, and an index left beyond the array falls back to it.
    const std::int32_t at = std::min<std::int32_t>(point->lineIndex, count - 1);
    const txeLineRecord& record = lines[at];
    if (baseline)
        *baseline = record.baseline;
    if (line) {
        std::int32_t first = at;
        while (first > 0 && !(lines[first].flags & kTxeLineFirst))
            --first;
        std::int32_t last = at;
        while (last < count - 1 && !(lines[last].flags & kTxeLineLast))
            ++last;
        *line = {lines[first].bounds.top, lines[first].bounds.left, lines[last].bounds.bottom,
                 lines[last].bounds.right};
    }
    return record.bounds.left + point->segmentOffset;
}

// The origin is added only after unscaling, so it counts in unscaled units; swapping the two steps
// would scale it as well.
std::int32_t txeOffsetAtPoint(const txePoint* pair, const txePoint* point, txeMemory handle)
{
    Document document(handle);
    txePoint at = *point;
    if (pair) {
        at.v += pair->v;
        at.h += pair->h;
    }
    // Unscaling is the inverse of the document's scaling.
    const txeScaling& scaling = document->scaling;
    const txeScaling inverse{scaling.originV, scaling.originH, -scaling.factor};
    txeScalePoint(&inverse, nullptr, &at);
    at.v += document->drawingOrigin.v;
    at.h += document->drawingOrigin.h;
    txeSelectionPoint result{};
    document->hooks.PointToOffsetHook(document.get(), &at, 0, &result);
    return result.offset;
}

// The walker must already stand on the style run holding the offset, since that style supplies the
// classifying procedure. The procedure gets offsets relative to the block, matching blockText.
std::uint32_t txeClassAt(txeDocument* document, txeRunWalker* walker, const std::uint8_t* blockText,
                         const txeTextBlock* block, std::int32_t offset, std::uint32_t mask)
{
    const auto classOf = walker->walkStyle->styleProcs.charClass;
    OB_ASSERT(classOf != nullptr, "text-engine/txeBlockLookup");
    return classOf(document, walker, blockText, block->start, 0, block->end - block->start, offset - block->start,
                   mask);
}

std::uint32_t txeCharClassAt(txeMemory handle, std::int32_t offset, std::uint32_t mask)
{
    Document document(handle);
    // In a text of 10 characters, offset 10 or 50 reads character 9 and offset -3 reads character
    // 0.
    const std::int32_t at = std::clamp(offset, 0, std::max(document->textSize - 1, 0));
    if (document->textSize == 0)
        return 0;
    std::int32_t blockIndex = 0;
    // The block is copied so that the array txeFindBlock left in use can be released before the
    // walk begins.
    const txeTextBlock block = *txeFindBlock(document.get(), at, &blockIndex, txeLoadText::Yes);
    txeMemoryUse<std::uint8_t> text(block.text);
    txeUnuseMemory(document->blocks);
    txeRunWalker walker;
    txeWalkBegin(document.get(), at, &walker, txeWalkParagraphs::Skip);
    const std::uint32_t bits = txeClassAt(document.get(), &walker, text.get(), &block, at, mask);
    txeWalkEnd(document.get(), txeWalkParagraphs::Skip);
    return bits;
}

// Turns a rectangle index counted across all pages into one within its page, and gives that page's
// displacement.
std::int32_t txePageOffset(txePoint* pageOffset, txeDocument* document, std::int32_t rectIndex)
{
    if (pageOffset)
        *pageOffset = {};
    const std::uint32_t flags = document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide);
    // One record of the page area is not counted as a rectangle. With 3 records there are 2 per
    // page, so index 5 is rectangle 1 of page 2.
    const std::int32_t perPage = txeGetRecordCount(document->pageArea) - 1;
    if (flags == 0 || perPage <= 0)
        return rectIndex;
    const std::int32_t page = rectIndex / perPage;
    txeRect bounds;
    txeShapeBounds(&bounds, document->pageArea);
    if (pageOffset && (flags & kTxePagesBelow))
        pageOffset->v = page * (bounds.bottom - bounds.top + document->layout.pageGap.v);
    if (pageOffset && (flags & kTxePagesSideBySide))
        pageOffset->h = page * (bounds.right - bounds.left + document->layout.pageGap.h);
    return rectIndex % perPage;
}

std::int32_t txePageAtPoint(txeMemory handle, const txePoint* point, txePoint* pageOffset, std::int32_t* width,
                            std::int32_t* height, std::int32_t* last, txeCoordinates coordinates)
{
    Document document(handle);
    txePoint at = *point;
    if (coordinates == txeCoordinates::View) {
        at.v += document->drawingOrigin.v;
        at.h += document->drawingOrigin.h;
    }
    txeRect page;
    txeShapeBounds(&page, document->pageArea);
    const std::uint32_t flags = document->layout.layoutFlags;
    const bool below = (flags & kTxePagesBelow) != 0;
    const bool sideBySide = !below && (flags & kTxePagesSideBySide);
    // The gap is part of the page's stride, so a point in the gap counts to the page before it.
    // The minimum of 1 keeps the divisions below from dividing by zero.
    const std::int32_t pageHeight = std::max(page.bottom - page.top + (below ? document->layout.pageGap.v : 0), 1);
    const std::int32_t pageWidth =
        std::max(page.right - page.left + (sideBySide ? document->layout.pageGap.h : 0), 1);
    const std::int32_t lastCoordinate = sideBySide ? document->extent.right : document->extent.bottom;
    std::int32_t index = 0;
    txePoint offset{};
    // The last coordinate is exclusive: a point beyond the text falls in the last page, not the one after it.
    if (below) {
        // With page top 0, stride 720 and extent bottom 1400, a point at 1500 is cut to 1399 and
        // gives page 1; points above the first page give 0.
        index = std::max((std::min(at.v, lastCoordinate - 1) - page.top) / pageHeight, 0);
        offset.v = index * pageHeight;
    } else if (sideBySide) {
        index = std::max((std::min(at.h, lastCoordinate - 1) - page.left) / pageWidth, 0);
        offset.h = index * pageWidth;
    }
    if (pageOffset)
        *pageOffset = offset;
    if (width)
        *width = pageWidth;
    if (height)
        *height = pageHeight;
    if (last)
        *last = lastCoordinate;
    return index;
}

// The flag is only ever added, so the caller must clear flags beforehand. It is independent of the
// result, which tests the page area's shape itself.
bool txePointInPageArea(txeMemory handle, const txePoint* point, const txePoint* offset, std::uint32_t* flags)
{
    txePoint at = *point;
    if (offset) {
        at.v += offset->v;
        at.h += offset->h;
    }
    Document document(handle);
    txePoint pageOffset{};
    if (document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide)) {
        txePageAtPoint(handle, &at, &pageOffset, nullptr, nullptr, nullptr, txeCoordinates::Document);
        txeRect page;
        txeShapeBounds(&page, document->pageArea);
        txeOffsetRect(&page, pageOffset.h, pageOffset.v);
        // A point in the gap after a page is assigned to that page but lies outside its bounds,
        // which is what sets the flag.
        if (!txePointInRect(&at, &page))
            *flags |= kTxeOutsideItsPage;
    }
    return txePointInShape(document->pageArea, &at, &pageOffset, nullptr, nullptr) != 0;
}

// The table needs 128 entries, one for each byte from 128 up: byte 200 reads entry 72. A zero
// entry means no mapping and yields the replacement character.
void txeMapHighCharacters(const txeGlobals* globals, std::uint8_t* bytes, std::int32_t count,
                          const std::uint8_t* table)
{
    const std::uint8_t replacement = globals->specialCharacters[kTxeReplacementSpecial - 1][0];
    for (std::int32_t index = 0; index < count; ++index) {
        if (bytes[index] < 128)
            continue;
        const std::uint8_t mapped = table[bytes[index] - 128];
        bytes[index] = mapped != 0 ? mapped : replacement;
    }
}

// No list leaves the selection untouched, whereas an empty list removes all ranges.
void txeSetSelectionRanges(txeMemory handle, txeMemory rangeList, std::int32_t delta)
{
    if (rangeList == kTxeNoMemory)
        return;
    Document document(handle);
    const std::int32_t pairs = txeGetRecordCount(rangeList);
    document->selectionRangeCount = static_cast<std::uint16_t>(pairs);
    // Resized before the points are taken into use, so that the pointer below refers to memory of
    // the new size.
    txeSetMemorySize(document->selectionPoints, pairs * 2);
    txeMemoryUse<txeOffsetPair> ranges(rangeList);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    const auto place = [&](std::int32_t slot, std::int32_t offset) {
        points[slot] = txeSelectionPoint{};
        // Each end is clamped on its own. With text size 50 and delta 10, range 35 to 45 becomes
        // 45 to 50, and a range wholly past the end collapses to an empty one there.
        points[slot].offset = std::clamp(offset + delta, 0, document->textSize);
        points[slot].flags = kTxePointRecompute;
    };
    for (std::int32_t pair = 0; pair < pairs; ++pair) {
        place(pair * 2, ranges[pair].start);
        place(pair * 2 + 1, ranges[pair].end);
    }
}
