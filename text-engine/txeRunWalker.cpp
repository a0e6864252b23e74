#include "text-engine/txeRunWalker.h"

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kBeforeFirstSync = -3;

// The first mark whose end lies beyond the offset; the sentinel ends every search.
txeMarkRecord* MarkHolding(txeMarkRecord* first, std::int32_t offset)
{
    txeMarkRecord* mark = first;
    while (mark->end <= offset)
        ++mark;
    return mark;
}

bool Holds(const txeMarkRecord* mark, std::int32_t offset)
{
    return offset >= mark->start && offset < mark->end;
}

bool CrossesStart(const txeMarkRecord* mark, std::int32_t from, std::int32_t to)
{
    return (from < mark->start) != (to < mark->start);
}

// Re-places the list's current entry when the offset left it; true when it moved.
bool Replace(txeMarkRecord* first, txeMarkRecord*& current, std::int32_t offset)
{
    const bool left = offset >= current->end || (current != first && offset < (current - 1)->end);
    if (!left)
        return false;
    current = MarkHolding(first, offset);
    return true;
}

// Steps the run pointers until the current run holds the offset; true when they moved. Entry 0 starts at 0 and the
// sentinel beyond the limit, so neither end is passed.
bool StepRuns(txeRun*& current, txeRun*& next, std::int32_t offset, std::int32_t limit)
{
    bool moved = false;
    while (next->runStart <= limit && offset >= next->runStart) {
        current = next++;
        moved = true;
    }
    while (offset < current->runStart) {
        next = current--;
        moved = true;
    }
    return moved;
}

// The offsets a run pointer pair stays at: StepRuns moves them for no other.
void NarrowToRun(const txeRun* current, const txeRun* next, std::int32_t limit, std::int32_t* from, std::int32_t* to)
{
    *from = std::max(*from, current->runStart);
    if (next->runStart <= limit)
        *to = std::min(*to, next->runStart);
}

// The offsets a mark list's current entry stays at without the class changing: Replace keeps the entry for them, and
// a move among them crosses no start of the entry.
void NarrowToMark(const txeMarkRecord* first, const txeMarkRecord* current, std::int32_t offset, std::int32_t* from,
                  std::int32_t* to)
{
    *to = std::min(*to, current->end);
    if (current != first)
        *from = std::max(*from, (current - 1)->end);
    if (offset < current->start)
        *to = std::min(*to, current->start);
    else
        *from = std::max(*from, current->start);
}

// Inline, as a move that changes a run or mark syncs with the walker's fields at hand.
[[gnu::always_inline]] inline void Sync(txeRunWalker* walker)
{
    walker->walkStyle = &walker->walkStyleTable[walker->walkStyleRun->runIndex];
    if (walker->walkParTable)
        walker->walkPar = &walker->walkParTable[walker->walkParRun->runIndex];
    const std::int32_t fontIndex = std::max<std::int32_t>(walker->walkStyle->fontIndex, 0);
    if (fontIndex != walker->walkFontIndex) {
        walker->walkFontIndex = fontIndex;
        walker->walkFont = &walker->walkFontTable[fontIndex];
    }
    const std::int32_t offset = walker->walkOffset;
    walker->walkClass = static_cast<std::uint16_t>(walker->walkStyle->styleValues[kTxeSheetValue]);
    if (!(walker->walkFlags & kTxeEndsWithBreak) && Holds(walker->walkMarkB, offset))
        walker->walkClass = static_cast<std::uint16_t>(walker->walkMarkB->currentValue);
    if (Holds(walker->walkMarkA, offset))
        walker->walkClass = static_cast<std::uint16_t>(walker->walkMarkA->currentValue);
}

// Works out the offsets a move to which changes nothing but the offset.
void SetQuietRange(txeRunWalker* walker)
{
    std::int32_t from = 0;
    std::int32_t to = std::numeric_limits<std::int32_t>::max();
    NarrowToRun(walker->walkStyleRun, walker->walkNextStyleRun, walker->walkLimit, &from, &to);
    if (walker->walkParTable)
        NarrowToRun(walker->walkParRun, walker->walkNextParRun, walker->walkLimit, &from, &to);
    NarrowToMark(walker->walkMarksA, walker->walkMarkA, walker->walkOffset, &from, &to);
    NarrowToMark(walker->walkMarksB, walker->walkMarkB, walker->walkOffset, &from, &to);
    walker->walkQuietFrom = from;
    walker->walkQuietTo = to;
}

// Leaves the quiet range worked out, or empty so that the next move goes through txeWalkMove.
template <bool Narrowed>
void SetOrForgetQuietRange(txeRunWalker* walker)
{
    if constexpr (Narrowed) {
        SetQuietRange(walker);
    } else {
        walker->walkQuietFrom = walker->walkOffset;
        walker->walkQuietTo = walker->walkOffset;
    }
}

// Moves by the delta, leaving the quiet range worked out when narrowed, else empty.
template <bool Narrowed>
bool Move(txeRunWalker* walker, std::int32_t delta)
{
    const std::int32_t from = walker->walkOffset;
    walker->walkOffset = std::max(walker->walkOffset + delta, 0);
    const std::int32_t offset = walker->walkOffset;
    bool changed = StepRuns(walker->walkStyleRun, walker->walkNextStyleRun, offset, walker->walkLimit);
    if (walker->walkParTable)
        changed = StepRuns(walker->walkParRun, walker->walkNextParRun, offset, walker->walkLimit) || changed;
    changed = Replace(walker->walkMarksA, walker->walkMarkA, offset) || changed;
    changed = Replace(walker->walkMarksB, walker->walkMarkB, offset) || changed;
    // Within the same marks the class changes only where the move crosses a mark's start.
    changed = changed || CrossesStart(walker->walkMarkA, from, offset) || CrossesStart(walker->walkMarkB, from, offset);
    if (changed)
        Sync(walker);
    SetOrForgetQuietRange<Narrowed>(walker);
    return changed;
}

} // namespace

void txeWalkBegin(txeDocument* document, std::int32_t offset, txeRunWalker* walker, txeWalkParagraphs paragraphs)
{
    *walker = txeRunWalker{};
    walker->walkFlags = document->attributes2;
    walker->walkLimit = document->textSize;
    walker->walkOffset = offset;
    walker->walkStyleTable = static_cast<txeStyleRecord*>(txeUseMemory(document->styles));
    walker->walkFontTable = static_cast<txeFontRecord*>(txeUseMemory(document->fonts));
    walker->walkStyleRun = txeStyleRunAt(document, offset, nullptr);
    walker->walkNextStyleRun = walker->walkStyleRun + 1;
    if (paragraphs == txeWalkParagraphs::Walk) {
        walker->walkParTable = static_cast<txeParRecord*>(txeUseMemory(document->paragraphs));
        walker->walkParRun = txeParRunAt(document, offset, nullptr);
        walker->walkNextParRun = walker->walkParRun + 1;
    }
    walker->walkMarksA = static_cast<txeMarkRecord*>(txeUseMemory(document->firstMarks));
    walker->walkMarksB = static_cast<txeMarkRecord*>(txeUseMemory(document->secondMarks));
    walker->walkMarkA = MarkHolding(walker->walkMarksA, offset);
    walker->walkMarkB = MarkHolding(walker->walkMarksB, offset);
    walker->walkFontIndex = kBeforeFirstSync;
    txeWalkSync(walker);
    SetQuietRange(walker);
}

void txeWalkEnd(txeDocument* document, txeWalkParagraphs paragraphs)
{
    for (const txeMemory array :
         {document->styles, document->fonts, document->styleRuns, document->firstMarks, document->secondMarks})
        txeUnuseMemory(array);
    if (paragraphs == txeWalkParagraphs::Walk) {
        txeUnuseMemory(document->paragraphs);
        txeUnuseMemory(document->paragraphRuns);
    }
}

void txeWalkSync(txeRunWalker* walker)
{
    Sync(walker);
}

bool txeWalkMove(txeRunWalker* walker, std::int32_t delta)
{
    return Move<true>(walker, delta);
}

bool txeWalkMoveOn(txeRunWalker* walker, std::int32_t delta)
{
    return Move<false>(walker, delta);
}

bool txeWalkNextRun(txeRunWalker* walker)
{
    if (walker->walkOffset >= walker->walkLimit)
        return false;
    const std::int32_t target = std::min(walker->walkNextStyleRun->runStart, walker->walkLimit);
    txeWalkMove(walker, target - walker->walkOffset);
    return true;
}

bool txeWalkPrevRunEnd(txeRunWalker* walker)
{
    const std::int32_t runStart = walker->walkStyleRun->runStart;
    if (runStart == 0 || walker->walkOffset == runStart - 1)
        return false;
    txeWalkMove(walker, runStart - 1 - walker->walkOffset);
    return true;
}
