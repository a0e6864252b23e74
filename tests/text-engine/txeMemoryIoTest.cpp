/*
 * Checks reading and writing a memory array as if it were a file. The array holds one-byte
 * records, so its record count is the file's length, and the procedures take position and length
 * by pointer to report how far they got.
 */
#include "tests/text-engine/txeEngineFixtures.h"
#include "text-engine/txeMemoryIo.h"

#include <string>

namespace {

class txeMemoryIoTest : public txeEngineFixture {
protected:
    txeMemory File(const std::string& bytes)
    {
        return txeNewMemoryFromBuffer(&mMemory, bytes.data(), 1, static_cast<std::int32_t>(bytes.size()));
    }
    std::string Contents(txeMemory file)
    {
        txeMemoryUse<char> bytes(file);
        return std::string(bytes.get(), static_cast<std::size_t>(txeGetRecordCount(file)));
    }
};

TEST_F(txeMemoryIoTest, WritingPastTheEndGrowsTheFile)
{
    const txeMemory file = File("01234567");
    std::string bytes = "abcdefghij";
    std::int32_t position = 5;
    std::int32_t length = 10;
    EXPECT_EQ(txeMemoryWriteProc(bytes.data(), kTxeIoBytes, &position, &length, file), 0);
    EXPECT_EQ(Contents(file), "01234abcdefghij");
    EXPECT_EQ(position, 15);
    position = 3;
    // Setting the end of file takes the new length from the position and needs no buffer.
    EXPECT_EQ(txeMemoryWriteProc(nullptr, kTxeIoSetEndOfFile, &position, &length, file), 0);
    EXPECT_EQ(Contents(file), "012");
    txeDisposeMemory(file);
}

TEST_F(txeMemoryIoTest, ReadingMovesOnlyWhatTheFileHolds)
{
    const txeMemory file = File("0123456789");
    std::string into(6, '.');
    std::int32_t position = 2;
    std::int32_t length = 4;
    EXPECT_EQ(txeMemoryReadProc(into.data(), kTxeIoBytes, &position, &length, file), 0);
    EXPECT_EQ(into, "2345..");
    EXPECT_EQ(position, 6);
    txeMemory array = File("");
    // The position is still 6 from the read before, so only 4 of the 10 bytes asked for are left:
    // the array is resized to those 4 and the length reports them along with the end-of-file code.
    length = 10;
    EXPECT_EQ(txeMemoryReadProc(&array, kTxeIoArray, &position, &length, file), kTxeEndOfFile);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(Contents(array), "6789");
    std::int32_t end = 0;
    EXPECT_EQ(txeMemoryReadProc(&end, kTxeIoEndOfFile, &position, &length, file), 0);
    EXPECT_EQ(end, 10);
    position = -1;
    EXPECT_EQ(txeMemoryReadProc(into.data(), kTxeIoBytes, &position, &length, file), kTxeBeforeStart);
    txeDisposeMemory(array);
    txeDisposeMemory(file);
}

} // namespace
