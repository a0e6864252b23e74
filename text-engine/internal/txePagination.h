// The pagination rules of the default block-laid-out hook: how far the text overflows a fixed page area, and where
// keep-together, widow and orphan rules want a new page to start.
#pragma once

#include "text-engine/txeRecords.h"

// Outside page layout, with a fixed page area and overflow reporting asked for: sets the document's overflow to the
// characters that do not fit (0 when all fit, -1 when the cut cannot be told) once the last block is laid out.
void txeUpdateOverflow(txeDocument* document);

// In page layout: the offset where a new page must start so that the laid-out block obeys keep-together (paragraph
// flag 0x1), the widow minimum and the orphan minimum, tried in that order; -1 when the block obeys them. A break
// is never asked at the top of a page area rectangle, where moving the text would gain nothing.
std::int32_t txeFindPaginationBreak(txeDocument* document, const txeTextBlock* block);
