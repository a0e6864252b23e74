// Operations over a whole engine document: rescaling after a read, telling records they are deleted, and small
// questions about the document.
#pragma once

#include "text-engine/txeRecords.h"

// Either bounds may be null.
void txeGetAreaBounds(txeMemory document, txeRect* pageBounds, txeRect* visibleBounds);
txeMemoryTag txeDocumentTag(txeMemory document);
// Each style record's record-deleted procedure, in table order, then each paragraph record's.
void txeNotifyRecordsDeleted(txeDocument* document, std::int32_t first, std::int32_t second, txeMemory styles,
                             txeMemory paragraphs);
// Converts measures from the old resolution to the new; every block is laid out again afterwards.
void txeRescaleDocument(txeDocument* document, std::int16_t oldResolution, std::int16_t newResolution,
                        bool pageArea);
// 2 for a double-byte font code, 3 for a mixed one, else 1.
std::int32_t txeCodeByteKind(std::int32_t fontCode);
