// The driver that reads a whole engine document from items, the check that a file is an engine file, and the
// fix-up that makes a freshly read document consistent.
#pragma once

#include "text-engine/txeFileFormat.h"
#include "text-engine/txeRecords.h"

// Reads from the position up to and including the closing item, which the stretch must hold. Every header, length,
// token, count and offset is checked: a damaged stretch is refused with 769 (io failures with their own codes), and
// a refused document keeps nothing of it. Unknown keys are skipped unless the error filter keeps 768.
txeErrorCode txeReadDocument(txeMemory document, std::int32_t* position, const std::int16_t* keys,
                             std::int32_t keyCount, txeIoProc io, txeMemory reference);
// The 20-byte header at the position: 0, 769 when it is not one, or an io error.
txeErrorCode txeReadItemHeader(txeIoProc io, std::int32_t position, txeMemory reference, txeItemHeader* header);
// 0 when an engine file begins at the position, else 769 or an io error; the position is left unchanged.
txeErrorCode txeIsEngineFile(std::int32_t position, txeIoProc io, txeMemory reference);
// The post-read fix-up, with the handler list of the read.
void txeFinishRead(txeDocument* document, txeMemory list);
