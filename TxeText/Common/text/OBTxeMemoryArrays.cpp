/*
 * Keeps engine documents and stream objects in engine memory arrays and brings them back. A
 * document goes through the engine's own writer and reader, with the array as their destination or
 * source. A stream object passes through a temporary OBMemObject instead, so it keeps its ordinary
 * stream framing.
 */
#include "TxeText/Common/text/OBTxeMemoryArrays.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

namespace {

constexpr std::int32_t kGrowStep = 256;

} // namespace

txeErrorCode OBWriteTxeDocument(txeMemory document, txeMemory array)
{
    std::int32_t position = 0;
    return txeWriteDocumentItems(document, &position, txeMemoryWriteProc, array);
}

txeErrorCode OBReadTxeDocument(txeMemory document, txeMemory array)
{
    std::int32_t position = 0;
    return txeReadDocument(document, &position, nullptr, 0, txeMemoryReadProc, array);
}

txeMemory OBWriteObjectToTxeMemory(const OBStreamObject& object)
{
    txeGlobals* globals = OBTxeEngineGlobals();
    OB_ASSERT(globals, "TxeText/Common/OBTxeMemoryArrays");
    OBMemObject memory(0, kGrowStep);
    OBOStream(memory).WriteObject(object);
    return txeNewMemoryFromBuffer(globals->memory, memory.GetData(), 1, memory.GetSize());
}

void OBReadObjectFromTxeMemory(OBStreamObject& object, txeMemory array)
{
    OBMemObject memory(0, kGrowStep);
    {
        // This block ends the use of the array's memory before ReadObject runs on the copy.
        txeMemoryUse<std::uint8_t> bytes(array);
        memory.Write(bytes.get(), txeGetRecordCount(array));
    }
    // Writing left the position behind the last byte; reading must start at the first.
    memory.SetPosition(0);
    OBIStream(memory).ReadObject(object);
}
