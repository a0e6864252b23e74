/*
 * Moves a block's line records between its memory and a vector, and keeps that vector in shape
 * during layout: placed lines first, one free record at the back. Relayout refills it with the
 * lines to keep and ends by turning the free record into the end record. Neither step touches the
 * stored array, which changes only when the lines are written back.
 */
#include "text-engine/internal/txeLineRecords.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

std::int32_t txeBlockIndexOf(txeDocument* document, const txeTextBlock* block)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    const auto index = static_cast<std::int32_t>(block - blocks.get());
    return index >= 0 && index < count ? index : 0;
}

std::vector<txeLineRecord> txeReadLineRecords(const txeTextBlock& block)
{
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    txeMemoryUse<txeLineRecord> records(block.lineRecords);
    return std::vector<txeLineRecord>(records.get(), records.get() + count);
}

void txeWriteLineRecords(txeTextBlock* block, const std::vector<txeLineRecord>& lines)
{
    txeSetMemorySize(block->lineRecords, static_cast<std::int32_t>(lines.size()));
    txeMemoryUse<txeLineRecord> records(block->lineRecords);
    std::copy(lines.begin(), lines.end(), records.get());
}

std::size_t txeVisualLineFirst(const std::vector<txeLineRecord>& records, std::size_t index)
{
    while (index > 0 && !(records[index].flags & kTxeLineFirst))
        --index;
    return index;
}

txeLineRecord txeKeepLinesBefore(txeLayoutState* state, const std::vector<txeLineRecord>& old, std::size_t kept)
{
    // The kept count must not exceed the number of old records, or the copy would read past them.
    state->records.assign(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(kept));
    // Gathered aside: stored through the block, the bounds would be written back for every record.
    txeRect bounds{};
    for (const txeLineRecord& record : state->records)
        txeUniteBounds(&bounds, record.bounds);
    state->block->bounds = bounds;
    txeLineRecord free{};
    // With old starts 0, 12 and 30, keeping 1 gives 12, where the first dropped line began;
    // keeping all 3 gives 0.
    free.start = kept < old.size() ? old[kept].start : 0;
    state->records.push_back(free);
    return free;
}

void txeWriteEndRecord(txeDocument* document, txeLayoutState* state)
{
    txeTextBlock* block = state->block;
    const std::int32_t length = block->end - block->start;
    // Text goes on past the block without a break, so the next block may start to the right of
    // this line instead of below it.
    if (block->end < document->textSize && !(state->lineFlags & kTxeLineBroken) && state->records.size() > 1) {
        state->records[state->records.size() - 2].flags |= kTxeLineContinues;
        block->flags |= kTxeBlockContinues;
    }
    txeLineRecord& end = state->records.back();
    const txeLineRecord& last = state->records[state->records.size() - 2];
    end.start = static_cast<std::uint16_t>(length);
    end.flags = kTxeEndRecordFlags;
    end.shapeIndex = last.shapeIndex;
    end.baseline = 0;
    end.tabValue = 0;
    // An empty rectangle at the last line's bottom right corner: bottom 24 and right 90 give 24,
    // 90, 24, 90.
    end.bounds = {last.bounds.bottom, last.bounds.right, last.bounds.bottom, last.bounds.right};
    // Begins just before the end record; if every line is hidden, the block's copy stays as it
    // was.
    for (std::size_t index = state->records.size() - 1; index-- > 0;) {
        if (state->records[index].flags & kTxeLineHidden)
            continue;
        block->lastLineCopy = state->records[index];
        block->lastLineCopy.flags |= kTxeLineLast;
        if (block->end < document->textSize && !(block->lastLineCopy.flags & kTxeLineContinues))
            block->lastLineCopy.flags |= kTxeLineEndsParagraph;
        break;
    }
}
