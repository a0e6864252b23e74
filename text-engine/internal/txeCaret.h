// The default CaretHook: shows, hides and places the insertion caret as a vertical line before the selection point.
#pragma once

#include "text-engine/txeRecords.h"



// Drawing is exclusive-or, so drawing the caret again removes it; mode 9 only stores its place in the document's
// remembered caret.
void txeCaretHook(txeDocument* document, txeSelectionPoint* point, std::int16_t mode);
