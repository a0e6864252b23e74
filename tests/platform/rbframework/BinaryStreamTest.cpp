/*
 * Checks the bytes BinaryStream writes, the values it reads back, and how a read past the end
 * leaves an error that stays.
 */
#include "platform/rbframework/BinaryStream.h"

#include <gtest/gtest.h>

TEST(BinaryStreamTest, IntegersAreWrittenBigEndian)
{
    BinaryStream stream;
    stream.WriteShort(-1);
    stream.WriteLong(4);
    stream.Write("ab");
    // The length is given because the zeros would end a C string, and the literal is split so that
    // "ab" is not read as more hex digits of \x04.
    EXPECT_EQ(stream.Bytes(), std::string("\xFF\xFF\x00\x00\x00\x04"
                                          "ab",
                                          8));
    EXPECT_EQ(stream.Length(), 8);
    EXPECT_EQ(stream.Position(), 8);

    // Writing inside the stream overwrites, and past its end extends it.
    stream.SetPosition(6);
    // Four bytes at position 6 of 8: two replace "ab" and two lengthen the stream to 10.
    stream.WriteLong(0x41424344);
    EXPECT_EQ(stream.Bytes().substr(6), "ABCD");
}

TEST(BinaryStreamTest, ReadsGiveBackWhatWasWritten)
{
    BinaryStream stream(std::string("\x80\x00\x80\x00\xFF\xFF\xFF\xFE\x00\x03xyz", 13));
    EXPECT_EQ(stream.ReadShort(), -32768);
    EXPECT_EQ(stream.ReadUShort(), 32768);
    EXPECT_EQ(stream.ReadLong(), -2);
    // The short gives the count, 3, and the read then takes that many bytes.
    EXPECT_EQ(stream.Read(stream.ReadShort()), "xyz");
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_FALSE(stream.ReadError());

    BinaryStream ones(std::string("\xFF\xFF", 2));
    EXPECT_EQ(ones.ReadUShort(), 65535);
}

TEST(BinaryStreamTest, AShortReadGivesNothingAndTheErrorStays)
{
    BinaryStream stream(std::string("\x00\x00\x01\x00\x02", 5));
    EXPECT_EQ(stream.Read(0), "");
    EXPECT_EQ(stream.Read(-4), "");
    EXPECT_FALSE(stream.ReadError());

    EXPECT_EQ(stream.ReadShort(), 0);
    EXPECT_EQ(stream.ReadLong(), 0); // three bytes left
    EXPECT_TRUE(stream.ReadError());
    // Bytes that were there before the failure do not come back either.
    stream.SetPosition(2);
    // Bytes 01 00 stand here and would read as 256.
    EXPECT_EQ(stream.ReadShort(), 0);
    EXPECT_EQ(stream.Read(1), "");
    EXPECT_TRUE(stream.ReadError());
}
