/*
 * Keeps growable arrays of fixed-size records behind handles and counts their bytes against a
 * maximum. A handle packs the place of its globals in a registry, a slot in their array list and a
 * generation. Requests for storage go through one retry loop, which on refusal gives up a reserve
 * and purges arrays not in use, lowest priority first, through a replaceable procedure. The same
 * purge runs when the total passes the maximum. Purged arrays keep their handle and header and are
 * reloaded on demand, so a pointer to records is good only while its array is in use and not
 * resized.
 */
#include "text-engine/txeMemory.h"

#include "text-engine/txeFailure.h"
#include "text-engine/txeScratchFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

using txeMemoryHandle::BeginUse;
using txeMemoryHandle::Block;
using txeMemoryHandle::EndOneUse;
using txeMemoryHandle::IsPurged;
using txeMemoryHandle::kGenerationBits;
using txeMemoryHandle::kGenerationMask;
using txeMemoryHandle::kSlotBits;
using txeMemoryHandle::kSlotMask;
using txeMemoryHandle::registry;

constexpr std::int32_t kHeaderBytes = static_cast<std::int32_t>(sizeof(txeMemoryHeader));
// What a slot adds to the byte total, whatever a pointer takes on the platform.
constexpr std::int32_t kSlotBytes = 4;
constexpr std::int32_t kSlotsPerGrowth = 256;
constexpr std::uint16_t kSignature = 0x7777;
constexpr std::uint16_t kSetting = 0x8F;
constexpr std::uint16_t kNewArrayFlags = 0x80;

// Registry index and slot are both stored one higher, so no handle is 0. The array list never
// grows past kSlotMask slots, which keeps slot + 1 within its bits.
txeMemory MakeHandle(const txeMemoryGlobals* globals, std::int32_t slot, std::uint8_t generation)
{
    return (static_cast<std::uint32_t>(globals->registryIndex + 1) << (kSlotBits + kGenerationBits))
        | (static_cast<std::uint32_t>(generation) << kSlotBits) | static_cast<std::uint32_t>(slot + 1);
}

// Measures the storage held now, not the record count. Changes to the byte total are taken as
// differences of this figure before and after a resize, so both must be read around the same
// change.
std::int32_t BlockBytes(const txeMemoryBlock& block)
{
    return kHeaderBytes + static_cast<std::int32_t>(block.records.size());
}

// Worked out in 64 bits, so that a large count times the record size cannot wrap before
// ResizeRecords checks it.
std::int64_t RecordBytes(std::int64_t recordSize, std::int64_t count)
{
    return recordSize * count;
}

// The platform's resize: -108 when the memory is refused.
txeErrorCode ResizeRecords(txeMemoryBlock& block, std::int64_t bytes, bool clear)
{
    // The header is left room for, so that BlockBytes still fits in 32 bits.
    if (bytes < 0 || bytes > std::numeric_limits<std::int32_t>::max() - kHeaderBytes)
        return kTxeOutOfMemory;
    try {
        // Clearing overwrites the whole storage, so it suits new arrays only; the plain resize
        // keeps the records already there.
        if (clear)
            block.records.assign(static_cast<std::size_t>(bytes), 0);
        else
            block.records.resize(static_cast<std::size_t>(bytes));
    } catch (const std::bad_alloc&) {
        return kTxeOutOfMemory;
    } catch (const std::length_error&) {
        return kTxeOutOfMemory;
    }
    return 0;
}

// The reserve is a flag and a share of the byte total; no storage is freed here. What it gives is
// leave for a round of purging: MakeRoom throws once it is gone.
void ReleaseReserve(txeMemoryGlobals* globals)
{
    globals->hasReserve = false;
    globals->byteTotal -= kTxeReserveBytes;
}

void RemakeReserve(txeMemoryGlobals* globals)
{
    if (globals->hasReserve)
        return;
    globals->hasReserve = true;
    globals->byteTotal += kTxeReserveBytes;
}

// The maximum is a soft limit: the purge's result is dropped, and the caller's array stays valid
// even when too little could be freed. Asking for the margin as well keeps the next small
// allocation from purging again. The spare is the array the caller is still working on.
void PurgeAboveMaximum(txeMemoryGlobals* globals, txeMemory spare)
{
    if (globals->byteTotal > globals->maximum)
        (void)txePurgeMemory(globals, globals->byteTotal - globals->maximum + kTxePurgeMargin, spare);
}

// The platform refused memory: give up the reserve and purge others, then let the caller try again.
void MakeRoom(txeMemoryGlobals* globals, txeErrorCode refusal, std::int32_t bytesNeeded, txeMemory spare)
{
    // Purging can only cure a lack of memory; another error goes straight to the caller.
    if (refusal != kTxeOutOfMemory)
        txeThrow(globals, refusal, 0);
    // The reserve was already spent on an earlier refusal and has not been remade since, so a
    // further purge is not tried.
    if (!globals->hasReserve)
        txeThrow(globals, kTxeOutOfMemory, 0);
    ReleaseReserve(globals);
    const txeErrorCode purged = txePurgeMemory(globals, bytesNeeded + kTxePurgeMargin, spare);
    if (purged != 0)
        txeThrow(globals, purged, 0);
    globals->lastError = 0;
}

// Retries the attempt until it succeeds, making room between tries; then remakes the reserve.
void ObtainMemory(txeMemoryGlobals* globals, std::int64_t bytesNeeded, txeMemory spare,
                  const std::function<txeErrorCode()>& attempt)
{
    // Capped so that MakeRoom can add the margin without overflowing 32 bits.
    const auto needed = static_cast<std::int32_t>(
        std::min<std::int64_t>(bytesNeeded, std::numeric_limits<std::int32_t>::max() - kTxePurgeMargin));
    // The attempt may run several times, so it must leave things as they were when it fails. A
    // first refusal spends the reserve and purges; a second normally finds the reserve gone and
    // throws out of the loop.
    for (txeErrorCode result = attempt(); result != 0; result = attempt())
        MakeRoom(globals, result, needed, spare);
    RemakeReserve(globals);
}

// Called when no slot is free. The new list is made before the old one is deleted, so a refused
// allocation leaves the old list in place for the retry.
void GrowArrayList(txeMemoryGlobals* globals)
{
    ObtainMemory(globals, kSlotsPerGrowth * kSlotBytes, kTxeNoMemory, [globals]() -> txeErrorCode {
        // Slot numbers must fit in the handle's bits. This limit does not move with purging, so
        // the retry meets it again and the caller gets the error.
        if (globals->arraySlots + kSlotsPerGrowth > static_cast<std::int32_t>(kSlotMask))
            return kTxeOutOfMemory;
        try {
            // The parentheses set the new slots to null, which is what marks a slot as free.
            auto* grown = new txeMemoryBlock*[globals->arraySlots + kSlotsPerGrowth]();
            std::copy_n(globals->arrayList, globals->arraySlots, grown);
            delete[] globals->arrayList;
            globals->arrayList = grown;
        } catch (const std::bad_alloc&) {
            return kTxeOutOfMemory;
        }
        return 0;
    });
    // The old slots were all taken, so the first new one is the lowest free. From an empty list
    // this gives slot 0, with 256 slots and 1024 more bytes in the total.
    globals->freeSlot = globals->arraySlots;
    globals->arraySlots += kSlotsPerGrowth;
    globals->byteTotal += kSlotsPerGrowth * kSlotBytes;
}

// Shared by all globals. A slot taken again gives another handle than before, unless the counter
// has come round to the same value in between.
std::uint8_t gNextGeneration = 0;

// Keeps freeSlot at the lowest free slot, or -1 when there is none. That is why the search for the
// next one starts just above the slot taken: with slots 0 to 4 in use and 2 disposed, the new
// block takes 2 and the search finds 5. Growing may throw, but before the block is entered
// anywhere.
txeMemory RegisterBlock(txeMemoryGlobals* globals, txeMemoryBlock* block)
{
    if (globals->freeSlot == -1)
        GrowArrayList(globals);
    const std::int32_t slot = globals->freeSlot;
    globals->arrayList[slot] = block;
    block->header.slot = slot;
    block->generation = static_cast<std::uint8_t>(++gNextGeneration & kGenerationMask);
    globals->freeSlot = -1;
    for (std::int32_t next = slot + 1; next < globals->arraySlots; ++next) {
        if (!globals->arrayList[next]) {
            globals->freeSlot = next;
            break;
        }
    }
    return MakeHandle(globals, slot, block->generation);
}

// Empty arrays have no storage; the C library must not be handed their null address.
void CopyRecords(void* destination, const void* source, std::int64_t bytes)
{
    if (bytes > 0)
        std::memmove(destination, source, static_cast<std::size_t>(bytes));
}

std::uint8_t* Records(txeMemoryBlock& block)
{
    return block.records.data();
}

// Arrays of up to 255 bytes are not worth purging: 15 records of 16 bytes stay, 16 may go. An
// array in use must stay because pointers into it are out, and one being reloaded must not be sent
// away again halfway.
bool IsPurgeCandidate(const txeMemoryBlock& block, std::int32_t level)
{
    return static_cast<std::int64_t>(block.header.recordSize) * block.header.allocatedCount > 255
        && (block.header.flags & (kTxeReloadNesting | kTxePurged)) == 0 && block.header.useCount == 0
        && (block.header.flags & kTxePriorityMask) <= level;
}

// Runs the purge procedure on the first candidate of the level; false when none is left.
bool PurgeOneAt(txeMemoryGlobals* globals, std::int32_t level, txeMemory spare, std::int32_t& freed,
                txeErrorCode& result)
{
    for (std::int32_t slot = 0; slot < globals->arraySlots; ++slot) {
        txeMemoryBlock* block = globals->arrayList[slot];
        if (!block || !IsPurgeCandidate(*block, level))
            continue;
        const txeMemory array = MakeHandle(globals, slot, block->generation);
        if (array == spare)
            continue;
        // What was freed is read from the byte total, so the purge procedure must resize through
        // txeResizeBlock or keep the total itself. It must not dispose the array either, as the
        // block is looked at again afterwards.
        const std::int32_t before = globals->byteTotal;
        result = globals->purgeProc(array, globals, kTxePurgeOut);
        if (result != 0)
            return false;
        freed += before - globals->byteTotal;
        // A procedure that left the array in memory would be offered it again for ever.
        if (!IsPurged(*block))
            continue;
        return true;
    }
    return false;
}

} // namespace

void txeMemoryHandle::Refuse()
{
    throw OBAssert(__LINE__, "text-engine/txeMemory");
}

// Takes a free place in the registry, which handles need to find their globals, and makes the
// first slots. The failure procedure is set before the first step that can throw.
void txeInitMemoryGlobals(txeMemoryGlobals* globals, std::int32_t maximum)
{
    *globals = txeMemoryGlobals{};
    globals->signature = kSignature;
    globals->setting = kSetting;
    // A maximum of 0 means no limit.
    globals->maximum = maximum == 0 ? std::numeric_limits<std::int32_t>::max() : maximum;
    globals->margin = kTxePurgeMargin;
    globals->failureProc = txeReportFailure;
    globals->lastTag = 1;
    globals->currentTag = 1;
    globals->freeSlot = -1;
    const auto entry = std::find(registry.begin(), registry.end(), nullptr);
    if (entry == registry.end())
        txeThrow(globals, kTxeOutOfMemory, 0);
    *entry = globals;
    globals->registryIndex = static_cast<std::uint16_t>(entry - registry.begin());
    globals->hasReserve = true;
    // The reserve is counted from the start, so that giving it up later takes off what was added.
    globals->byteTotal = kTxeReserveBytes;
    // When the first slots cannot be had, the registry place is given back, or it would go on
    // pointing at globals that were never finished.
    try {
        GrowArrayList(globals);
    } catch (...) {
        *entry = nullptr;
        throw;
    }
}

// Deletes the blocks directly, whatever their use counts and without telling the purge procedure
// about purged ones. No handle of these globals may be used afterwards.
void txeDisposeMemoryGlobals(txeMemoryGlobals* globals)
{
    for (std::int32_t slot = 0; slot < globals->arraySlots; ++slot)
        delete globals->arrayList[slot];
    delete[] globals->arrayList;
    globals->arrayList = nullptr;
    globals->arraySlots = 0;
    globals->scratchFreeMap = kTxeNoMemory;
    globals->hasReserve = false;
    registry[globals->registryIndex] = nullptr;
}

// No procedure given means the scratch file one. The reference is stored before the install call,
// which passes no array, so the procedure can already read it; its answer is the result.
txeErrorCode txeSetPurgeProc(txeMemoryGlobals* globals, txePurgeProc proc, std::uint32_t reference)
{
    globals->purgeProc = proc ? proc : txeScratchPurgeProc;
    globals->purgeReference = reference;
    return globals->purgeProc(kTxeNoMemory, globals, kTxePurgeInstall);
}

// Arrays allocated from now on carry the new tag, so that they can be disposed or released
// together. Counting starts from 1, so the first tag made here is 2.
txeMemoryTag txeNewMemoryTag(txeMemoryGlobals* globals)
{
    globals->currentTag = ++globals->lastTag;
    return globals->currentTag;
}

// Storage comes first, then the byte total, the header and the slot. With a count of 10 and an
// extra of 5, 15 records are allocated and 10 counted, so five more can be added without a resize.
txeMemory txeAllocMemory(txeMemoryGlobals* globals, std::uint16_t recordSize, std::int32_t count,
                         std::int16_t extra, txeClearRecords clear)
{
    OB_ASSERT(count >= 0 && extra >= 0, "text-engine/txeMemory");
    auto* block = new txeMemoryBlock{};
    const std::int64_t recordBytes = RecordBytes(recordSize, std::int64_t{count} + extra);
    txeMemory array = kTxeNoMemory;
    txeTryOrRelease(
        globals,
        [&] {
            ObtainMemory(globals, recordBytes + kHeaderBytes, kTxeNoMemory,
                         [&] { return ResizeRecords(*block, recordBytes, clear == txeClearRecords::Yes); });
            globals->byteTotal += BlockBytes(*block);
            block->header = txeMemoryHeader{recordSize, extra, count, count + extra, 0, 0, kNewArrayFlags,
                                            globals->currentTag, 0, globals};
            array = RegisterBlock(globals, block);
        },
        [&] {
            // No handle means the block never reached the slot list and is still ours to delete.
            // The owner is set just after the bytes are counted, so it tells whether they must be
            // taken off again.
            if (array == kTxeNoMemory) {
                globals->byteTotal -= block->header.owner ? BlockBytes(*block) : 0;
                delete block;
            }
        });
    // The new array is not in use yet and could be purged at once, so it is spared.
    PurgeAboveMaximum(globals, array);
    return array;
}

txeMemory txeAllocMemoryWithTag(txeMemoryGlobals* globals, std::uint16_t recordSize, std::int32_t count,
                                std::int16_t extra, txeClearRecords clear, txeMemoryTag tag)
{
    const txeMemory array = txeAllocMemory(globals, recordSize, count, extra, clear);
    // Only this array gets the tag; the globals' current tag stays as it was.
    Block(array).header.tag = tag;
    return array;
}

// The allocation may purge other arrays, so a buffer that lies inside one needs that array in use.
txeMemory txeNewMemoryFromBuffer(txeMemoryGlobals* globals, const void* buffer, std::uint16_t recordSize,
                                 std::int32_t count)
{
    const txeMemory array = txeAllocMemory(globals, recordSize, count, 0, txeClearRecords::No);
    CopyRecords(Records(Block(array)), buffer, RecordBytes(recordSize, count));
    return array;
}

// The copy has the source's record size, count and extra, but the current tag and the flags of a
// new array rather than the source's. Spare records are not copied.
txeMemory txeDuplicateMemory(txeMemory array)
{
    txeReloadMemory(array);
    const txeMemoryHeader header = Block(array).header;
    const txeMemory copy = txeAllocMemory(header.owner, header.recordSize, header.recordCount, header.extraCount,
                                          txeClearRecords::No);
    CopyRecords(Records(Block(copy)), Records(Block(array)), RecordBytes(header.recordSize, header.recordCount));
    return copy;
}

// The destination takes the source's record size and count but keeps its handle, its tag and its
// own extra; its old records are lost.
void txeCopyMemory(txeMemory source, txeMemory destination)
{
    txeReloadMemory(source);
    const txeMemoryHeader header = Block(source).header;
    txeResetMemory(destination, header.recordSize, Block(destination).header.extraCount);
    txeSetMemorySize(destination, header.recordCount);
    CopyRecords(Records(Block(destination)), Records(Block(source)),
                RecordBytes(header.recordSize, header.recordCount));
}

std::uint16_t txeGetRecordSize(txeMemory array)
{
    return Block(array).header.recordSize;
}

std::int32_t txeGetMemorySize(txeMemory array)
{
    // Counts the records only, without header or spare ones, and answers the same for a purged
    // array.
    const txeMemoryHeader& header = Block(array).header;
    return static_cast<std::int32_t>(RecordBytes(header.recordSize, header.recordCount));
}

std::uint16_t txeGetUseCount(txeMemory array)
{
    return Block(array).header.useCount;
}

std::uint16_t txeGetMemoryFlags(txeMemory array)
{
    return Block(array).header.flags;
}

txeMemoryTag txeGetMemoryTag(txeMemory array)
{
    return Block(array).header.tag;
}

txeMemoryGlobals* txeGetMemoryOwner(txeMemory array)
{
    return Block(array).header.owner;
}

txeMemoryHeader txeGetMemoryHeader(txeMemory array)
{
    return Block(array).header;
}

// A purged array's remaining storage begins with an offset pair, which is copied out bytewise; an
// array in memory answers a default pair.
txeOffsetPair txeGetPurgedRange(txeMemory array)
{
    txeMemoryBlock& block = Block(array);
    txeOffsetPair range;
    if (IsPurged(block) && block.records.size() >= sizeof range)
        std::memcpy(&range, Records(block), sizeof range);
    return range;
}

// The priority is put into the flags unmasked, so it may hold only bits of kTxePriorityMask. Lower
// values are purged sooner, as the purge levels climb from 0.
void txeSetPurgePriority(txeMemory array, std::uint8_t priority, txeDiscardable discardable)
{
    std::uint16_t& flags = Block(array).header.flags;
    flags = static_cast<std::uint16_t>((flags & ~(kTxePriorityMask | kTxeDiscardable)) | priority
                                       | (discardable == txeDiscardable::Yes ? kTxeDiscardable : 0));
}

// Shrinking only lowers the count and keeps the storage, which txeCompactMemory can give back.
// Growing may move the records, so pointers into them must be fetched again. The count is set
// last, so it stays as it was when memory is refused.
void txeSetMemorySize(txeMemory array, std::int32_t count)
{
    txeMemoryBlock& block = Block(array);
    txeMemoryGlobals* globals = block.header.owner;
    OB_ASSERT(count >= 0, "text-engine/txeMemory");
    globals->lastError = 0;
    if (count == block.header.recordCount)
        return;
    // There are no records in memory to resize; the new counts tell the reload how much to bring
    // back.
    if (IsPurged(block)) {
        block.header.recordCount = count;
        block.header.allocatedCount = count;
        return;
    }
    if (count > block.header.allocatedCount) {
        // Growth takes the extra on top of the count, to save resizes later: with an extra of 8
        // and 10 allocated, asking for 11 records allocates 19.
        const std::int64_t allocated = std::int64_t{count} + block.header.extraCount;
        if (allocated > std::numeric_limits<std::int32_t>::max())
            txeThrow(globals, kTxeOutOfMemory, 0);
        const std::int32_t before = BlockBytes(block);
        const std::int64_t growth = RecordBytes(block.header.recordSize, allocated - block.header.allocatedCount);
        // The array is named as the spare, because without a use it could be purged in the middle
        // of its own resize.
        ObtainMemory(globals, growth, array,
                     [&] { return ResizeRecords(block, RecordBytes(block.header.recordSize, allocated), false); });
        block.header.allocatedCount = static_cast<std::int32_t>(allocated);
        globals->byteTotal += BlockBytes(block) - before;
        PurgeAboveMaximum(globals, array);
    }
    block.header.recordCount = count;
}

// Empties the array and gives it a new record size, with room for the extra records only. A purged
// array is not reloaded for this: the procedure just lets go of what it kept.
void txeResetMemory(txeMemory array, std::uint16_t recordSize, std::int16_t extra)
{
    txeMemoryBlock& block = Block(array);
    txeMemoryGlobals* globals = block.header.owner;
    if (IsPurged(block)) {
        if (globals->purgeProc)
            (void)globals->purgeProc(array, globals, kTxePurgeRelease);
        block.header.flags &= static_cast<std::uint16_t>(~kTxePurged);
    }
    const std::int32_t before = BlockBytes(block);
    block.header.recordSize = recordSize;
    block.header.extraCount = extra;
    block.header.recordCount = 0;
    ObtainMemory(globals, RecordBytes(recordSize, extra), array,
                 [&] { return ResizeRecords(block, RecordBytes(recordSize, extra), false); });
    block.header.allocatedCount = extra;
    globals->byteTotal += BlockBytes(block) - before;
}

// One use is ended and a new one begun, so a caller that comes holding a use leaves holding one,
// under the pointer returned. Earlier pointers may be stale, as the growth can move the storage.
// If the growth throws, the old use is already over.
void* txeAppendRecords(txeMemory array, std::int32_t count, txeClearRecords clear)
{
    txeMemoryBlock& block = Block(array);
    EndOneUse(block);
    const std::int32_t first = block.header.recordCount;
    txeSetMemorySize(array, first + count);
    auto* records = static_cast<std::uint8_t*>(txeRecordPointer(array, first, txeBeginUse::Yes));
    // Spare room may still hold records deleted or cut off earlier, so clearing cannot rely on the
    // storage being new.
    if (clear == txeClearRecords::Yes && count > 0)
        std::memset(records, 0, RecordBytes(block.header.recordSize, count));
    return records;
}

// Opens a gap and returns its start, under the same exchange of uses as an append. The gap keeps
// old bytes, so the caller must fill it.
void* txeInsertRecords(txeMemory array, std::int32_t index, std::int32_t count)
{
    txeMemoryBlock& block = Block(array);
    OB_ASSERT(index >= 0 && index <= block.header.recordCount, "text-engine/txeMemory");
    if (index == block.header.recordCount)
        return txeAppendRecords(array, count, txeClearRecords::No);
    EndOneUse(block);
    // Taken before the resize changes the count. Inserting 2 at index 1 of 5 records moves 4 of
    // them, from 1..4 to 3..6.
    const std::int32_t moved = block.header.recordCount - index;
    txeSetMemorySize(array, block.header.recordCount + count);
    auto* at = static_cast<std::uint8_t*>(txeRecordPointer(array, index, txeBeginUse::Yes));
    CopyRecords(at + RecordBytes(block.header.recordSize, count), at, RecordBytes(block.header.recordSize, moved));
    return at;
}

void txeDeleteRecords(txeMemory array, std::int32_t index, std::int32_t count)
{
    if (count == 0)
        return;
    txeReloadMemory(array);
    txeMemoryBlock& block = Block(array);
    OB_ASSERT(index >= 0 && count > 0 && index + count <= block.header.recordCount, "text-engine/txeMemory");
    const std::size_t size = block.header.recordSize;
    std::uint8_t* at = Records(block) + index * size;
    // Deleting 3 records at index 2 of 10 moves the 5 from index 5 down to 2. The storage is kept,
    // so the byte total does not change.
    CopyRecords(at, at + count * size, static_cast<std::int64_t>(block.header.recordCount - index - count) * size);
    block.header.recordCount -= count;
}

// Gives back the spare room. The extra stays in the header, so the next growth allocates it again.
// Storage may move, so pointers into the records must not be kept across this.
void txeCompactMemory(txeMemory array)
{
    txeMemoryBlock& block = Block(array);
    if (IsPurged(block) || block.header.allocatedCount <= block.header.recordCount)
        return;
    const std::int32_t before = BlockBytes(block);
    const txeErrorCode result =
        ResizeRecords(block, RecordBytes(block.header.recordSize, block.header.recordCount), false);
    if (result != 0)
        txeThrow(block.header.owner, result, 0);
    block.records.shrink_to_fit();
    block.header.allocatedCount = block.header.recordCount;
    block.header.owner->byteTotal -= before - BlockBytes(block);
}

void txeDisposeMemory(txeMemory array)
{
    txeMemoryBlock& block = Block(array);
    txeMemoryGlobals* globals = block.header.owner;
    // What the purge procedure holds for the array is let go first, while the block and its handle
    // still exist.
    if (IsPurged(block) && globals->purgeProc)
        (void)globals->purgeProc(array, globals, kTxePurgeRelease);
    const std::int32_t slot = block.header.slot;
    globals->byteTotal -= BlockBytes(block);
    globals->arrayList[slot] = nullptr;
    // Keeps freeSlot the lowest free one, which RegisterBlock's upward search relies on.
    if (globals->freeSlot == -1 || slot < globals->freeSlot)
        globals->freeSlot = slot;
    // The scratch file's free map is itself one of these arrays; its handle is forgotten with it.
    if (globals->scratchFreeMap == array)
        globals->scratchFreeMap = kTxeNoMemory;
    delete &block;
}

void txeDisposeMemoryIfAny(txeMemory array)
{
    if (array != kTxeNoMemory)
        txeDisposeMemory(array);
}

void txeDisposeUsedMemory(txeMemory array)
{
    txeUnuseMemory(array);
    txeDisposeMemory(array);
}

// Makes the array open to purging whatever uses were begun, so pointers taken under them must not
// be used again.
void txeReleaseAllUses(txeMemory array)
{
    Block(array).header.useCount = 0;
}

void txeForceDisposeMemory(txeMemory array)
{
    txeReleaseAllUses(array);
    txeDisposeMemory(array);
}

void txeForceDisposeIfAny(txeMemory array)
{
    if (array != kTxeNoMemory)
        txeForceDisposeMemory(array);
}

namespace {

// Tag 0 stands for all arrays. The action may dispose the array it gets, since the block is not
// touched after the call and disposing leaves the slot list in place.
template <class Action>
void ForEachTagged(txeMemoryGlobals* globals, txeMemoryTag tag, Action action)
{
    for (std::int32_t slot = 0; slot < globals->arraySlots; ++slot) {
        txeMemoryBlock* block = globals->arrayList[slot];
        if (block && (tag == 0 || block->header.tag == tag))
            action(MakeHandle(globals, slot, block->generation));
    }
}

} // namespace

void txeDisposeMemoryByTag(txeMemoryGlobals* globals, txeMemoryTag tag, txeDisposal forced)
{
    ForEachTagged(globals, tag, forced == txeDisposal::Forced ? txeForceDisposeMemory : txeDisposeMemory);
}

void txeForceDisposeByTag(txeMemoryGlobals* globals, txeMemoryTag tag)
{
    txeDisposeMemoryByTag(globals, tag, txeDisposal::Forced);
}

// Unless all uses are to go, one use of each array is ended.
void txeUnuseByTag(txeMemoryGlobals* globals, txeMemoryTag tag, txeUses all)
{
    ForEachTagged(globals, tag, all == txeUses::All ? txeReleaseAllUses : txeUnuseMemory);
}

void txeReleaseByTag(txeMemoryGlobals* globals, txeMemoryTag tag)
{
    txeUnuseByTag(globals, tag, txeUses::All);
}

// Does nothing for an array in memory. The purge procedure must bring the records back and clear
// the purged flag, through txeSetPurgedState, as that is not done here.
void txeReloadMemory(txeMemory array)
{
    txeMemoryBlock& block = Block(array);
    if (!IsPurged(block))
        return;
    txeMemoryGlobals* globals = block.header.owner;
    // The count of reloads in the flags keeps the array from being a purge candidate until the
    // matching subtraction, made on both the failing and the successful way out.
    block.header.flags += kTxeReloadStep;
    txeTryOrRelease(
        globals,
        [&] {
            const std::int64_t bytes = RecordBytes(block.header.recordSize, block.header.recordCount);
            ObtainMemory(globals, bytes, array, [&] {
                // Without a procedure nothing can bring the records back.
                return globals->purgeProc ? globals->purgeProc(array, globals, kTxePurgeReload) : kTxeNoScratchFile;
            });
        },
        [&] { block.header.flags -= kTxeReloadStep; });
    PurgeAboveMaximum(globals, array);
    block.header.flags -= kTxeReloadStep;
}

// The free memory callback is asked first, and arrays are purged only for what it leaves short.
// Answers 0 once enough is freed, or else an error for the caller to throw or drop.
txeErrorCode txePurgeMemory(txeMemoryGlobals* globals, std::int32_t bytesNeeded, txeMemory spare)
{
    std::int32_t freed = 0;
    if (globals->freeMemoryProc) {
        const std::int32_t before = globals->byteTotal;
        const std::int32_t reported = globals->freeMemoryProc(globals, spare, bytesNeeded);
        // A callback that disposed arrays has already lowered the total; count no byte twice.
        const std::int32_t dropped = before - globals->byteTotal;
        // If the callback reports 5000 and the total has already dropped by 3000, only 2000 more
        // come off. If it reports 1000 after the same drop, nothing does and 3000 count as freed.
        if (reported > dropped)
            globals->byteTotal -= reported - dropped;
        freed = std::max(reported, dropped);
        if (freed >= bytesNeeded)
            return 0;
    }
    if (!globals->purgeProc)
        return freed == 0 ? 0 : kTxePurgeTooLittle;
    // Each level also takes in the priorities below it, so the arrays easiest to spare go first
    // and the search stops as soon as enough is freed.
    for (std::int32_t level = 0; level <= 224; level += 32) {
        txeErrorCode result = 0;
        while (PurgeOneAt(globals, level, spare, freed, result)) {
            if (freed >= bytesNeeded)
                return 0;
        }
        if (result != 0)
            return result;
        // The last scan may have lowered the total through an array that did not end up purged, so
        // the sum is looked at once more before the next level.
        if (freed >= bytesNeeded)
            return 0;
    }
    return kTxePurgeTooLittle;
}

// Resizes and counts the bytes but makes no room: a refusal is returned, so a purge procedure can
// pass it on to the retry loop that called it. The header's counts are left to txeSetPurgedState.
txeErrorCode txeResizeBlock(txeMemory array, std::int32_t recordBytes)
{
    txeMemoryBlock& block = Block(array);
    const std::int32_t before = BlockBytes(block);
    const txeErrorCode result = ResizeRecords(block, recordBytes, false);
    if (result == 0)
        block.header.owner->byteTotal += BlockBytes(block) - before;
    return result;
}

// Only records the state and the allocated count; the storage must be resized separately to match.
void txeSetPurgedState(txeMemory array, txePurgedState purged, std::int32_t allocatedCount)
{
    txeMemoryHeader& header = Block(array).header;
    header.allocatedCount = allocatedCount;
    if (purged == txePurgedState::Purged)
        header.flags |= kTxePurged;
    else
        header.flags &= static_cast<std::uint16_t>(~kTxePurged);
}
