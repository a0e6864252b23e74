// Operations over a whole engine document: rescaling after a read, telling records they are deleted, and small
// questions about the document.
#pragma once

#include "text-engine/txeRecords.h"

// Follows the owner links from the document to the root of its chain; the handle becomes the root's, and the root
// record is returned in use (the caller ends that use).
txeDocument* txeRootDocument(txeMemory* document);
// The root's embedded-item counter after adding 1 to it.
std::int32_t txeNextItemNumber(txeMemory document);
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
