/*
 * Checks the growing memory buffer that the stream tests write to and read from: its capacity, its
 * position and its edits in the middle. The position is kept between zero and the size, and reads
 * and deletions that ask for too much stop at the end instead of failing.
 */
#include "Core/Common/streams/OBMemObject.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
Bytes Text(const char* text)
{
    return Bytes(text, text + std::char_traits<char>::length(text));
}

TEST(OBMemObject, GrowsByAtLeastItsStep)
{
    OBMemObject memory(0, 256);
    EXPECT_EQ(memory.GetCapacity(), 1);
    memory.Write("0123456789", 10);
    // One byte of capacity plus the step of 256.
    EXPECT_EQ(memory.GetCapacity(), 257);
    EXPECT_EQ(memory.GetSize(), 10);
}

TEST(OBMemObject, GrowsByHalfItsCapacityOnceThatPassesItsStep)
{
    OBMemObject memory(1000, 256);
    const std::string bytes(1001, 'x');
    memory.Write(bytes.data(), 1001);
    // Half of 1000 is 500, more than the step of 256, so the larger growth is used.
    EXPECT_EQ(memory.GetCapacity(), 1500);
    EXPECT_EQ(memory.GetSize(), 1001);
}

TEST(OBMemObject, PositionStaysWithinTheSize)
{
    OBMemObject memory = MemoryOf(Text("0123456789"));
    memory.SetPosition(100);
    EXPECT_EQ(memory.GetPosition(), 10);
    EXPECT_TRUE(memory.AtEnd());
    memory.SetPosition(8);
    // Shrinking below the position pulls it back from 8 to 4.
    memory.SetSize(4);
    EXPECT_EQ(memory.GetPosition(), 4);
}

TEST(OBMemObject, ReadStopsAtTheEnd)
{
    OBMemObject memory = MemoryOf(Text("abc"));
    memory.SetPosition(1);
    char buffer[4] = {'x', 'x', 'x', 'x'};
    memory.Read(buffer, 4);
    EXPECT_EQ(std::string(buffer, 4), "bcxx");
    EXPECT_TRUE(memory.AtEnd());
}

TEST(OBMemObject, DeleteAndInsertAtThePosition)
{
    OBMemObject memory = MemoryOf(Text("abcdefg"));
    memory.SetPosition(2);
    memory.Delete(3);
    EXPECT_EQ(BytesOf(memory), Text("abfg"));
    EXPECT_EQ(memory.GetPosition(), 2);
    // Two bytes remain after the position, so the count of 10 is cut to 2.
    memory.Delete(10);
    EXPECT_EQ(BytesOf(memory), Text("ab"));

    OBMemObject inserted = MemoryOf(Text("abc"));
    inserted.SetPosition(1);
    inserted.Insert("XY", 2);
    EXPECT_EQ(BytesOf(inserted), Text("aXYbc"));
    // The position moves past the inserted bytes, 1 + 2 = 3, while Delete leaves it where it was.
    EXPECT_EQ(inserted.GetPosition(), 3);
}

TEST(OBMemObject, CopiesAreIndependent)
{
    OBMemObject original = MemoryOf(Text("abc"));
    OBMemObject copy = original;
    copy.Write("Z", 1);
    EXPECT_EQ(BytesOf(original), Text("abc"));
    EXPECT_EQ(BytesOf(copy), Text("Zbc"));
}
}
