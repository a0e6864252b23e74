/*
 * Checks the engine's memory arrays: their headers and byte accounting, growth, disposal by handle
 * or tag, and purging to a scratch file. An array is reached by a handle, and its records may be
 * touched only between a use and the matching unuse. Purging passes over arrays in use, so the
 * tests leave an array idle when it should go and hold a use when it should stay. Tests that write
 * purged records out call UseScratchFile first, and then read the scratch file's free map to see
 * which byte ranges are taken.
 */
#include "tests/text-engine/txeEngineFixtures.h"

#include "text-engine/txeFailure.h"
#include "text-engine/txePlatformFile.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

class txeMemoryTest : public txeMemoryFixture {
protected:
    void TearDown() override
    {
        // The scratch file stays open until the base fixture has finished its own teardown.
        txeMemoryFixture::TearDown();
        if (mScratch)
            txeCloseFileRef(mScratch);
    }

    void UseScratchFile()
    {
        mScratch = txeCreateScratchFile();
        ASSERT_NE(mScratch, 0);
        ASSERT_EQ(txeSetPurgeProc(&mGlobals, nullptr, static_cast<std::uint16_t>(mScratch)), 0);
    }

    // An array of 4-byte records holding 0, 1, 2 ... large enough to be worth purging.
    txeMemory Numbers(std::int32_t count)
    {
        const txeMemory array = txeAllocMemory(&mGlobals, 4, count, 0, txeClearRecords::No);
        // This use ends as the function returns, so the array is handed back idle and can be
        // purged.
        txeMemoryUse<std::int32_t> records(array);
        std::iota(records.get(), records.get() + count, 0);
        return array;
    }

    std::vector<std::int32_t> FreeMap()
    {
        // The map is an array of single bytes holding 32-bit values, hence the division. The
        // values pair up as start and end of each free range, and the last range runs to
        // 0x7FFFFFFF.
        const std::int32_t count = txeGetRecordCount(mGlobals.scratchFreeMap) / 4;
        txeMemoryUse<std::int32_t> map(mGlobals.scratchFreeMap);
        return {map.get(), map.get() + count};
    }

    // Raises the caught code as the result, 0 when the work ran through.
    template <class Work>
    txeErrorCode Caught(Work work)
    {
        txeErrorCode result = 0;
        txeTry(&mGlobals, work, [&](txeErrorCode code) { result = code; });
        return result;
    }

    // Zero while the test has opened no scratch file, so TearDown has nothing to close.
    txeFileRefNum mScratch = 0;
};

TEST_F(txeMemoryTest, NewArrayHasItsHeaderAndCountsInTheByteTotal)
{
    const std::int32_t before = mGlobals.byteTotal;
    const txeMemory array = txeAllocMemory(&mGlobals, 16, 2, 8, txeClearRecords::Yes);
    const txeMemoryHeader header = txeGetMemoryHeader(array);
    EXPECT_EQ(header.recordCount, 2);
    // The 2 records and the 8 spare ones are allocated together. The size counts only the 2, 32
    // bytes, while the byte total takes in the header and all 10, 160 bytes.
    EXPECT_EQ(header.allocatedCount, 10);
    EXPECT_EQ(header.useCount, 0);
    EXPECT_EQ(header.flags, 0x80);
    EXPECT_EQ(header.tag, 1);
    EXPECT_EQ(txeGetMemorySize(array), 32);
    EXPECT_EQ(mGlobals.byteTotal - before, static_cast<std::int32_t>(sizeof(txeMemoryHeader)) + 160);
    txeDisposeMemory(array);
    EXPECT_EQ(mGlobals.byteTotal, before);
}

TEST_F(txeMemoryTest, AppendKeepsTheCallersOneUse)
{
    const txeMemory array = txeAllocMemory(&mGlobals, 4, 0, 2, txeClearRecords::No);
    // Appending returns the first new record and leaves the array in use, so the caller owes one
    // unuse. A further append under that use adds none, but it may move the block, after which
    // earlier record pointers must not be used.
    auto* first = static_cast<std::int32_t*>(txeAppendRecords(array, 1, txeClearRecords::Yes));
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(txeGetUseCount(array), 1);
    // Held across a growth of the block: still exactly one use.
    txeAppendRecords(array, 40, txeClearRecords::No);
    EXPECT_EQ(txeGetUseCount(array), 1);
    txeUnuseMemory(array);
    EXPECT_EQ(txeGetUseCount(array), 0);
    EXPECT_EQ(txeGetRecordCount(array), 41);
}

TEST_F(txeMemoryTest, InsertMovesLaterRecordsUpAndDeleteMovesThemDown)
{
    const txeMemory array = Numbers(5);
    auto* at = static_cast<std::int32_t*>(txeInsertRecords(array, 1, 2));
    at[0] = 10;
    at[1] = 11;
    txeUnuseMemory(array);
    // The array now holds 0, 10, 11, 1, 2, 3, 4, so this takes out the 2. Deleting no records, as
    // the next call does, changes nothing.
    txeDeleteRecords(array, 4, 1);
    txeDeleteRecords(array, 0, 0);
    txeMemoryUse<std::int32_t> records(array);
    EXPECT_EQ(std::vector<std::int32_t>(records.get(), records.get() + txeGetRecordCount(array)),
              (std::vector<std::int32_t>{0, 10, 11, 1, 3, 4}));
}

TEST_F(txeMemoryTest, SettingTheSizeOnlyGrowsTheBlock)
{
    const txeMemory array = txeAllocMemory(&mGlobals, 4, 4, 3, txeClearRecords::No);
    const std::int32_t total = mGlobals.byteTotal;
    // Sizes up to the 7 records allocated leave the block alone. Going to 8 allocates 8 and the 3
    // spare again, 4 records or 16 bytes more than before, and compacting then drops the spare
    // ones.
    txeSetMemorySize(array, 4);
    txeSetMemorySize(array, 1);
    EXPECT_EQ(txeGetMemoryHeader(array).allocatedCount, 7);
    EXPECT_EQ(mGlobals.byteTotal, total);
    txeSetMemorySize(array, 8);
    EXPECT_EQ(txeGetMemoryHeader(array).allocatedCount, 11);
    EXPECT_EQ(mGlobals.byteTotal, total + 16);
    txeCompactMemory(array);
    EXPECT_EQ(txeGetMemoryHeader(array).allocatedCount, 8);
    EXPECT_EQ(mGlobals.byteTotal, total + 4);
}

TEST_F(txeMemoryTest, DuplicateAndCopyTakeSizeCountAndRecords)
{
    const txeMemory source = Numbers(3);
    const txeMemory duplicate = txeDuplicateMemory(source);
    // Starts with another record size and count, to show that copying replaces both.
    const txeMemory destination = txeAllocMemory(&mGlobals, 2, 9, 0, txeClearRecords::No);
    txeCopyMemory(source, destination);
    for (const txeMemory array : {duplicate, destination}) {
        EXPECT_EQ(txeGetRecordSize(array), 4);
        EXPECT_EQ(txeGetRecordCount(array), 3);
        std::int32_t last = 0;
        txeGetRecord(array, 2, &last);
        EXPECT_EQ(last, 2);
    }
}

TEST_F(txeMemoryTest, DisposedHandleIsNeverTakenForALaterArray)
{
    const txeMemory first = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    txeDisposeMemory(first);
    const txeMemory second = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    EXPECT_NE(first, second);
    EXPECT_THROW(txeUseMemory(first), OBAssert);
    EXPECT_THROW(txeUseMemory(0x12345678), OBAssert);
}

TEST_F(txeMemoryTest, DisposeByTagFreesThatTagOnlyAndTagZeroEverything)
{
    const txeMemory untagged = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    // Arrays allocated from here on carry the new tag; the one above keeps the tag current before
    // it.
    const txeMemoryTag tag = txeNewMemoryTag(&mGlobals);
    const txeMemory inUse = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    const txeMemory idle = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    txeUseMemory(inUse);
    // Forced disposal frees even the array still in use, whereas the call with tag 0 below matches
    // any tag but is told to take unused arrays only.
    txeForceDisposeByTag(&mGlobals, tag);
    EXPECT_THROW(txeGetRecordCount(inUse), OBAssert);
    EXPECT_THROW(txeGetRecordCount(idle), OBAssert);
    EXPECT_EQ(txeGetRecordCount(untagged), 1);
    txeDisposeMemoryByTag(&mGlobals, 0, txeDisposal::OnlyUnused);
    EXPECT_THROW(txeGetRecordCount(untagged), OBAssert);
}

TEST_F(txeMemoryTest, UnuseByTagEndsOneOrEveryUse)
{
    const txeMemory array = txeAllocMemory(&mGlobals, 4, 1, 0, txeClearRecords::No);
    txeUseMemory(array);
    txeUseMemory(array);
    txeUseMemory(array);
    // A fresh document of globals starts at tag 1, so this reaches the array above and ends one of
    // its three uses; releasing by tag ends the rest.
    txeUnuseByTag(&mGlobals, 1, txeUses::One);
    EXPECT_EQ(txeGetUseCount(array), 2);
    txeReleaseByTag(&mGlobals, 1);
    EXPECT_EQ(txeGetUseCount(array), 0);
}

TEST_F(txeMemoryTest, ArrayListGrowsPastItsFirstSlots)
{
    std::vector<txeMemory> arrays;
    for (int index = 0; index < 600; ++index)
        arrays.push_back(txeAllocMemory(&mGlobals, 1, 1, 0, txeClearRecords::No));
    EXPECT_EQ(mGlobals.arraySlots, 768);
    // A freed slot becomes the next free one. Arrays take slots in order from 0, so the fourth
    // array gives back slot 3.
    txeDisposeMemory(arrays[3]);
    EXPECT_EQ(mGlobals.freeSlot, 3);
}

TEST_F(txeMemoryTest, PurgedArrayComesBackWithItsRecords)
{
    UseScratchFile();
    const txeMemory array = Numbers(100);
    const std::int32_t total = mGlobals.byteTotal;
    // Asking for a single byte still purges a whole array: its 400 bytes go to the start of the
    // scratch file, and the free map then begins at 400.
    ASSERT_EQ(txePurgeMemory(&mGlobals, 1, kTxeNoMemory), 0);
    ASSERT_TRUE(txeGetMemoryFlags(array) & kTxePurged);
    EXPECT_EQ(mGlobals.byteTotal, total - 400 + 8);
    EXPECT_EQ(txeGetPurgedRange(array), (txeOffsetPair{0, 400}));
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{400, 0x7FFFFFFF}));

    // Using a purged array reads its records back in and returns its range of the file, so the
    // free map is whole again.
    txeMemoryUse<std::int32_t> records(array);
    EXPECT_FALSE(txeGetMemoryFlags(array) & kTxePurged);
    EXPECT_EQ(txeGetMemoryHeader(array).allocatedCount, 100);
    EXPECT_EQ(records[99], 99);
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{0, 0x7FFFFFFF}));
}

TEST_F(txeMemoryTest, ARecordOutsideTheArrayIsNeverCopied)
{
    UseScratchFile();
    const txeMemory array = Numbers(100);
    // Record 99 leaves the count but its memory stays in the block, so index 99 shows that the
    // check goes by the count and not by what is allocated.
    txeSetMemorySize(array, 99);
    for (const std::int32_t index : {-1, 99, 100}) {
        std::int32_t value = -7;
        EXPECT_FALSE(txeGetRecordIfAny(array, index, &value)) << index;
        EXPECT_THROW(txeGetRecord(array, index, &value), OBAssert) << index;
        EXPECT_EQ(value, -7) << index;
    }
    ASSERT_EQ(txePurgeMemory(&mGlobals, 1, kTxeNoMemory), 0);
    ASSERT_TRUE(txeGetMemoryFlags(array) & kTxePurged);
    std::int32_t value = -7;
    // Reading one record brings the purged array back and leaves no use behind.
    ASSERT_TRUE(txeGetRecordIfAny(array, 98, &value));
    EXPECT_EQ(value, 98);
    EXPECT_FALSE(txeGetMemoryFlags(array) & kTxePurged);
    EXPECT_EQ(txeGetUseCount(array), 0);
}

TEST_F(txeMemoryTest, ReleasingPurgedArraysMergesTheFreeMapBack)
{
    UseScratchFile();
    const txeMemory first = Numbers(100);
    const txeMemory second = Numbers(80);
    // Neither array alone frees 700 bytes, so both go, one behind the other: 0 to 400 and 400 to
    // 720. Disposing of the first opens a separate free range, and disposing of the second closes
    // the gap and joins them all.
    ASSERT_EQ(txePurgeMemory(&mGlobals, 700, kTxeNoMemory), 0);
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{720, 0x7FFFFFFF}));
    txeDisposeMemory(first);
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{0, 400, 720, 0x7FFFFFFF}));
    txeDisposeMemory(second);
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{0, 0x7FFFFFFF}));
}

TEST_F(txeMemoryTest, SmallBusyHighPriorityAndFreeMapArraysAreNeverPurged)
{
    UseScratchFile();
    // At 255 bytes this idle array is too small to purge. The other two are large enough, but one
    // is in use and the other has too high a priority, so the purge finds nothing to free.
    const txeMemory small = txeAllocMemory(&mGlobals, 1, 255, 0, txeClearRecords::No);
    const txeMemory busy = Numbers(100);
    const txeMemory precious = Numbers(100);
    txeSetPurgePriority(precious, 0xE1, txeDiscardable::No);
    txeUseMemory(busy);
    EXPECT_EQ(txePurgeMemory(&mGlobals, 1, kTxeNoMemory), kTxePurgeTooLittle);
    for (const txeMemory array : {small, busy, precious, mGlobals.scratchFreeMap})
        EXPECT_FALSE(txeGetMemoryFlags(array) & kTxePurged);
}

TEST_F(txeMemoryTest, LowestPriorityIsPurgedFirstAndTheSparedArrayNot)
{
    UseScratchFile();
    const txeMemory later = Numbers(100);
    const txeMemory first = Numbers(100);
    const txeMemory spared = Numbers(100);
    txeSetPurgePriority(first, 0x10, txeDiscardable::No);
    txeSetPurgePriority(spared, 0x00, txeDiscardable::No);
    // One array of 400 bytes covers the 100 asked for, so purging stops after the first. The
    // spared array has the lowest priority of all and would go first if it were not named here.
    ASSERT_EQ(txePurgeMemory(&mGlobals, 100, spared), 0);
    EXPECT_TRUE(txeGetMemoryFlags(first) & kTxePurged);
    EXPECT_FALSE(txeGetMemoryFlags(later) & kTxePurged);
    EXPECT_FALSE(txeGetMemoryFlags(spared) & kTxePurged);
}

TEST_F(txeMemoryTest, DiscardableArrayComesBackWithItsCountButNotItsRecords)
{
    UseScratchFile();
    const txeMemory array = Numbers(100);
    txeSetPurgePriority(array, 0x80, txeDiscardable::Yes);
    ASSERT_EQ(txePurgeMemory(&mGlobals, 1, kTxeNoMemory), 0);
    // Discardable records are not written out, so no range of the scratch file is taken. Whoever
    // uses the array again must fill it anew.
    EXPECT_EQ(FreeMap(), (std::vector<std::int32_t>{0, 0x7FFFFFFF}));
    txeUseMemory(array);
    EXPECT_EQ(txeGetRecordCount(array), 100);
    EXPECT_EQ(txeGetMemoryHeader(array).allocatedCount, 100);
    txeUnuseMemory(array);
}

TEST_F(txeMemoryTest, PassingTheMaximumPurgesOthersButNotTheNewArray)
{
    txeDisposeMemoryGlobals(&mGlobals);
    txeInitMemoryGlobals(&mGlobals, 24000);
    // The purge settings live in the globals, so the scratch file must be set after they are built
    // again. No purge is asked for below: the second allocation itself pushes the idle first array
    // out.
    UseScratchFile();
    const txeMemory old = Numbers(1000);
    const txeMemory fresh = Numbers(1000);
    EXPECT_TRUE(txeGetMemoryFlags(old) & kTxePurged);
    EXPECT_FALSE(txeGetMemoryFlags(fresh) & kTxePurged);
}

TEST_F(txeMemoryTest, RefusedAllocationFailsWithThePurgesCode)
{
    const std::int32_t huge = 0x7FFFFFF0;
    EXPECT_EQ(Caught([&] { txeAllocMemory(&mGlobals, 4, huge, 0, txeClearRecords::No); }), kTxeOutOfMemory);
    // The failed allocation has given up the memory reserve as well.
    EXPECT_FALSE(mGlobals.hasReserve);

    txeDisposeMemoryGlobals(&mGlobals);
    txeInitMemoryGlobals(&mGlobals, 0);
    txeSetPurgeProc(&mGlobals, nullptr, 0);
    // Leaves an idle array worth purging, so the refused allocation below tries to purge, finds no
    // scratch file and raises that code instead of the out-of-memory one.
    Numbers(100);
    EXPECT_EQ(Caught([&] { txeAllocMemory(&mGlobals, 4, huge, 0, txeClearRecords::No); }), kTxeNoScratchFile);
    // The frame that the try put up is gone again after the failure.
    EXPECT_EQ(mGlobals.topFrame, nullptr);
}

TEST_F(txeMemoryTest, GrowingAnArrayBeyondMemoryRaisesAndKeepsItsRecords)
{
    const txeMemory array = Numbers(3);
    EXPECT_EQ(Caught([&] { txeSetMemorySize(array, 0x7FFFFFF0); }), kTxeOutOfMemory);
    EXPECT_EQ(txeGetRecordCount(array), 3);
    std::int32_t last = 0;
    txeGetRecord(array, 2, &last);
    EXPECT_EQ(last, 2);
}

TEST_F(txeMemoryTest, ResetEmptiesAndResizesToTheExtraRecords)
{
    const txeMemory array = Numbers(10);
    // Takes a new record size and spare count: the 10 records of 4 bytes give way to room for 3 of
    // 8 bytes, none of them counted.
    txeResetMemory(array, 8, 3);
    const txeMemoryHeader header = txeGetMemoryHeader(array);
    EXPECT_EQ(header.recordCount, 0);
    EXPECT_EQ(header.allocatedCount, 3);
    EXPECT_EQ(header.recordSize, 8);
}

} // namespace
