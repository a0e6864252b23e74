/*
 * Copies a document's selection points, range count, anchor and remembered caret into a plain
 * value, and writes the same four back later. The points live in a memory block of their own, so
 * each direction opens a use of that block just for the copy.
 */
#include "text-engine/txeSelectionState.h"

#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"

#include <algorithm>

txeSelectionState txeGetSelectionState(txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    txeSelectionState state;
    const std::int32_t count = txeGetRecordCount(document->selectionPoints);
    {
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        state.points.assign(points.get(), points.get() + count);
    }
    state.rangeCount = document->selectionRangeCount;
    state.anchorOffset = document->anchorOffset;
    state.rememberedCaret = document->rememberedCaret;
    return state;
}

void txeSetSelectionState(txeMemory handle, const txeSelectionState& state)
{
    txeMemoryUse<txeDocument> document(handle);
    // Resized before the use below begins: the copy writes as many records as the state holds, and
    // no use may be open while a block grows.
    txeSetMemorySize(document->selectionPoints, static_cast<std::int32_t>(state.points.size()));
    {
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        std::copy(state.points.begin(), state.points.end(), points.get());
    }
    document->selectionRangeCount = state.rangeCount;
    document->anchorOffset = state.anchorOffset;
    document->rememberedCaret = state.rememberedCaret;
    // Comes last, when the points and the range count are back in the document.
    txeUpdateHighlightShape(document.get());
}
