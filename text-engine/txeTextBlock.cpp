#include "text-engine/txeTextBlock.h"

#include "text-engine/txeMemory.h"

#include <algorithm>

namespace {

constexpr std::int16_t kTextExtra = 32;
constexpr std::uint8_t kTextPriority = 0x20;
constexpr std::uint8_t kLinePriority = 0x40;
constexpr std::uint16_t kNewBlockFlags = 0x4001;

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

} // namespace

void txeInitBlock(txeDocument* document, std::int32_t start, txeMemory text, txeTextBlock* block, bool noText)
{
    const txeMemoryTag previous = MakeDocumentTagCurrent(document);
    *block = txeTextBlock{};
    block->start = block->end = start;
    block->textKind = 1;
    txeMemoryGlobals* memory = document->globals->memory;
    if (text != kTxeNoMemory) {
        block->text = text;
        block->end += txeGetRecordCount(text);
    } else if (!noText) {
        block->text = txeAllocMemory(memory, 1, 0, kTextExtra, false);
    }
    if (block->text != kTxeNoMemory)
        txeSetPurgePriority(block->text, kTextPriority, false);
    block->lineRecords = txeAllocMemory(memory, sizeof(txeLineRecord), 2, 4, true);
    txeSetPurgePriority(block->lineRecords, kLinePriority, false);
    {
        txeMemoryUse<txeLineRecord> lines(block->lineRecords);
        lines[0].flags = kTxeFirstLineFlags;
        lines[1].flags = kTxeEndRecordFlags;
    }
    block->flags = kNewBlockFlags;
    memory->currentTag = previous;
}

void txeInvalidateRange(txeDocument* document, std::int32_t start, std::int32_t end)
{
    document->attributes |= kTxeChanged;
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.tag == document->memoryTag && cache.start < end && cache.end > start)
            cache.start = -1;
    }
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::int32_t first = 0;
    while (first + 1 < count && blocks[first].end <= start)
        ++first;
    for (std::int32_t index = first; index < count; ++index) {
        txeTextBlock& block = blocks[index];
        block.flags = static_cast<std::uint16_t>((block.flags & kTxeBlockKeptOnInvalidate) | kNewBlockFlags);
        if (block.end >= end)
            break;
    }
    MarkPointsFrom(document, blocks[first].start);
}

void txeMarkSelectionPoints(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->selectionPoints);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    for (std::int32_t index = 0; index < count; ++index)
        points[index].flags |= kTxePointRecompute;
}

void txeForgetBlockCaches(txeDocument* document, const txeTextBlock* block)
{
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.tag == document->memoryTag && cache.start == block->start)
            cache.start = -1;
    }
}
