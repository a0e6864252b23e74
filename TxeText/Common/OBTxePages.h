// Where the pages of an engine document begin and end, as its laid-out lines say.
#pragma once

#include "Core/Common/OBGenericRange.h"
#include "text-engine/txeRecords.h"

// Lays the blocks out only as far as the one that reaches the page after. A page past the last starts at the
// last line and ends at the text's end.
OBGenericRange<int> OBTxePageRange(txeMemory document, std::int32_t page);
// Lays out the blocks up to the one holding the offset, as far as they need it.
void OBTxeLayOutThrough(txeMemory document, std::int32_t offset);
