// Where the pages of an engine document begin and end, as its laid-out lines say.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "text-engine/txeRecords.h"

#include <functional>

// Lays the blocks out only as far as the one that reaches the page after. A page past the last starts at the
// last line and ends at the text's end.
OBGenericRange<int> OBTxePageRange(txeMemory document, std::int32_t page);
// The page of the line holding the offset, laying its block out first when asked; past the last line, the last
// line's page.
std::int32_t OBTxePageAt(txeMemory document, std::int32_t offset, bool layOut);
// One more than the page of the last block's last line, as far as the text is laid out.
std::int32_t OBTxePageCount(txeMemory document);
// Lays out block after block until one reaches the page.
bool OBTxeHasPage(txeMemory document, std::int32_t page);
// The record bounds of the line holding the offset, its block laid out first.
txeRect OBTxeLineBounds(txeMemory document, std::int32_t offset);
// The record bounds of the line holding the start, then of the line at each visual line's end, while that lies
// before the end: what asking OBTxeLineBounds and then txeLineRangeAt line after line gives, each block laid out
// as it is reached.
void OBTxeLineBoundsThrough(txeMemory document, std::int32_t start, std::int32_t end,
                            const std::function<void(const txeRect&)>& visit);
// The bottom of the line holding the offset, measured from the top of its page; its block laid out first.
std::int32_t OBTxeLineBottomOnPage(txeMemory document, std::int32_t offset);
// Lays out the blocks up to the one holding the offset, as far as they need it.
void OBTxeLayOutThrough(txeMemory document, std::int32_t offset);
// Lays out at most `count` blocks from the first that needs it on; true when no block needs layout any more.
bool OBTxeLayOutBlocks(txeMemory document, std::int32_t count);
