// The default CaretHook: shows, hides and places the insertion caret as a vertical line before the selection point.
#pragma once

#include "text-engine/txeRecords.h"

// Caret modes.
inline constexpr std::int16_t kTxeCaretToggle = 1;
inline constexpr std::int16_t kTxeCaretShow = 3;
inline constexpr std::int16_t kTxeCaretHide = 4;
inline constexpr std::int16_t kTxeCaretHideForChange = 5;
inline constexpr std::int16_t kTxeCaretStamp = 6;
inline constexpr std::int16_t kTxeCaretRedraw = 7;
inline constexpr std::int16_t kTxeCaretLocate = 9;


// Drawing is exclusive-or, so drawing the caret again removes it; mode 9 only stores its place in the document's
// remembered caret.
void txeCaretHook(txeDocument* document, txeSelectionPoint* point, std::int16_t mode);
