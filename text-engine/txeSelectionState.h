// A document's selection kept aside while the selection is set for a while, and put back exactly as it was: its
// points with their lines and flags, the anchor and the column the caret keeps on vertical moves.
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>

struct txeSelectionState {
    std::vector<txeSelectionPoint> points;
    std::uint16_t rangeCount = 0;
    std::int32_t anchorOffset = 0;
    txePoint rememberedCaret{};
};

txeSelectionState txeGetSelectionState(txeMemory document);
// Draws nothing; the highlight shape follows the points. The text must not have changed since the state was taken.
void txeSetSelectionState(txeMemory document, const txeSelectionState& state);
