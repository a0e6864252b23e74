/*
 * Checks that a byte queue reads appended strings as one run of bytes, that Peek removes nothing,
 * and that Take gives what there is when asked for more.
 */
#include "Common/collaboration/OBByteQueue.h"

#include <gtest/gtest.h>

TEST(OBByteQueueTest, PeekingMoreThanIsQueuedTakesNothing)
{
    OBByteQueue queue;
    queue.Append("abc");
    char buffer[4] = {};
    EXPECT_FALSE(queue.Peek(buffer, 4));
    EXPECT_EQ(queue.Size(), 3u);
    EXPECT_TRUE(queue.Peek(buffer, 3));
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST(OBByteQueueTest, TakingAcrossStringsLeavesTheRestInOrder)
{
    OBByteQueue queue;
    queue.Append("abcd");
    queue.Append("");
    queue.Append("ef");
    queue.Append("ghi");
    EXPECT_EQ(queue.Take(3), "abc");
    // The four bytes are "d", "ef" and "g", taken across the empty string.
    EXPECT_EQ(queue.Take(4), "defg");
    char buffer[2];
    ASSERT_TRUE(queue.Peek(buffer, 2));
    EXPECT_EQ(std::string(buffer, 2), "hi");
    EXPECT_EQ(queue.Take(10), "hi");
    EXPECT_TRUE(queue.IsEmpty());
}
