// Engine documents and stream objects kept in engine memory arrays, as embedded objects and older files hold them.
#pragma once

#include "text-engine/txeRecords.h"

class OBStreamObject;

// The whole document, its embedded objects and closing item, from position 0; the first engine error, or 0.
txeErrorCode OBWriteTxeDocument(txeMemory document, txeMemory array);
// The engine's read of the array from position 0; its error, or 0.
txeErrorCode OBReadTxeDocument(txeMemory document, txeMemory array);
// A new byte array holding the object framed as a stream object; the engine must be started.
txeMemory OBWriteObjectToTxeMemory(const OBStreamObject& object);
// A damaged frame throws the streams' corrupted-file error.
void OBReadObjectFromTxeMemory(OBStreamObject& object, txeMemory array);
