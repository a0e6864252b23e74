// The drivers that write a whole engine document as items: the save, the closing item, one key's items and one
// item, and the safe save of a document to a file.
#pragma once

#include "text-engine/txeRecords.h"

#include <string>

// Writes the opening item and the items of the listed keys (none: every key of the registry), in order. 0, or the
// code that remained after the error filter; the document's records are left unchanged either way.
txeErrorCode txeSaveDocument(txeMemory document, std::int32_t* position, const std::int16_t* keys,
                             std::int32_t keyCount, txeIoProc io, txeMemory reference, std::int32_t keyZeroParameter);
txeErrorCode txeWriteEndItem(txeMemory document, std::int32_t* position, txeIoProc io, txeMemory reference);
// Calls the handler's write handler until it is done, writing each filled buffer as one item. The list, when given,
// is the one the error filter consults.
txeErrorCode txeWriteKeyItems(txeDocument* document, txeMemory list, const txeFileHandler& handler,
                              txeMemory buffer, std::int32_t* parameter, txeIoProc headerIo, txeMemory reference,
                              std::int32_t* position, std::int32_t data, std::int32_t* size);
// Nothing for an empty item; 1028 when the key's registered handler writes on its own behalf.
txeErrorCode txeWriteItem(txeDocument* document, std::int16_t key, const void* data, std::int32_t length,
                          std::int32_t parameter, txeIoProc headerIo, txeIoProc dataIo, txeMemory reference,
                          std::int32_t* position);

// The whole stretch of a document: its items, its embedded objects and the closing item.
txeErrorCode txeWriteDocumentItems(txeMemory document, std::int32_t* position, txeIoProc io, txeMemory reference);
// The same, written so that the file at the path is either left as
// it was or replaced whole. An engine code, or OBFileException when the file cannot be written.
txeErrorCode txeSaveDocumentToFile(txeMemory document, const std::string& path);
