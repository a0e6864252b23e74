#include "text-engine/txeLinePlacement.h"

#include "text-engine/internal/txeLineRecords.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <utility>

namespace {

// A fresh state for the same block, its records, walk and text kept.
void RenewState(txeLayoutState& state)
{
    txeLayoutState fresh;
    fresh.block = state.block;
    fresh.blockIndex = state.blockIndex;
    fresh.text = state.text;
    fresh.positions = state.positions;
    fresh.walker = state.walker;
    fresh.records = std::move(state.records);
    state = std::move(fresh);
}

} // namespace

txeLinePlacement::txeLinePlacement(txeDocument* document, txeLayoutState* state, std::vector<txeLineRecord> old,
                                   std::int32_t from)
    : mDocument(document), mState(state), mOld(std::move(old))
{
    const std::size_t kept = LineHolding(from);
    // Placed, the lines take as many records as they had.
    state->records.reserve(mOld.size());
    txeKeepLinesBefore(state, mOld, kept);
    Begin(kept);
}

bool txeLinePlacement::Restart(std::int32_t from)
{
    std::vector<txeLineRecord>& records = mState->records;
    const std::size_t placed = std::min(Front(), records.size());
    const auto at = [](auto& lines, std::size_t index) { return lines.begin() + static_cast<std::ptrdiff_t>(index); };
    std::copy(at(records, mKept), at(records, placed), at(mOld, mKept));
    const std::size_t kept = LineHolding(from);
    if (kept > placed)
        return false;
    // The lines kept are those placed: their bounds go on from where this placing began when it began before them.
    const bool onFromBegun = kept >= mKept;
    txeRect bounds = onFromBegun ? mKeptBounds : txeRect{};
    for (std::size_t index = onFromBegun ? mKept : 0; index < kept; ++index)
        txeUniteBounds(&bounds, records[index].bounds);
    RenewState(*mState);
    mState->records.resize(kept);
    mState->records.emplace_back().start = mOld[kept].start;
    mState->block->bounds = bounds;
    Begin(kept);
    return true;
}

std::size_t txeLinePlacement::LineHolding(std::int32_t from) const
{
    const std::int32_t offset = from - mState->block->start;
    if (mOld.size() < 3)
        return 0;
    // Through the records between the first and the end record, their bound read once rather than at every step.
    const txeLineRecord* record = mOld.data() + 1;
    const txeLineRecord* const last = mOld.data() + mOld.size() - 1;
    while (record < last && record->start <= offset)
        ++record;
    return txeVisualLineFirst(mOld, static_cast<std::size_t>(record - mOld.data()) - 1);
}

void txeLinePlacement::Begin(std::size_t kept)
{
    const txeTextBlock* block = mState->block;
    mKept = kept;
    mKeptBounds = block->bounds;
    txeBeginBlockLayout(mDocument, mState);
    mOutcome = kept == 0 && block->start > 0 && txeParagraphBreaksPage(mDocument, block->start) ? kTxeOutcomeRefuse : 1;
    mFirst = kept;
    mDone = false;
    mOldRectIndex = -1;
    mRespaced = {};
    mNextRespaced = 0;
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
    std::vector<txeLineRecord>& records = state->records;
    state->lineFirst = static_cast<std::int32_t>(records.size()) - 1;
    // The free record takes the line's first segment: most lines have no other.
    records.back() = old[first];
    if (next > first + 1)
        records.insert(records.end(), old.begin() + static_cast<std::ptrdiff_t>(first + 1),
                       old.begin() + static_cast<std::ptrdiff_t>(next));
    // Made in place: a record built aside and copied in stalls on its own stores.
    records.emplace_back().start = old[next].start;
    state->lineStart = old[first].start;
    state->recordsInLine = static_cast<std::int32_t>(next - first);
    state->lineIndex = state->currentIndex;
    state->previousFlags = state->lineFlags;
    // Gathered aside: the state's fields would be stored again for every segment.
    std::uint16_t lineFlags = old[first].flags;
    txeRect line = old[first].bounds;
    for (std::size_t index = first + 1; index < next; ++index) {
        lineFlags |= old[index].flags;
        txeUniteBounds(&line, old[index].bounds);
    }
    state->lineFlags = lineFlags;
    state->line = line;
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
    Respaced* respaced = nullptr;
    if (state->recordsInLine == 1) {
        const txeLineRecord& first = state->records[static_cast<std::size_t>(state->lineFirst)];
        // Placing moves on from paragraph to paragraph, mostly into other runs, and the lines after find their
        // own way: the walk works out no quiet range here.
        const std::int32_t lineStart = state->block->start + state->lineStart;
        if (state->walker.walkOffset != lineStart)
            txeWalkMoveOn(&state->walker, lineStart - state->walker.walkOffset);
        respaced = RespacingOf(first);
        if (respaced != nullptr && respaced->learnt && first.bounds.bottom - first.bounds.top == respaced->height &&
            first.baseline == respaced->baseline)
            return;
    }
    Respace(respaced);
}

void txeLinePlacement::Respace(Respaced* respaced)
{
    txeLayoutState* state = mState;
    txeLineRecord& first = state->records[static_cast<std::size_t>(state->lineFirst)];
    std::int32_t maxima[3] = {0, 0, 0};
    state->line.bottom = state->line.top;
    std::int32_t walked = -1;
    for (std::int32_t earlier = 0; earlier < state->recordsInLine; ++earlier) {
        txeLineRecord& record = state->records[static_cast<std::size_t>(state->lineFirst + earlier)];
        walked = state->block->start + record.start;
        txeWalkSetOffset(&state->walker, walked);
        txeAddRunHeight(mDocument, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record, earlier,
                        &state->line);
    }
    // A line of one segment leaves the walk at its start already.
    if (walked != state->block->start + state->lineStart)
        txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    mDocument->hooks.LineBuiltHook(mDocument, state, &first, state->recordsInLine, &state->line,
                                   state->walker.walkPar);
    if (respaced != nullptr) {
        respaced->learnt = true;
        respaced->height = first.bounds.bottom - first.bounds.top;
        respaced->baseline = first.baseline;
    }
}

txeLinePlacement::Respaced* txeLinePlacement::RespacingOf(const txeLineRecord& record)
{
    const txeStyleRecord* style = mState->walker.walkStyle;
    const txeParRecord* paragraph = mState->walker.walkPar;
    const bool endsParagraph = record.flags & kTxeLineEndsParagraph;
    // The text's first line has no space before; a hidden segment keeps whatever baseline it had.
    if ((mState->block->start == 0 && record.start == 0) || txeIsHiddenStyle(mDocument, style))
        return nullptr;
    for (Respaced& known : mRespaced) {
        if (known.style == style && known.paragraph == paragraph && known.endsParagraph == endsParagraph)
            return &known;
    }
    Respaced& learning = mRespaced[mNextRespaced];
    mNextRespaced = (mNextRespaced + 1) % mRespaced.size();
    learning = {style, paragraph, endsParagraph, false, 0, 0};
    return &learning;
}
