/*
 * Packs a record by running its own WriteFields over a new item buffer, and unpacks by running
 * ReadFields over given bytes.
 */
#include "Common/file-formats/older-binary/O4PackObject.h"

#include "Common/file-formats/older-binary/O4ItemData.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeMemory.h"

std::unique_ptr<O4PackObject> O4PackObject::NewInstance() const
{
    return std::make_unique<O4PackObject>();
}

txeMemory O4PackObject::Pack(txeMemoryGlobals* globals) const
{
    O4ItemData data(globals);
    WriteFields(data.Walker());
    return data.Finish();
}

void O4PackObject::Unpack(txeMemory bytes)
{
    // An engine error while reading becomes the corrupted-file error; fields read before it keep
    // their new values.
    txeTry(
        txeGetMemoryOwner(bytes),
        [&] {
            O4ItemData data(bytes);
            ReadFields(data.Walker());
        },
        [](txeErrorCode) { OBThrowCorruptedFile(); });
}
