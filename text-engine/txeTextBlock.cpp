/*
 * Looks after the blocks that hold a document's text. Rebalancing walks the block array, cuts
 * blocks that are too long and removes empty ones or those marked for merging, moving their text
 * into the next block. Each such step resets layout flags and marks selection points, so that
 * positions are computed again. Text that can be read back from its source may be dropped when
 * memory is short, and comes back through the load hook before it is used. Other functions hand
 * out pointers into the text or turn a block into 2-byte units. Adding or resizing can move an
 * array, so pointers into it are taken afresh afterwards.
 */
#include "text-engine/txeTextBlock.h"

#include "text-engine/internal/txePositionCache.h"
#include "text-engine/internal/txeWideText.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr std::uint8_t kTextPriority = 0x20;
constexpr std::uint8_t kLinePriority = 0x40;

// Makes new memory count as the document's. The caller must put the returned tag back, or later
// allocations for others would carry this document's tag.
txeMemoryTag MakeDocumentTagCurrent(txeDocument* document)
{
    txeMemoryGlobals* memory = document->globals->memory;
    const txeMemoryTag previous = memory->currentTag;
    memory->currentTag = document->memoryTag;
    return previous;
}

// The selection points at or after the offset must be recomputed; a caret there forgets its remembered place.
void MarkPointsFrom(txeDocument* document, std::int32_t offset)
{
    const std::int32_t count = txeGetRecordCount(document->selectionPoints);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t index = 0; index < count; ++index) {
        if (points[index].offset < offset)
            continue;
        points[index].flags |= kTxePointRecompute;
        if (document->selectionRangeCount == 0)
            document->rememberedCaret = {};
    }
}

using Blocks = txeMemoryUse<txeTextBlock>;

constexpr std::int32_t kVisibleMargin = 32;

std::int32_t Length(const txeTextBlock& block)
{
    return block.end - block.start;
}

// Cuts the block at the split point: the characters from it on move into a new block inserted after it.
void SplitBlock(txeDocument* document, Blocks& blocks, std::int32_t index, std::int32_t split)
{
    txeMemoryGlobals* memory = document->globals->memory;
    // All points are marked and not just those behind the cut, and the same is done for a merge.
    txeMarkSelectionPoints(document);
    // This reference is good only until the insertion below, so everything needed from the block
    // is read or written before it.
    txeTextBlock& block = blocks[index];
    const std::int32_t length = Length(block);
    const txeMemory tail =
        txeAllocMemoryWithTag(memory, 1, length - split, kTxeBlockTextExtra, txeClearRecords::No, document->memoryTag);
    {
        // Both uses end with this scope, before the old text array is resized.
        txeMemoryUse<std::uint8_t> from(block.text);
        txeMemoryUse<std::uint8_t> to(tail);
        std::memcpy(to.get(), from.get() + split, static_cast<std::size_t>(length - split));
    }
    txeSetMemorySize(block.text, split);
    // The block grew past the maximum before the cut: its array would keep room for the characters moved out.
    txeCompactMemory(block.text);
    // The split point counts from the block's start: a block from 100 to 400 cut at 180 becomes
    // 100 to 280, and the new one runs from 280 to 400.
    block.end = block.start + split;
    // Assigned and not or-ed in, which also clears a remembered refusal to split: the shorter
    // block may be searched again once it has grown.
    block.flags = kTxeBlockNeedsLayout;
    txeTextBlock next;
    txeInitBlock(document, block.end, tail, &next, txeBlockText::Allocate);
    // The new block starts with no height at the lower edge of the old one, until layout gives it
    // real bounds.
    next.bounds.top = next.bounds.bottom = block.bounds.bottom;
    // Its text stands in no file, so it must be written and never dropped to be read back.
    next.textState = kTxeTextEdited;
    *static_cast<txeTextBlock*>(txeInsertRecords(document->blocks, index + 1, 1)) = next;
    // The insertion can move the array, and the caller goes on using this same object.
    blocks.Refresh();
    memory->currentTag = memory->lastTag;
}

// Where a block longer than the maximum is cut, 0 for none. A refusal is remembered until the block grows past the
// next half of the maximum, so that a long paragraph growing at its end is not searched again at every rebalance.
std::int32_t SplitPoint(txeDocument* document, txeTextBlock& block)
{
    if (Length(block) <= document->globals->maximumBlockSize || (block.flags & kTxeBlockSplitRefused))
        return 0;
    // The hook looks for the cut in the text itself, so the text must be loaded first. Marking it
    // as edited keeps it from being dropped.
    document->hooks.LoadBlockTextHook(document, &block);
    block.textState |= kTxeTextEdited;
    const std::int32_t split = document->hooks.BlockSplitHook(document, &block);
    // A cut at 0 or at the full length would leave an empty block on one side, so it counts as a
    // refusal.
    if (split > 0 && split < Length(block))
        return split;
    block.flags |= kTxeBlockSplitRefused;
    return 0;
}

void PrependText(txeTextBlock& block, const txeTextBlock& before)
{
    const std::int32_t added = Length(before);
    const std::int32_t had = Length(block);
    txeSetMemorySize(block.text, had + added);
    txeMemoryUse<std::uint8_t> to(block.text);
    txeMemoryUse<std::uint8_t> from(before.text);
    // The old text is shifted within its own array, and the two places can overlap, hence the move
    // and not a copy. With 5 characters held and 3 added, 0 to 4 go to 3 to 7, and then 0 to 2 are
    // filled.
    std::memmove(to.get() + added, to.get(), static_cast<std::size_t>(had));
    std::memcpy(to.get(), from.get(), static_cast<std::size_t>(added));
}

// The block's fields keep the disposed handles, so the record must be deleted right after, as
// MergeBlock does.
void DisposeBlockArrays(const txeTextBlock& block)
{
    txeDisposeMemoryIfAny(block.lineRecords);
    txeDisposeMemoryIfAny(block.text);
    txeDisposeMemoryIfAny(block.attachedArray);
}

// Merges the block into the next one (when it holds text) and removes it, unless it is the only block left.
void MergeBlock(txeDocument* document, Blocks& blocks, std::int32_t index)
{
    // An empty block is simply removed. The last block may be passed only when it is empty, since
    // its text would be disposed of with no block to take it over; txeRebalanceBlocks sees to
    // that.
    txeMarkSelectionPoints(document);
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeTextBlock& block = blocks[index];
    if (Length(block) > 0 && index + 1 < count) {
        txeTextBlock& next = blocks[index + 1];
        document->hooks.LoadBlockTextHook(document, &block);
        document->hooks.LoadBlockTextHook(document, &next);
        block.textState |= kTxeTextEdited;
        next.textState |= kTxeTextEdited;
        // The caches are found by the block's start, so the next block's entries must be forgotten
        // before its start changes.
        txeForgetBlockCaches(document, &next);
        PrependText(next, block);
        next.start = block.start;
        txeUnionRectOrPoint(&block.bounds, &next.bounds, &next.bounds);
        next.flags = kTxeBlockNeedsLayout;
    }
    // A document keeps at least one block, even when it has no text.
    if (block.start == 0 && count == 1)
        return;
    txeForgetBlockCaches(document, &block);
    DisposeBlockArrays(block);
    txeDeleteRecords(document->blocks, index, 1);
    // After the deletion this index holds the block that followed, which may just have taken over
    // the text.
    if (index < count - 1)
        blocks[index].flags = kTxeBlockNeedsLayout;
}

// The area in which block text is kept: the visible area in document coordinates with a margin.
txeRect KeptArea(txeDocument* document)
{
    txeRect area;
    txeShapeBounds(&area, document->visibleArea);
    // The negated factor undoes the drawing scale around the same origin, and the offset below
    // then takes out the place of the drawing on the device.
    const txeScaling inverse{document->scaling.originV, document->scaling.originH, -document->scaling.factor};
    txeScaleRect(&inverse, nullptr, &area);
    txeOffsetRect(&area, document->drawingOrigin.h - document->device.origin.h,
                  document->drawingOrigin.v - document->device.origin.v);
    txeInsetRect(&area, kVisibleMargin, kVisibleMargin);
    return area;
}

// Edited text could not be read back, the spare array is the one the caller asks to keep, and a
// use count above 0 means that someone holds a pointer into it. A block marked as changed or moved
// may go without a look at its bounds; any other must lie wholly outside the kept area.
bool CanDropText(const txeTextBlock& block, txeMemory spare, const txeRect& kept)
{
    if ((block.textState & (kTxeTextNeverDropped | kTxeTextEdited)) || block.text == kTxeNoMemory
        || block.text == spare || txeGetUseCount(block.text) != 0 || (txeGetMemoryFlags(block.text) & kTxePurged))
        return false;
    txeRect meeting;
    return (block.flags & (kTxeBlockTextChanged | kTxeBlockMoved)) || !txeSectRect(&block.bounds, &kept, &meeting);
}

std::int32_t DropDocumentText(txeMemory handle, txeMemory spare, std::int32_t needed)
{
    txeMemoryUse<txeDocument> document(handle);
    const txeRect kept = KeptArea(document.get());
    const std::int32_t count = txeGetRecordCount(document->blocks);
    Blocks blocks(document->blocks);
    std::int32_t freed = 0;
    // Goes from the first block on and stops as soon as enough is freed. The header counts too,
    // because disposing of the array gives back both.
    for (std::int32_t index = 0; index < count && freed < needed; ++index) {
        txeTextBlock& block = blocks[index];
        if (!CanDropText(block, spare, kept))
            continue;
        freed += txeGetMemorySize(block.text) + static_cast<std::int32_t>(sizeof(txeMemoryHeader));
        txeDisposeMemory(block.text);
        // The empty handle marks the text as not loaded and keeps a later pass from disposing of
        // it twice.
        block.text = kTxeNoMemory;
    }
    return freed;
}

// The block's characters as 2-byte units, each style run converted by its style's procedure.
std::vector<std::uint8_t> WideUnits(txeDocument* document, const txeTextBlock& block, const std::uint8_t* text)
{
    std::vector<std::uint8_t> units;
    const std::int32_t runCount = txeGetRecordCount(document->styleRuns);
    std::int32_t entry = 0;
    const txeRun* runs = txeStyleRunAt(document, block.start, &entry);
    // The lookup gives the address of the run at the block's start. Going back by its index
    // reaches the first run, so that the table can be indexed directly.
    runs -= entry;
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    // The last record only marks where the run before it ends, so the walk stops ahead of it.
    for (std::int32_t from = block.start; from < block.end && entry < runCount - 1; ++entry) {
        const std::int32_t to = std::min(runs[entry + 1].runStart, block.end);
        if (to <= from)
            continue;
        const txeStyleRecord& style = styles[runs[entry].runIndex];
        const txeFontRecord font = txeFontOfStyle(document, style);
        const std::size_t at = units.size();
        // Room is made for one unit per character and then cut to the number produced: 10
        // characters reserve 20 bytes, and 7 units made leave 14. A negative result counts as
        // none.
        units.resize(at + 2 * static_cast<std::size_t>(to - from));
        const std::int32_t made = style.styleProcs.widen(text + (from - block.start), units.data() + at, &font, to - from);
        units.resize(at + 2 * static_cast<std::size_t>(std::max(made, 0)));
        from = to;
    }
    // Ends the use that the run lookup began; until here the runs must not move.
    txeUnuseMemory(document->styleRuns);
    return units;
}

void ReplaceWithUnits(txeMemory text, const std::uint8_t* units, std::int32_t count)
{
    // Copied first, so that the units may even lie in the array that is reset next.
    const std::vector<std::uint8_t> copy(units, units + 2 * static_cast<std::size_t>(count));
    txeResetMemory(text, 2, kTxeBlockTextExtra);
    txeSetMemorySize(text, count);
    if (count > 0)
        std::memcpy(txeMemoryUse<std::uint8_t>(text).get(), copy.data(), copy.size());
}

} // namespace

// Sets up a block at the given offset and takes over the text array if there is one: 120
// characters at offset 280 give an end of 400. Without text the block is empty, and it gets an
// array of its own only if asked for.
void txeInitBlock(txeDocument* document, std::int32_t start, txeMemory text, txeTextBlock* block,
                  txeBlockText emptyText)
{
    const txeMemoryTag previous = MakeDocumentTagCurrent(document);
    *block = txeTextBlock{};
    block->start = block->end = start;
    block->textKind = 1;
    txeMemoryGlobals* memory = document->globals->memory;
    if (text != kTxeNoMemory) {
        block->text = text;
        block->end += txeGetRecordCount(text);
    } else if (emptyText == txeBlockText::Allocate) {
        block->text = txeAllocMemory(memory, 1, 0, kTxeBlockTextExtra, txeClearRecords::No);
    }
    if (block->text != kTxeNoMemory)
        txeSetPurgePriority(block->text, kTextPriority, txeDiscardable::No);
    // Even a block that has not been laid out has two line records, a first line and an end
    // record, so code that walks the lines finds both.
    block->lineRecords = txeAllocMemory(memory, sizeof(txeLineRecord), 2, 4, txeClearRecords::Yes);
    txeSetPurgePriority(block->lineRecords, kLinePriority, txeDiscardable::No);
    {
        txeMemoryUse<txeLineRecord> lines(block->lineRecords);
        lines[0].flags = kTxeFirstLineFlags;
        lines[1].flags = kTxeEndRecordFlags;
    }
    block->flags = kTxeBlockNeedsLayout;
    memory->currentTag = previous;
}

// Layout is redone by whole blocks: with blocks ending at 100, 250 and 300, the range 100 to 200
// marks only the second one. A start at or past the end of the text falls to the last block. The
// document must have at least one block.
void txeInvalidateRange(txeDocument* document, std::int32_t start, std::int32_t end)
{
    document->attributes |= kTxeChanged;
    txeForgetRangePositions(document, start, end);
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::int32_t first = 0;
    while (first + 1 < count && blocks[first].end <= start)
        ++first;
    for (std::int32_t index = first; index < count; ++index) {
        txeTextBlock& block = blocks[index];
        block.flags = static_cast<std::uint16_t>((block.flags & kTxeBlockKeptOnInvalidate) | kTxeBlockNeedsLayout);
        if (block.end >= end)
            break;
    }
    // From the start of the first marked block and not of the range, as everything in that block
    // is laid out again.
    MarkPointsFrom(document, blocks[first].start);
}

void txeMarkSelectionPoints(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->selectionPoints);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t index = 0; index < count; ++index)
        points[index].flags |= kTxePointRecompute;
}

// The caches are shared by all documents, so the tag must match as well as the start. A start of
// -1 fits no block.
void txeForgetBlockCaches(txeDocument* document, const txeTextBlock* block)
{
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.tag == document->memoryTag && cache.start == block->start)
            cache.start = -1;
    }
}

// Examines each block that existed at the start once and returns whether the array changed. A
// block made by a cut is stepped over, so one that is still too long waits for the next call.
bool txeRebalanceBlocks(txeDocument* document)
{
    const std::int32_t passCount = txeGetRecordCount(document->blocks);
    Blocks blocks(document->blocks);
    bool changed = false;
    bool merged = false;
    std::int32_t index = 0;
    for (std::int32_t examined = 1; examined <= passCount && index < txeGetRecordCount(document->blocks);
         ++examined) {
        txeTextBlock& block = blocks[index];
        // Once a block was cut or merged, the ones after it may lie elsewhere.
        if (changed)
            block.flags |= kTxeBlockMoved;
        // The last block examined is also the last in the array and has no next one to merge into,
        // so it stays if it holds text, even when marked for merging.
        const bool keep = !(block.flags & kTxeBlockMergeNext) || examined == passCount;
        if (keep && Length(block) > 0) {
            const std::int32_t split = SplitPoint(document, block);
            if (split > 0) {
                SplitBlock(document, blocks, index, split);
                changed = true;
                ++index;
            }
            ++index;
            continue;
        }
        const std::int32_t before = txeGetRecordCount(document->blocks);
        MergeBlock(document, blocks, index);
        // The count stays the same only for the sole empty block, which must be stepped over.
        // After a real merge the index stays, so the block that moved up is examined next.
        if (txeGetRecordCount(document->blocks) == before) {
            ++index;
        } else {
            changed = true;
            merged = true;
        }
    }
    document->insertedSinceRebalance = 0;
    // Splits only grow the array, whose spare room the next split takes: it is given back only after merges.
    if (merged)
        txeCompactMemory(document->blocks);
    return changed;
}

std::int32_t txeFreeBlockText(txeMemoryGlobals* globals, txeMemory spare, std::int32_t bytesNeeded)
{
    const txeMemory list = globals->documentList;
    if (list == kTxeNoMemory)
        return 0;
    // The handles are copied out, so the list is not held in use while documents are opened and
    // their text is disposed of.
    std::vector<txeMemory> documents(static_cast<std::size_t>(txeGetRecordCount(list)));
    if (!documents.empty())
        std::memcpy(documents.data(), txeMemoryUse<txeMemory>(list).get(), documents.size() * sizeof(txeMemory));
    std::int32_t freed = 0;
    for (const txeMemory handle : documents) {
        if (freed >= bytesNeeded)
            break;
        // The memory to spare can be a document itself, and that one is then left alone.
        if (handle == spare)
            continue;
        txeDocument record;
        txeGetRecord(handle, 0, &record);
        // Without a text source nothing could be read back, so such a document keeps its text.
        if (record.textSourceReference != 0)
            freed += DropDocumentText(handle, spare, bytesNeeded - freed);
    }
    return freed;
}

// Returns null at or past the end of the text and leaves the outputs untouched. Otherwise the text
// array stays in use after the call, which keeps it from being dropped, and the caller must end
// that use through the returned handle. The characters left reach to the end of the block, not of
// the document: at offset 150 in a block from 100 to 400 they are 250.
std::uint8_t* txeBlockTextPointer(txeDocument* document, std::int32_t offset, txeMemory* textArray,
                                  std::int32_t* charactersLeft)
{
    if (offset < 0 || offset >= document->textSize)
        return nullptr;
    // Holds the block array while the found block is read, since the use that the lookup began is
    // given up right after it.
    Blocks held(document->blocks);
    txeTextBlock* block = txeFindBlock(document, offset, nullptr, txeLoadText::Yes);
    txeUnuseMemory(document->blocks);
    if (textArray)
        *textArray = block->text;
    if (charactersLeft)
        *charactersLeft = block->end - offset;
    return static_cast<std::uint8_t*>(txeRecordPointer(block->text, offset - block->start, txeBeginUse::Yes));
}

std::uint8_t* txeTextPointer(txeMemory handle, std::int32_t offset, txeMemory* textArray,
                             std::int32_t* charactersLeft)
{
    txeMemoryUse<txeDocument> document(handle);
    return txeBlockTextPointer(document.get(), txeClampOffset(document.get(), offset), textArray, charactersLeft);
}

// Changes only the text array and leaves the block's start and end alone; the run walk in
// WideUnits relies on them still counting the old characters.
void txeWidenBlockText(txeDocument* document, txeTextBlock* block)
{
    document->hooks.LoadBlockTextHook(document, block);
    const std::int32_t count = txeGetRecordCount(block->text);
    if (count == 0) {
        txeResetMemory(block->text, 2, kTxeBlockTextExtra);
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    std::memcpy(bytes.data(), txeMemoryUse<std::uint8_t>(block->text).get(), bytes.size());
    // A nonzero answer means that the bytes are taken as 2-byte text already, so 200 bytes are
    // passed on as 100 units and no style procedure is called. Otherwise each style run is
    // converted with its own font.
    if (txeWidenText(bytes.data(), nullptr, nullptr, count) != 0) {
        const std::int32_t units = txeNormalizeWideText(bytes.data(), count / 2, txeByteSwap::No);
        ReplaceWithUnits(block->text, bytes.data(), units);
        return;
    }
    const std::vector<std::uint8_t> units = WideUnits(document, *block, bytes.data());
    ReplaceWithUnits(block->text, units.data(), static_cast<std::int32_t>(units.size() / 2));
}
