/*
 * Moves the records of arrays out to a scratch file and back, in answer to the operations passed
 * to txeScratchPurgeProc. A map of free ranges, held as start and end pairs in ascending order,
 * tells where the file has room. Purging takes a range from the map and stores it in the array's
 * block in place of the records; reloading or releasing the array gives the range back. Errors are
 * thrown inside and become a result code at the entry point.
 */
#include "text-engine/txeScratchFile.h"

#include "text-engine/txeFailure.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t kBoundaryBytes = 4;
constexpr std::int32_t kPairBytes = 8;

txeFileRefNum ScratchFile(const txeMemoryGlobals* globals)
{
    // The low 16 bits hold the reference number, and 0 stands for no file.
    return static_cast<txeFileRefNum>(globals->purgeReference & 0xFFFF);
}

void Check(txeMemoryGlobals* globals, std::int32_t platformResult)
{
    if (platformResult != 0)
        txeThrow(globals, txeMapFileError(platformResult), 0);
}

std::int32_t RecordBytes(const txeMemoryHeader& header)
{
    return header.recordSize * header.recordCount;
}

// Purging, reloading and releasing must agree on this test: an array that passes it owns a range
// in the file while purged, and one that fails has none to give back.
bool KeepsRecords(const txeMemoryHeader& header)
{
    return (header.flags & kTxeDiscardable) == 0 && RecordBytes(header) > 0;
}

txeErrorCode Install(txeMemoryGlobals* globals)
{
    if (ScratchFile(globals) == 0)
        return 0;
    if (globals->scratchFreeMap == kTxeNoMemory) {
        globals->scratchFreeMap = txeAllocMemory(globals, 1, kPairBytes, 64, txeClearRecords::No);
        // Purging other arrays needs the map, so the map itself must stay in memory.
        txeSetPurgePriority(globals->scratchFreeMap, kTxeNeverPurged, txeDiscardable::No);
    }
    txeSetMemorySize(globals->scratchFreeMap, kPairBytes);
    // One pair spans the whole offset range, so installing again forgets the ranges taken before.
    const std::int32_t whole[2] = {0, std::numeric_limits<std::int32_t>::max()};
    std::memcpy(txeMemoryUse<std::uint8_t>(globals->scratchFreeMap).get(), whole, sizeof whole);
    return 0;
}

// The start of the first free range that holds the bytes, taken from the map; -1 when none does.
std::int32_t TakeFreeRange(txeMemory freeMap, std::int32_t bytes)
{
    txeMemoryUse<std::int32_t> boundaries(freeMap);
    const std::int32_t count = txeGetRecordCount(freeMap) / kBoundaryBytes;
    for (std::int32_t pair = 0; pair + 1 < count; pair += 2) {
        if (boundaries[pair + 1] - boundaries[pair] >= bytes) {
            const std::int32_t start = boundaries[pair];
            // Taking 150 from the ranges 0 to 100 and 200 to 500 returns 200 and leaves 350 to
            // 500. A range used up exactly stays as an empty pair until txeMergeFreeRanges removes
            // it.
            boundaries[pair] += bytes;
            return start;
        }
    }
    return -1;
}

void GiveBackRange(txeMemory freeMap, txeOffsetPair range)
{
    std::int32_t at = 0;
    {
        txeMemoryUse<std::int32_t> boundaries(freeMap);
        const std::int32_t count = txeGetRecordCount(freeMap) / kBoundaryBytes;
        while (at + 1 < count && boundaries[at] < range.start)
            at += 2;
    }
    // Inserting in ascending order makes touching ranges neighbours, so they can join: giving back
    // 10 to 30 between 0 to 10 and 30 to 90 ends as 0 to 90.
    auto* pair = static_cast<std::int32_t*>(txeInsertRecords(freeMap, at * kBoundaryBytes, kPairBytes));
    pair[0] = range.start;
    pair[1] = range.end;
    txeUnuseMemory(freeMap);
    txeMergeFreeRanges(freeMap);
}

void StorePurgedRange(txeMemory array, txeOffsetPair range)
{
    OB_ASSERT(txeResizeBlock(array, sizeof range) == 0, "text-engine/txeScratchFile");
    std::memcpy(txeRecordPointer(array, 0, txeBeginUse::No), &range, sizeof range);
}

void PurgeOut(txeMemoryGlobals* globals, txeMemory array)
{
    const txeMemoryHeader header = txeGetMemoryHeader(array);
    txeOffsetPair range;
    if (KeepsRecords(header)) {
        const std::int32_t bytes = RecordBytes(header);
        const std::int32_t start = TakeFreeRange(globals->scratchFreeMap, bytes);
        if (start < 0)
            txeThrow(globals, txeMapFileError(-34), 0);
        range = {start, start + bytes};
        try {
            Check(globals, txeSetFilePosition(ScratchFile(globals), start));
            std::int32_t count = bytes;
            txeMemoryUse<std::uint8_t> records(array);
            Check(globals, txeWriteFile(ScratchFile(globals), &count, records.get()));
        } catch (const txeRaise&) {
            GiveBackRange(globals->scratchFreeMap, range);
            throw;
        }
        txeMergeFreeRanges(globals->scratchFreeMap);
    }
    // Must follow the successful write, because the range takes the place of the records in the
    // block.
    StorePurgedRange(array, range);
    txeSetPurgedState(array, txePurgedState::Purged, header.recordCount);
}

// -108 goes back to the caller, which makes room and asks again.
txeErrorCode Reload(txeMemoryGlobals* globals, txeMemory array)
{
    const txeMemoryHeader header = txeGetMemoryHeader(array);
    // The range lives in the block itself, so it is read before the records overwrite it.
    const txeOffsetPair range = txeGetPurgedRange(array);
    const std::int32_t bytes = RecordBytes(header);
    const std::int32_t resized = txeResizeBlock(array, header.recordSize * header.recordCount);
    if (resized == kTxeOutOfMemory)
        return kTxeOutOfMemory;
    if (resized != 0)
        txeThrow(globals, static_cast<txeErrorCode>(resized), 0);
    txeSetPurgedState(array, txePurgedState::InMemory, header.recordCount);
    if (!KeepsRecords(header))
        return 0;
    try {
        Check(globals, txeSetFilePosition(ScratchFile(globals), range.start));
        std::int32_t count = std::min(range.end - range.start, bytes);
        txeMemoryUse<std::uint8_t> records(array);
        Check(globals, txeReadFile(ScratchFile(globals), &count, records.get()));
    } catch (const txeRaise&) {
        // Still in the file: stay purged so that a later use can try again.
        StorePurgedRange(array, range);
        txeSetPurgedState(array, txePurgedState::Purged, header.recordCount);
        throw;
    }
    // Waits for a successful read: given back sooner, the range could be handed to another array
    // while a retry still needs it.
    GiveBackRange(globals->scratchFreeMap, range);
    return 0;
}

void Release(txeMemoryGlobals* globals, txeMemory array)
{
    if (KeepsRecords(txeGetMemoryHeader(array)))
        GiveBackRange(globals->scratchFreeMap, txeGetPurgedRange(array));
}

} // namespace

txeErrorCode txeScratchPurgeProc(txeMemory array, txeMemoryGlobals* globals, std::int16_t operation)
{
    if (operation == kTxePurgeInstall)
        return Install(globals);
    // Installing is answered before this test, so it succeeds without a file, while the other
    // operations report that there is none.
    if (ScratchFile(globals) == 0)
        return kTxeNoScratchFile;
    txeErrorCode result = 0;
    txeTry(
        globals,
        [&] {
            switch (operation) {
            case kTxePurgeOut:
                PurgeOut(globals, array);
                break;
            case kTxePurgeReload:
                result = Reload(globals, array);
                break;
            case kTxePurgeRelease:
                Release(globals, array);
                break;
            default:
                break;
            }
        },
        [&](txeErrorCode code) { result = code; });
    return result;
}

void txeMergeFreeRanges(txeMemory freeMap)
{
    // Equal neighbours are either an empty pair or an end that meets the next start, and removing
    // both values settles the two alike: 5, 5, 20, 40 becomes 20, 40, and 0, 10, 10, 30 becomes 0,
    // 30.
    for (;;) {
        std::int32_t equalAt = -1;
        {
            txeMemoryUse<std::int32_t> boundaries(freeMap);
            const std::int32_t count = txeGetRecordCount(freeMap) / kBoundaryBytes;
            for (std::int32_t index = 0; index + 1 < count && equalAt < 0; ++index) {
                if (boundaries[index] == boundaries[index + 1])
                    equalAt = index;
            }
        }
        if (equalAt < 0)
            return;
        txeDeleteRecords(freeMap, equalAt * kBoundaryBytes, 2 * kBoundaryBytes);
    }
}
