/*
 * Checks the text variants of the streams, where numbers are decimal digits and strings have
 * neither a length nor quotes. The writer puts nothing between values, so what it writes can be
 * read back only if the caller adds separators. The reader skips leading spaces, takes one number,
 * word or line, and stops right after it.
 */
#include "Core/Common/streams/OBITextStream.h"
#include "Core/Common/streams/OBOTextStream.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using testing::ElementsAre;

OBMemObject MemoryOfText(const std::string& text)
{
    return MemoryOf(Bytes(text.begin(), text.end()));
}

std::string TextOf(const OBMemObject& memory)
{
    return std::string(memory.GetData(), memory.GetData() + memory.GetSize());
}

TEST(OBOTextStream, WritesNumbersAsTextAndStringsBare)
{
    OBMemObject memory;
    OBOTextStream out(memory);
    out.WriteULong(42);
    out.WriteULong(7);
    out.WriteULong(0xFFFFFFFF);
    out.WriteBool(true);
    out.WriteShort(-5);
    out << std::string(" a") << OBString("b");
    out.WriteLine("x", OBLineEnd::kReturnLineFeed);
    out.WriteLine("y", OBLineEnd::kReturn);
    // The numbers run together as 42, 7, -1, 1 and -5. An unsigned 0xFFFFFFFF comes out as the
    // signed -1, and true as 1.
    EXPECT_EQ(TextOf(memory), "427-11-5 abx\r\ny\r");
}

TEST(OBITextStream, ReadsSignedNumbersAndStopsBeforeTheRest)
{
    OBMemObject memory = MemoryOfText("  -12x");
    OBITextStream in(memory);
    std::uint32_t number = 0;
    in.ReadULong(number);
    EXPECT_EQ(static_cast<std::int32_t>(number), -12);
    std::uint8_t next = 0;
    in.ReadByte(next);
    EXPECT_EQ(next, 'x');
}

// Failure gives -1 in the target and no exception, so it cannot be told from a real -1. A sign
// without digits, a number beyond 32 bits and an empty text count as failures.
TEST(OBITextStream, NumbersThatDoNotParseAreMinusOne)
{
    for (const char* text : {"word", "-", "+", "99999999999", ""}) {
        SCOPED_TRACE(text);
        OBMemObject memory = MemoryOfText(text);
        OBITextStream in(memory);
        std::uint32_t number = 0;
        in.ReadULong(number);
        EXPECT_EQ(number, 0xFFFFFFFFu);
    }
    OBMemObject word = MemoryOfText("word");
    OBITextStream in(word);
    std::uint32_t number = 0;
    in.ReadULong(number);
    // A word that is no number is not consumed, so it can still be read as a string.
    EXPECT_EQ(in.GetPosition(), 0);
}

TEST(OBITextStream, ReadsBooleansAndShortsAsNumbers)
{
    OBMemObject memory = MemoryOfText("0 2 +300");
    OBITextStream in(memory);
    bool first = true, second = false;
    std::int16_t third = 0;
    in >> first >> second >> third;
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(third, 300);
}

TEST(OBITextStream, ReadsOneWordAtATime)
{
    OBMemObject memory = MemoryOfText("  ab cd");
    OBITextStream in(memory);
    OBString word;
    in.ReadStringNonEmpty(word);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(in.GetPosition(), 4);
}

TEST(OBITextStream, LinesEndAtAnyLineEndAndCountEmptyLines)
{
    OBMemObject memory = MemoryOfText("ab\r\n\r\nc\rd\ne" + std::string(150, 'f'));
    OBITextStream in(memory);
    std::string line;
    std::int32_t extraLines = -9;
    in.ReadLine(line, extraLines);
    EXPECT_EQ(line, "ab");
    // The empty line after "ab" is consumed with it and counted. The position is then 2 letters
    // plus two line ends of 2 characters, 6.
    EXPECT_EQ(extraLines, 1);
    EXPECT_EQ(in.GetPosition(), 6);

    extraLines = -9;
    in.ReadLine(line, extraLines);
    EXPECT_EQ(line, "c");
    // After a lone carriage return the count is not written at all, so the caller's -9 stays. The
    // line feed after "d" does set it, to 0.
    EXPECT_EQ(extraLines, -9);
    in.ReadLine(line, extraLines);
    EXPECT_EQ(line, "d");
    EXPECT_EQ(extraLines, 0);
    in.ReadLine(line);
    // The last line has no line end and is 151 characters long; the end of the text finishes it.
    EXPECT_EQ(line, "e" + std::string(150, 'f'));
    EXPECT_TRUE(in.AtEnd());
}

TEST(OBITextStream, WordListCountIsBoundedByTheText)
{
    OBMemObject memory = MemoryOfText("2 ab cd");
    OBITextStream in(memory);
    std::vector<OBString> words;
    in.ReadStringVector(words);
    EXPECT_THAT(words, ElementsAre("ab", "cd"));

    // The count fits in 32 bits and parses, so the refusal comes from comparing it with the few
    // characters left.
    OBMemObject hostile = MemoryOfText("2000000000 ab");
    OBITextStream hostileIn(hostile);
    EXPECT_THROW(hostileIn.ReadStringVector(words), OBException);
}
}
