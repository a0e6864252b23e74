#include "text-engine/txeLinePlacement.h"

#include "text-engine/internal/txeLineRecords.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeTextBlock.h"

#include <utility>

namespace {

bool BreaksPageBefore(txeDocument* document, std::int32_t offset)
{
    const bool breaks = txeParAt(document, offset)->parFlags & kTxeParPageBreakBefore;
    txeUnuseMemory(document->paragraphs);
    return breaks;
}

} // namespace

txeLinePlacement::txeLinePlacement(txeDocument* document, txeLayoutState* state, std::vector<txeLineRecord> old,
                                   std::int32_t from)
    : mDocument(document), mState(state), mOld(std::move(old))
{
    const txeTextBlock* block = state->block;
    std::size_t kept = 0;
    while (kept + 2 < mOld.size() && mOld[kept + 1].start <= from - block->start)
        ++kept;
    kept = txeVisualLineFirst(mOld, kept);
    txeKeepLinesBefore(state, mOld, kept);
    txeBeginBlockLayout(document, state);
    mOutcome = kept == 0 && block->start > 0 && BreaksPageBefore(document, block->start) ? kTxeOutcomeRefuse : 1;
    mFirst = kept;
}

bool txeLinePlacement::PlaceNextLine()
{
    if (mDone)
        return false;
    txeLayoutState* state = mState;
    txeTextBlock* block = state->block;
    const std::vector<txeLineRecord>& old = mOld;
    const std::size_t first = mFirst;
    if (first + 1 >= old.size()) {
        state->forcedOutcome = 0;
        txeWriteEndRecord(mDocument, state);
        mDone = true;
        return false;
    }
    std::size_t next = first + 1;
    while (next + 1 < old.size() && !(old[next].flags & kTxeLineFirst))
        ++next;
    state->lineFirst = static_cast<std::int32_t>(state->records.size()) - 1;
    state->records.pop_back();
    state->records.insert(state->records.end(), old.begin() + static_cast<std::ptrdiff_t>(first),
                          old.begin() + static_cast<std::ptrdiff_t>(next));
    // Made in place: a record built aside and copied in stalls on its own stores.
    state->records.emplace_back().start = old[next].start;
    state->lineStart = old[first].start;
    state->recordsInLine = static_cast<std::int32_t>(next - first);
    state->lineIndex = state->currentIndex;
    state->previousFlags = state->lineFlags;
    state->lineFlags = 0;
    state->line = old[first].bounds;
    for (std::size_t index = first; index < next; ++index) {
        state->lineFlags |= old[index].flags;
        txeUniteBounds(&state->line, old[index].bounds);
    }
    if (old[first].shapeIndex != mOldRectIndex) {
        mOldRectIndex = old[first].shapeIndex;
        txeShapeRectAt(mDocument, static_cast<std::int32_t>(mOldRectIndex), state, &mOldRect);
    }
    if (old[first].flags & kTxeLineBeginsParagraph)
        RespaceLine();
    txeMoveLine(state, state->available.top - state->line.top, state->currentRect.left - mOldRect.left);
    state->forcedOutcome = mOutcome;
    mOutcome = txeBreakAfterLine(mDocument, state, state->lineFlags, block->start + old[next].start)
                   ? kTxeOutcomeRefuse
                   : 1;
    txePlaceMovedLine(mDocument, state);
    txeUniteBounds(&block->bounds, state->line);
    state->available.top = state->line.bottom;
    mFirst = next;
    return true;
}

void txeLinePlacement::PlaceAll()
{
    while (PlaceNextLine()) {
    }
}

// A line that begins a paragraph gets its text's height anew and its paragraph spacing again, which depend on
// where it now stands.
void txeLinePlacement::RespaceLine()
{
    txeLayoutState* state = mState;
    std::int32_t maxima[3] = {0, 0, 0};
    state->line.bottom = state->line.top;
    for (std::int32_t earlier = 0; earlier < state->recordsInLine; ++earlier) {
        txeLineRecord& record = state->records[static_cast<std::size_t>(state->lineFirst + earlier)];
        txeWalkSetOffset(&state->walker, state->block->start + record.start);
        txeAddRunHeight(mDocument, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record, earlier,
                        &state->line);
    }
    txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    mDocument->hooks.LineBuiltHook(mDocument, state, &state->records[static_cast<std::size_t>(state->lineFirst)],
                                   state->recordsInLine, &state->line, state->walker.walkPar);
}
