// Memory arrays: relocatable blocks of equal-sized records with use counts, owner tags and purging.
//
// Record addresses are valid only while a use is open (txeUseMemory ... txeUnuseMemory); while any use is open the
// block never moves and is never purged. Operations that cannot get memory raise through the failure scheme.
#pragma once

#include "text-engine/txeMemoryBlock.h"
#include "text-engine/txeRecords.h"

#include <cstring>

inline constexpr std::int32_t kTxeReserveBytes = 16384;
inline constexpr std::int32_t kTxePurgeMargin = 65536;
inline constexpr std::uint16_t kTxeNeverPurged = 0xFF;

// Purge procedure operations.
inline constexpr std::int16_t kTxePurgeInstall = 0;
inline constexpr std::int16_t kTxePurgeOut = 1;
inline constexpr std::int16_t kTxePurgeReload = 2;
inline constexpr std::int16_t kTxePurgeRelease = 3;

void txeInitMemoryGlobals(txeMemoryGlobals* globals, std::int32_t maximum);
void txeDisposeMemoryGlobals(txeMemoryGlobals* globals);

// Stores the procedure (null: the scratch-file procedure) and its reference, then lets it install itself.
txeErrorCode txeSetPurgeProc(txeMemoryGlobals* globals, txePurgeProc proc, std::uint32_t reference);

// A new tag that also becomes the current one: arrays allocated from now on bear it.
txeMemoryTag txeNewMemoryTag(txeMemoryGlobals* globals);

// Whether new records are zeroed.
enum class txeClearRecords { No, Yes };
// Whether a call that hands out a record's address also begins a use of the array, for the caller to end.
enum class txeBeginUse { No, Yes };
// Whether an idle array may be purged to the scratch file.
enum class txeDiscardable { No, Yes };

txeMemory txeAllocMemory(txeMemoryGlobals* globals, std::uint16_t recordSize, std::int32_t count,
                         std::int16_t extra, txeClearRecords clear);
txeMemory txeAllocMemoryWithTag(txeMemoryGlobals* globals, std::uint16_t recordSize, std::int32_t count,
                                std::int16_t extra, txeClearRecords clear, txeMemoryTag tag);
txeMemory txeNewMemoryFromBuffer(txeMemoryGlobals* globals, const void* buffer, std::uint16_t recordSize,
                                 std::int32_t count);
txeMemory txeDuplicateMemory(txeMemory array);
void txeCopyMemory(txeMemory source, txeMemory destination);

inline void* txeUseMemory(txeMemory array);
inline void txeUnuseMemory(txeMemory array);
inline void* txeRecordPointer(txeMemory array, std::int32_t index, txeBeginUse use);
inline void txeGetRecord(txeMemory array, std::int32_t index, void* destination);
// As txeGetRecord when the array holds the record; false, with nothing copied, when it does not.
inline bool txeGetRecordIfAny(txeMemory array, std::int32_t index, void* destination);

inline std::int32_t txeGetRecordCount(txeMemory array);
std::uint16_t txeGetRecordSize(txeMemory array);
std::int32_t txeGetMemorySize(txeMemory array);
std::uint16_t txeGetUseCount(txeMemory array);
std::uint16_t txeGetMemoryFlags(txeMemory array);
txeMemoryTag txeGetMemoryTag(txeMemory array);
txeMemoryGlobals* txeGetMemoryOwner(txeMemory array);
// The header as it stands (for the purge procedure and for tests of the engine's accounting).
txeMemoryHeader txeGetMemoryHeader(txeMemory array);
// The two words behind the header of a purged array: where its records stand in the scratch file.
txeOffsetPair txeGetPurgedRange(txeMemory array);

void txeSetPurgePriority(txeMemory array, std::uint8_t priority, txeDiscardable discardable);

// Growing the count grows the block by the extra count at a time; shrinking never shrinks the block.
void txeSetMemorySize(txeMemory array, std::int32_t count);
void txeResetMemory(txeMemory array, std::uint16_t recordSize, std::int16_t extra);

// Both return the address of the first new record with a use open that the caller ends; a caller that held one use
// before still holds exactly one.
void* txeAppendRecords(txeMemory array, std::int32_t count, txeClearRecords clear);
void* txeInsertRecords(txeMemory array, std::int32_t index, std::int32_t count);
void txeDeleteRecords(txeMemory array, std::int32_t index, std::int32_t count);
void txeCompactMemory(txeMemory array);

void txeDisposeMemory(txeMemory array);
void txeDisposeMemoryIfAny(txeMemory array);
void txeDisposeUsedMemory(txeMemory array);
void txeReleaseAllUses(txeMemory array);
void txeForceDisposeMemory(txeMemory array);
void txeForceDisposeIfAny(txeMemory array);
// Whether arrays still in use are disposed too.
enum class txeDisposal { OnlyUnused, Forced };
// Tag 0 names every array.
void txeDisposeMemoryByTag(txeMemoryGlobals* globals, txeMemoryTag tag, txeDisposal forced);
void txeForceDisposeByTag(txeMemoryGlobals* globals, txeMemoryTag tag);
// Whether every use of an array ends, or one.
enum class txeUses { One, All };
void txeUnuseByTag(txeMemoryGlobals* globals, txeMemoryTag tag, txeUses all);
void txeReleaseByTag(txeMemoryGlobals* globals, txeMemoryTag tag);

// Brings a purged array back into memory; nothing for an array in memory.
void txeReloadMemory(txeMemory array);
// Frees at least the bytes needed by purging idle arrays, sparing one; 0 when it did.
txeErrorCode txePurgeMemory(txeMemoryGlobals* globals, std::int32_t bytesNeeded, txeMemory spare);
enum class txePurgedState { InMemory, Purged };
// Marks the array purged or in memory with its allocated count (the purge procedure's tool).
void txeSetPurgedState(txeMemory array, txePurgedState purged, std::int32_t allocatedCount);
// Resizes the block to the header plus the byte count (the purge procedure's tool); the platform's result code.
txeErrorCode txeResizeBlock(txeMemory array, std::int32_t recordBytes);

// Inline, as layout reads counts and records of arrays many times a line.
namespace txeMemoryHandle {

// Brings the array's block, purged, back into memory.
inline void Load(txeMemory array, const txeMemoryBlock& block)
{
    if (IsPurged(block))
        txeReloadMemory(array);
}

// The array's block with its records in memory: the handle is looked up once for the whole access.
inline txeMemoryBlock& LoadedBlock(txeMemory array)
{
    txeMemoryBlock& block = Block(array);
    Load(array, block);
    return block;
}

inline txeMemoryBlock& BeginUse(txeMemory array)
{
    txeMemoryBlock& block = LoadedBlock(array);
    ++block.header.useCount;
    ++block.header.accessCount;
    return block;
}

inline void EndOneUse(txeMemoryBlock& block)
{
    if (block.header.useCount > 0)
        --block.header.useCount;
}

// Where the record at the index stands in the block's records.
inline std::uint8_t* RecordAddress(txeMemoryBlock& block, std::int32_t index)
{
    return block.records.data() + static_cast<std::size_t>(index) * block.header.recordSize;
}

// Copies the record at the index, which the block holds, bringing a purged block back first.
inline void CopyRecord(txeMemory array, txeMemoryBlock& block, std::int32_t index, void* destination)
{
    Load(array, block);
    std::memcpy(destination, RecordAddress(block, index), block.header.recordSize);
}

} // namespace txeMemoryHandle

inline void* txeUseMemory(txeMemory array)
{
    return txeMemoryHandle::BeginUse(array).records.data();
}

inline void txeUnuseMemory(txeMemory array)
{
    txeMemoryHandle::EndOneUse(txeMemoryHandle::Block(array));
}

inline void* txeRecordPointer(txeMemory array, std::int32_t index, txeBeginUse use)
{
    txeMemoryBlock& block =
        use == txeBeginUse::Yes ? txeMemoryHandle::BeginUse(array) : txeMemoryHandle::Block(array);
    if (txeMemoryHandle::IsPurged(block) || index < 0 || index > block.header.allocatedCount)
        txeMemoryHandle::Refuse();
    return txeMemoryHandle::RecordAddress(block, index);
}

inline void txeGetRecord(txeMemory array, std::int32_t index, void* destination)
{
    txeMemoryBlock& block = txeMemoryHandle::Block(array);
    if (index < 0 || index >= block.header.recordCount)
        txeMemoryHandle::Refuse();
    txeMemoryHandle::CopyRecord(array, block, index, destination);
}

inline bool txeGetRecordIfAny(txeMemory array, std::int32_t index, void* destination)
{
    txeMemoryBlock& block = txeMemoryHandle::Block(array);
    if (index < 0 || index >= block.header.recordCount)
        return false;
    txeMemoryHandle::CopyRecord(array, block, index, destination);
    return true;
}

inline std::int32_t txeGetRecordCount(txeMemory array)
{
    return txeMemoryHandle::Block(array).header.recordCount;
}

// A use held for a scope: begun at construction, ended at destruction, so that a raise never leaves it open.
template <class Record>
class txeMemoryUse {
public:
    explicit txeMemoryUse(txeMemory array)
        : mArray(array), mRecords(static_cast<Record*>(txeUseMemory(array)))
    {
    }
    ~txeMemoryUse()
    {
        if (mArray)
            txeUnuseMemory(mArray);
    }
    txeMemoryUse(const txeMemoryUse&) = delete;
    txeMemoryUse& operator=(const txeMemoryUse&) = delete;

    Record* get() const { return mRecords; }
    Record* operator->() const { return mRecords; }
    Record& operator[](std::int32_t index) const { return mRecords[index]; }
    // Re-reads the address after an operation that moved the records.
    void Refresh() { mRecords = static_cast<Record*>(txeRecordPointer(mArray, 0, txeBeginUse::No)); }

private:
    txeMemory mArray;
    Record* mRecords;
};
