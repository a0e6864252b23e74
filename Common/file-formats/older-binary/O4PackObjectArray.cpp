/*
 * Reads and writes a list of records, each inside a byte run of its own behind a leading count.
 * The prototype is never filled; it only makes the new record that each run is read into.
 */
#include "Common/file-formats/older-binary/O4PackObjectArray.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "Common/file-formats/older-binary/O4ItemData.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeMemory.h"

namespace {

// Every packed record holds at least its end byte.
constexpr std::int32_t kSmallestRecord = 1;

void ReadRecords(txeFileWalker* walker, const O4PackObject& prototype,
                 std::vector<std::unique_ptr<O4PackObject>>* records)
{
    const std::int16_t count = O4ReadShort(walker);
    // With at least one byte needed for each record, a count of 500 with 20 bytes left is refused
    // before any record is made.
    txeCheckCount(walker, count, kSmallestRecord);
    for (std::int16_t index = 0; index < count; ++index) {
        if (!O4NextIsBytes(walker))
            txeRefuseFile(walker);
        std::unique_ptr<O4PackObject> record = prototype.NewInstance();
        // The record reads from a holder filled with its own run, not from the array's walker.
        O4ItemData data(txeGetMemoryOwner(walker->buffer));
        data.Fill(walker);
        record->ReadFields(data.Walker());
        records->push_back(std::move(record));
    }
}

} // namespace

void O4PackObjectArray::Read(txeMemory itemData, const O4PackObject& prototype)
{
    mRecords.clear();
    txeTry(
        txeGetMemoryOwner(itemData),
        [&] {
            O4ItemData data(itemData);
            ReadRecords(data.Walker(), prototype, &mRecords);
        },
        [this](txeErrorCode) {
            // Records read before the damaged one must not stay behind.
            mRecords.clear();
            OBThrowCorruptedFile();
        });
}

txeMemory O4PackObjectArray::Pack(txeMemoryGlobals* globals) const
{
    O4ItemData data(globals);
    O4WriteShort(data.Walker(), static_cast<std::int32_t>(mRecords.size()));
    for (const auto& record : mRecords)
        O4WriteRecord(data.Walker(), *record);
    return data.Finish();
}
