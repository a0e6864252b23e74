// Mark lists: ranges of text carrying data, a procedure and a three-state display value, kept in step with edits.
//
// Each list is sorted by position and ends with a sentinel at the text size + 2, so a search for the first mark
// whose end lies beyond an offset always stops.
#pragma once

#include "text-engine/txeRecords.h"

enum class txeMarkList { First, Second };

// The operation a mark procedure receives when an edit removed its mark.
inline constexpr std::int16_t kTxeMarkRemoved = 3;
inline constexpr std::int16_t kTxeMarkActivated = 0;

// Display states of the first list's default procedure: the activated mark is active, the others are not.
inline constexpr std::int16_t kTxeMarkInactive = 0;
inline constexpr std::int16_t kTxeMarkActive = 1;

txeMemory txeMarkListOf(const txeDocument* document, txeMarkList list);

// The start of the list's mark under the point, or -1.
std::int32_t txeMarkAtPoint(txeMemory document, const txePoint* point, txeMarkList list);
// The start of the list's mark holding the offset, or -1.
std::int32_t txeMarkAtOffset(txeDocument* document, std::int32_t offset, txeMarkList list);
std::int32_t txeFirstListMarkAtPoint(txeMemory document, const txePoint* point);
std::int32_t txeSecondListMarkAtPoint(txeMemory document, const txePoint* point);

// With an offset, the mark holding it takes the state's value; with -1 every mark does. The range whose display
// changed, empty when nothing changed; redrawing it is the caller's.
txeOffsetPair txeSetMarkState(txeMemory document, txeMarkList list, std::int32_t offset, std::int16_t state);

// After an edit at the offset (delta > 0 inserted, < 0 deleted): marks move with the text, and marks a deletion
// collapses leave the list after their procedure is told.
void txeShiftMarks(txeDocument* document, txeMemory list, std::int32_t offset, std::int32_t delta);

// The offset of the first record of the visual line holding the offset.
std::int32_t txeLineStartOf(txeDocument* document, std::int32_t offset);

// The default procedures: the first list's activates the mark at the start (state 1) and clears the others (state
// 0); the second list's does nothing.
txeDocument* txeFirstListMarkProc(txeDocument* document, txeMarkRecord* copy, std::int16_t operation,
                                  std::int32_t start, const std::uint8_t* data);
txeDocument* txeSecondListMarkProc(txeDocument* document, txeMarkRecord* copy, std::int16_t operation,
                                   std::int32_t start, const std::uint8_t* data);
