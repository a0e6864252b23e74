/*
 * Finds the marks of a document's two lists, changes their display state and moves them with the
 * text. A lookup scans for the first mark ending after an offset, and the last record, the
 * sentinel, stands for no mark. An edit starts from the same scan and adjusts the records from
 * there on, dropping marks that a deletion empties. Uses of the list's memory stay in short scopes
 * there, because removing a mark runs its procedure and then alters the list.
 */
#include "text-engine/txeMarks.h"

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {


using Marks = txeMemoryUse<txeMarkRecord>;

// A mark's end is exclusive: with marks 10..20 and 20..30, offset 20 gives the second. The last
// record is never tested, so lookups read the index count - 1 as none found.
std::int32_t FirstEndingAfter(const txeMarkRecord* marks, std::int32_t count, std::int32_t offset)
{
    std::int32_t index = 0;
    while (index < count - 1 && marks[index].end <= offset)
        ++index;
    return index;
}

// Starts are moved inclusively and ends exclusively, so text inserted at a mark's start pushes the
// whole mark right, while text inserted inside lengthens it. Inserting 5 at 10 turns 10..20 into
// 15..25; inserting 5 at 12 gives 10..25.
void Grow(std::int32_t& position, std::int32_t offset, std::int32_t delta, bool inclusive)
{
    if (inclusive ? offset <= position : offset < position)
        position += delta;
}

// A place inside the deleted text goes to where the deletion was, never before it.
void Shrink(std::int32_t& position, std::int32_t offset, std::int32_t delta)
{
    // With a mark 10..20 and 6 characters deleted at 8, the start becomes max(4, 8) = 8 and the
    // end 14.
    if (offset < position)
        position = std::max(position + delta, std::max(offset, 0));
}

// Tells the mark's procedure that it is gone and frees its data; the list's use is ended while it runs.
void RemoveMark(txeDocument* document, txeMemory list, std::int32_t index)
{
    // A copy, so the procedure gets a record that stays put whatever happens to the list's
    // storage.
    txeMarkRecord mark;
    txeGetRecord(list, index, &mark);
    if (mark.longData != kTxeNoMemory) {
        txeMemoryUse<std::uint8_t> data(mark.longData);
        mark.procedure(document, &mark, kTxeMarkRemoved, mark.start, data.get());
    } else {
        mark.procedure(document, &mark, kTxeMarkRemoved, mark.start, mark.inlineData);
    }
    txeDisposeMemoryIfAny(mark.longData);
    txeDeleteRecords(list, index, 1);
}

} // namespace

txeMemory txeMarkListOf(const txeDocument* document, txeMarkList list)
{
    return list == txeMarkList::First ? document->firstMarks : document->secondMarks;
}

std::int32_t txeMarkAtPoint(txeMemory handle, const txePoint* point, txeMarkList list)
{
    const std::int32_t offset = txeOffsetAtPoint(nullptr, point, handle);
    txeMemoryUse<txeDocument> document(handle);
    return txeMarkAtOffset(document.get(), offset, list);
}

std::int32_t txeMarkAtOffset(txeDocument* document, std::int32_t offset, txeMarkList list)
{
    const txeMemory marks = txeMarkListOf(document, list);
    const std::int32_t count = txeGetRecordCount(marks);
    Marks records(marks);
    const std::int32_t index = FirstEndingAfter(records.get(), count, offset);
    // Either no mark ends after the offset, or the one found begins beyond it and the offset lies
    // in a gap.
    if (index == count - 1 || records[index].start > offset)
        return -1;
    return records[index].start;
}

std::int32_t txeFirstListMarkAtPoint(txeMemory document, const txePoint* point)
{
    return txeMarkAtPoint(document, point, txeMarkList::First);
}

std::int32_t txeSecondListMarkAtPoint(txeMemory document, const txePoint* point)
{
    return txeMarkAtPoint(document, point, txeMarkList::Second);
}

txeOffsetPair txeSetMarkState(txeMemory handle, txeMarkList list, std::int32_t offset, std::int16_t state)
{
    txeMemoryUse<txeDocument> document(handle);
    const txeMemory marks = txeMarkListOf(document.get(), list);
    const std::int32_t count = txeGetRecordCount(marks);
    Marks records(marks);
    txeOffsetPair changed{};
    if (offset >= 0) {
        const std::int32_t index = FirstEndingAfter(records.get(), count, offset);
        txeMarkRecord& mark = records[index];
        if (index == count - 1 || mark.start > offset)
            return changed;
        // The state is used as an index unchecked, so it must be one of the three display states.
        mark.currentValue = mark.stateValues[state];
        return {txeLineStartOf(document.get(), mark.start), mark.end};
    }
    // Marks already showing the value do not count towards the range, which runs from the line
    // start of the first changed mark to the furthest changed end.
    std::int32_t firstStart = -1;
    for (std::int32_t index = 0; index < count - 1; ++index) {
        txeMarkRecord& mark = records[index];
        if (mark.currentValue == mark.stateValues[state])
            continue;
        mark.currentValue = mark.stateValues[state];
        if (firstStart < 0)
            firstStart = mark.start;
        changed.end = std::max(changed.end, mark.end);
    }
    if (firstStart >= 0)
        changed.start = txeLineStartOf(document.get(), firstStart);
    return changed;
}

void txeShiftMarks(txeDocument* document, txeMemory list, std::int32_t offset, std::int32_t delta)
{
    std::int32_t index = 0;
    {
        Marks records(list);
        // The marks before this index end at or before the offset, so the edit leaves them alone.
        index = FirstEndingAfter(records.get(), txeGetRecordCount(list), offset);
    }
    while (index < txeGetRecordCount(list)) {
        bool collapsed = false;
        {
            Marks records(list);
            txeMarkRecord& mark = records[index];
            if (delta > 0) {
                Grow(mark.start, offset, delta, true);
                Grow(mark.end, offset, delta, false);
            } else {
                Shrink(mark.start, offset, delta);
                Shrink(mark.end, offset, delta);
                // A start at or past the text size is exempt, which keeps the sentinel from being
                // removed as an empty mark.
                if (mark.start < document->textSize)
                    collapsed = mark.end <= mark.start;
            }
        }
        // After a removal the next mark has slid into this index, so the index moves on only when
        // the mark stays.
        if (collapsed)
            RemoveMark(document, list, index);
        else
            ++index;
    }
}

std::int32_t txeLineStartOf(txeDocument* document, std::int32_t offset)
{
    // Copied before the use of the block array is given up, since the pointer found is good only
    // during that use.
    const txeTextBlock block = *txeFindBlock(document, offset, nullptr, txeLoadText::No);
    txeUnuseMemory(document->blocks);
    const txeOffsetPair records = txeVisualLineRecords(block, offset);
    txeLineRecord first;
    txeGetRecord(block.lineRecords, records.start, &first);
    return block.start + first.start;
}

txeDocument* txeFirstListMarkProc(txeDocument* document, txeMarkRecord*, std::int16_t operation, std::int32_t start,
                                  const std::uint8_t*)
{
    if (operation != kTxeMarkActivated)
        return document;
    // All marks are cleared before the one at the start is set; the other way round, the clearing
    // would undo it. The changed ranges are dropped, so nothing is redrawn from here.
    const txeMemory handle = document->self;
    (void)txeSetMarkState(handle, txeMarkList::First, -1, kTxeMarkInactive);
    (void)txeSetMarkState(handle, txeMarkList::First, start, kTxeMarkActive);
    return document;
}

txeDocument* txeSecondListMarkProc(txeDocument* document, txeMarkRecord*, std::int16_t, std::int32_t,
                                   const std::uint8_t*)
{
    return document;
}
