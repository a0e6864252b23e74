/*
 * Fixes the binary stream format byte by byte, and the reader's behaviour on short, odd and
 * oversized input. Values are written to a memory object and read back, or read from bytes given
 * by hand. Objects, strings and blocks carry a four-byte length in front, and the reader treats
 * the end of an object's frame like the end of the store: a value that starts there keeps what it
 * had, while one that is cut in the middle is corrupt. Lengths and counts are compared with what
 * remains before the target is changed.
 */
#include "Core/Common/streams/OBNamedField.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "Core/Common/streams/OBStreamProgress.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Geometry values belong to another library; a specialisation for a private coordinate type
// gives the templated pair and rectangle operations something to work on.
struct TestCoordinate {};
}

// The specialisations stand outside the unnamed namespace because a template can be specialised
// only in a namespace that encloses it. They have to come before the first use of the types with
// TestCoordinate.
template <> class OBGenericPoint<TestCoordinate> {
public:
    std::int32_t mX = 0, mY = 0;
};
template <> class OBGenericDimension<TestCoordinate> {
public:
    std::int32_t mWidth = 0, mHeight = 0;
};
template <> class OBGenericRange<TestCoordinate> {
public:
    std::int32_t mStart = 0, mEnd = 0;
};
template <> class OBGenericRect<TestCoordinate> {
public:
    OBGenericPoint<TestCoordinate> mPosition;
    OBGenericDimension<TestCoordinate> mDimension;
};

namespace {
using testing::ElementsAre;
using testing::ElementsAreArray;

Bytes Written(const std::function<void(OBOStream&)>& write)
{
    OBMemObject memory;
    OBOStream stream(memory);
    write(stream);
    return BytesOf(memory);
}

// Corruption is reported with one fixed message and code 0. An exception that is not an
// OBException is not caught here and fails the test by itself.
void ExpectCorrupted(const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const OBException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
        EXPECT_EQ(error.GetCode(), 0);
    }
}

struct GoldenCase {
    const char* name;
    std::function<void(OBOStream&)> write;
    Bytes bytes;
};

TEST(OBOStream, WritesTypedValuesBigEndianWithoutPadding)
{
    OBGenericRect<TestCoordinate> rect;
    rect.mPosition = {10, 20};
    rect.mDimension = {30, 40};
    OBGenericRange<TestCoordinate> range;
    range.mStart = 3;
    range.mEnd = -1;
    // A boolean takes two bytes, and a string's length counts its bytes without a terminator. The
    // rectangle goes out as left, top, right and bottom, so width 30 at x 10 gives 40 and height
    // 40 at y 20 gives 60.
    const GoldenCase cases[] = {
        {"bool true", [](OBOStream& s) { s.WriteBool(true); }, {0x00, 0x01}},
        {"bool false", [](OBOStream& s) { s.WriteBool(false); }, {0x00, 0x00}},
        {"byte", [](OBOStream& s) { s.WriteByte(0xAB); }, {0xAB}},
        {"short", [](OBOStream& s) { s.WriteShort(-2); }, {0xFF, 0xFE}},
        {"long", [](OBOStream& s) { s.WriteLong(0x01020304); }, {1, 2, 3, 4}},
        {"unsigned", [](OBOStream& s) { s.WriteULong(0xFFFFFFFE); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"empty string", [](OBOStream& s) { s.WriteString(""); }, {0, 0, 0, 0}},
        {"string", [](OBOStream& s) { s.WriteStdString(OBString("a\xD2")); }, {0, 0, 0, 2, 'a', 0xD2}},
        {"C string", [](OBOStream& s) { s.WriteCString("hi"); }, {0, 0, 0, 2, 'h', 'i'}},
        {"string list",
         [](OBOStream& s) { s.WriteStringVector({"a", ""}); },
         {0, 0, 0, 2, 0, 0, 0, 1, 'a', 0, 0, 0, 0}},
        {"rectangle as edges", [&](OBOStream& s) { s << rect; },
         {0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 40, 0, 0, 0, 60}},
        {"range", [&](OBOStream& s) { s << range; }, {0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"memory buffer", [](OBOStream& s) { s << MemoryOf({7, 8}); }, {0, 0, 0, 2, 7, 8}},
    };
    // The rectangle and range cases hold references to the locals above, so they must run before
    // this function returns.
    for (const GoldenCase& golden : cases)
        EXPECT_EQ(Written(golden.write), golden.bytes) << golden.name;
}

TEST(OBIStream, ReadsBackWhatWasWritten)
{
    OBGenericRect<TestCoordinate> rect;
    rect.mPosition = {-5, 7};
    rect.mDimension = {100, 3};
    OBMemObject memory;
    {
        OBOStream out(memory);
        out << std::uint8_t{200} << std::int16_t{-300} << std::int32_t{-70000}
            << std::uint32_t{4000000000u} << true << std::string("plain") << OBString("framed")
            << std::vector<OBString>{OBString("x"), OBString("yz")} << rect;
    }
    OBIStream in(memory);
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::int32_t longValue = 0;
    std::uint32_t unsignedValue = 0;
    bool flag = false;
    std::string plain;
    OBString framed;
    // Reading a string list appends to it, so "kept" stays in front. OBStreamObjectVector differs:
    // it replaces the content.
    std::vector<std::string> list{"kept"};
    OBGenericRect<TestCoordinate> readRect;
    in >> byte >> shortValue >> longValue >> unsignedValue >> flag >> plain >> framed >> list >> readRect;
    EXPECT_EQ(byte, 200);
    EXPECT_EQ(shortValue, -300);
    EXPECT_EQ(longValue, -70000);
    EXPECT_EQ(unsignedValue, 4000000000u);
    EXPECT_TRUE(flag);
    EXPECT_EQ(plain, "plain");
    EXPECT_EQ(framed, "framed");
    EXPECT_THAT(list, ElementsAre("kept", "x", "yz"));
    EXPECT_EQ(readRect.mPosition.mX, -5);
    // The width is worked out again from the stored edges: the right edge is -5 + 100 = 95, and 95
    // - (-5) gives 100.
    EXPECT_EQ(readRect.mDimension.mWidth, 100);
    EXPECT_EQ(readRect.mDimension.mHeight, 3);
    EXPECT_TRUE(in.AtEnd());
}

TEST(OBIStream, AnyNonZeroBooleanIsTrue)
{
    OBMemObject memory = MemoryOf({0x00, 0x02});
    OBIStream in(memory);
    bool flag = false;
    in.ReadBool(flag);
    EXPECT_TRUE(flag);
}

// Length 0 is an empty string, which ReadString stores and ReadStringNonEmpty ignores. Length -1
// means no string at all: the target keeps its text and the four length bytes are still consumed.
TEST(OBIStream, EmptyAndAbsentStringLengths)
{
    OBMemObject empty = MemoryOf({0, 0, 0, 0, 0, 0, 0, 0});
    OBIStream in(empty);
    std::string text = "old";
    OBString nonEmpty("old");
    in.ReadString(text);
    in.ReadStringNonEmpty(nonEmpty);
    EXPECT_EQ(text, "");
    EXPECT_EQ(nonEmpty, "old");

    OBMemObject absent = MemoryOf({0xFF, 0xFF, 0xFF, 0xFF});
    OBIStream absentIn(absent);
    text = "old";
    absentIn.ReadString(text);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(absentIn.GetPosition(), 4);
}

TEST(OBIStream, StringLongerThanWhatRemainsIsCorruptAndLeavesTheStreamUsable)
{
    OBMemObject memory = MemoryOf({0, 0, 0, 9, 'a', 'b', 0, 1});
    OBIStream in(memory);
    std::string text = "old";
    ExpectCorrupted([&] { in.ReadString(text); });
    EXPECT_EQ(text, "old");
    // The length has been consumed but the text has not. Reading can go on at 'a' and 'b', which
    // as a short are 0x6162.
    EXPECT_EQ(in.GetPosition(), 4);
    std::int16_t next = 0;
    in.ReadShort(next);
    EXPECT_EQ(next, 0x6162);
}

// Starting a read exactly at the end is not an error, so older and shorter data can be read into
// objects that hold defaults. The next test shows the contrast: two bytes where four are needed.
TEST(OBIStream, ReadingAtTheEndLeavesTargetsUnchanged)
{
    OBMemObject memory;
    OBIStream in(memory);
    std::int32_t number = 5;
    bool flag = true;
    std::string text = "old";
    TestRecord record(1, 2);
    in >> number >> flag >> text >> record;
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(record.mFirst, 1);
}

TEST(OBIStream, ValueCutShortByTheStoreEndIsCorrupt)
{
    OBMemObject memory = MemoryOf({0x12, 0x34});
    OBIStream in(memory);
    std::int32_t number = 5;
    ExpectCorrupted([&] { in.ReadLong(number); });
    EXPECT_EQ(number, 5);
}

TEST(OBOStream, ObjectFrameIsLengthThenBody)
{
    // The length counts the body only, two numbers of four bytes, and not its own four bytes.
    EXPECT_EQ(Written([](OBOStream& s) { s.WriteObject(TestRecord(1, 2)); }),
              (Bytes{0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 2}));
}

class TwoRecords : public testing::Test {
protected:
    void SetUp() override
    {
        OBOStream out(mMemory);
        out << TestRecord(1, 2) << TestRecord(3, 4);
    }
    OBMemObject mMemory;
};

// The third constructor argument sets how many fields the record reads. After one field the reader
// is 4 bytes short of the frame's end; it has to skip them, or the next record would take the 2
// for its length.
TEST_F(TwoRecords, ReaderOfFewerFieldsEndsAfterTheFrame)
{
    OBIStream in(mMemory);
    TestRecord shortReader(0, 0, 1);
    TestRecord next;
    in >> shortReader >> next;
    EXPECT_EQ(shortReader.mFirst, 1);
    EXPECT_EQ(shortReader.mSecond, 0);
    EXPECT_EQ(next.mFirst, 3);
    EXPECT_EQ(next.mSecond, 4);
}

TEST_F(TwoRecords, FieldsMissingFromTheFrameKeepTheirValues)
{
    OBIStream in(mMemory);
    TestRecord longReader(0, 0, 3);
    TestRecord next;
    in >> longReader >> next;
    EXPECT_EQ(longReader.mSecond, 2);
    // The third field starts at the frame's end and is left alone. Without that limit it would
    // take the 8 that is the second record's length.
    EXPECT_EQ(longReader.mExtra, 77);
    EXPECT_EQ(next.mFirst, 3);
}

// An outer object holding one inner record and a number after it.
class Outer : public OBStreamObject {
public:
    // Two is the number of fields a record writes; a larger number makes the inner record try to
    // read beyond its frame.
    explicit Outer(int innerFieldsToRead = 2) : mInner(0, 0, innerFieldsToRead) {}
    void Read(OBIStream& stream) override { stream >> mInner >> mAfter; }
    void Write(OBOStream& stream) const override { stream << mInner << mAfter; }

    TestRecord mInner;
    std::int32_t mAfter = 0;
};

TEST(OBIStream, NestedFramesRestoreTheEnclosingFrame)
{
    Outer written;
    written.mInner = TestRecord(5, 6);
    written.mAfter = 9;
    OBMemObject memory;
    {
        OBOStream out(memory);
        out << written << std::int32_t{42};
    }
    OBIStream in(memory);
    // The inner record asks for four fields and gets two. Its frame ends at offset 16 and the
    // outer one at 20, so the outer limit must be back in force before mAfter is read; with the
    // inner limit still set, mAfter would stay 0.
    Outer greedy(4);
    std::int32_t trailing = 0;
    in >> greedy >> trailing;
    EXPECT_EQ(greedy.mInner.mSecond, 6);
    EXPECT_EQ(greedy.mInner.mExtra, 77);
    EXPECT_EQ(greedy.mAfter, 9);
    EXPECT_EQ(trailing, 42);
}

// The marker stands for an object without a body. Only its four bytes are consumed, so the 3 after
// it is read as the next value.
TEST(OBIStream, FrameLengthOfMinusOneLeavesTheObjectAsConstructed)
{
    OBMemObject memory = MemoryOf({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 3});
    OBIStream in(memory);
    TestRecord record(1, 2);
    std::int32_t after = 0;
    in >> record >> after;
    EXPECT_EQ(record.mFirst, 1);
    EXPECT_EQ(after, 3);
}

TEST(OBIStream, HostileFramesAndCountsAreCorrupt)
{
    // 0x7FFFFFFF would overflow 32 bits if added to the position 4. 0xFFFFFFFB is -5, which is not
    // the -1 allowed for an absent object. In the last case the frame of 6 leaves 2 bytes for a
    // four-byte field, although the store holds enough.
    const std::pair<const char*, Bytes> cases[] = {
        {"frame longer than the store", {0, 0, 0, 9, 0, 0, 0, 1}},
        {"frame length of 0x7FFFFFFF", {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}},
        {"negative frame length", {0xFF, 0xFF, 0xFF, 0xFB, 0, 0, 0, 1}},
        {"field cut by the frame end", {0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 2}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        OBMemObject memory = MemoryOf(bytes);
        OBIStream in(memory);
        TestRecord record;
        ExpectCorrupted([&] { in >> record; });
    }
}

TEST(OBIStream, CountLargerThanTheRestOfTheStoreIsCorrupt)
{
    // A string needs at least four bytes for its length, so a count of 3 needs 12 where 8 remain.
    // Two empty strings would have fitted, but the list stays empty because the count is refused
    // first.
    for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}}) {
        OBMemObject memory = MemoryOf(bytes);
        OBIStream in(memory);
        std::vector<std::string> texts;
        ExpectCorrupted([&] { in.ReadStringSet(texts); });
        EXPECT_TRUE(texts.empty());
    }
}

TEST(OBStreamObjectVector, WritesCountThenFramesAndReadingReplacesTheContent)
{
    std::vector<TestRecord> records{TestRecord(1, 1), TestRecord(2, 2), TestRecord(3, 3)};
    OBMemObject memory;
    {
        OBOStream out(memory);
        out << OBStreamObjectVector<TestRecord>(records);
    }
    const Bytes bytes = BytesOf(memory);
    // The adapter is framed like an object: four bytes of length, four of count, then 4 + 8 for
    // each record, 44 in all.
    ASSERT_EQ(bytes.size(), 4u + 4u + 3u * 12u);
    EXPECT_THAT(Bytes(bytes.begin() + 4, bytes.begin() + 12), ElementsAre(0, 0, 0, 3, 0, 0, 0, 8));

    std::vector<TestRecord> read{TestRecord(9, 9)};
    // The adapter works on the vector it is given, so the records read through it appear in read.
    OBStreamObjectVector<TestRecord> adapter(read);
    OBIStream in(memory);
    in >> adapter;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].mSecond, 3);
}

TEST(OBStreamObjectVector, HostileCountIsCorrupt)
{
    // The frame holds the count and one more number, 8 bytes. A count of 0x10000000 must be
    // refused before the vector is sized for it.
    OBMemObject memory = MemoryOf({0, 0, 0, 8, 0x10, 0, 0, 0, 0, 0, 0, 4});
    std::vector<TestRecord> read;
    OBStreamObjectVector<TestRecord> adapter(read);
    OBIStream in(memory);
    ExpectCorrupted([&] { in >> adapter; });
    EXPECT_TRUE(read.empty());
}

TEST(OBIStream, StreamBlocksCopyBetweenStreams)
{
    OBMemObject source = MemoryOf(Bytes(3000, 0x5A));
    OBMemObject framed;
    {
        OBIStream sourceIn(source);
        OBOStream out(framed);
        out.WriteStream(sourceIn);
    }
    // The 3000 bytes have a four-byte length in front.
    EXPECT_EQ(framed.GetSize(), 3004);
    OBMemObject copy;
    OBOStream copyOut(copy);
    OBIStream in(framed);
    in.ReadStream(copyOut);
    EXPECT_EQ(BytesOf(copy), Bytes(3000, 0x5A));
}

TEST(OBIStream, MemoryBufferLongerThanTheStoreIsCorrupt)
{
    OBMemObject memory = MemoryOf({0, 0, 0, 5, 1, 2});
    OBIStream in(memory);
    OBMemObject target = MemoryOf({9});
    // The length says 5 and 2 bytes are left. The check comes before the target is touched, so it
    // keeps its old byte.
    ExpectCorrupted([&] { in >> target; });
    EXPECT_EQ(BytesOf(target), Bytes{9});
}

class RecordingStreamProgress : public OBStreamProgress {
public:
    explicit RecordingStreamProgress(std::vector<std::string>& log) : mLog(log) {}
    void Start(std::string_view list, std::int32_t index, std::int32_t total) override
    {
        mLog.push_back("start " + std::string(list) + " " + std::to_string(index) + " " +
                       std::to_string(total));
    }
    void Increment(std::int32_t position) override { mLog.push_back(std::to_string(position)); }
    void Stop() override { mLog.push_back("stop"); }

private:
    std::vector<std::string>& mLog;
};

// The first and third reads happen outside StartProgress and StopProgress and leave no entry. The
// total of 8 is what remains at the start, 12 bytes less the 4 already read.
TEST(OBIStream, ReportsProgressOnlyWhileStarted)
{
    std::vector<std::string> log;
    OBStreamProgress::SetMaker([&] { return std::make_unique<RecordingStreamProgress>(log); });
    OBMemObject memory = MemoryOf({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3});
    OBIStream in(memory);
    std::int32_t value = 0;
    in >> value;
    in.StartProgress();
    in >> value;
    in.StopProgress();
    in >> value;
    // The maker is shared by all streams and refers to the local log, so it must be removed before
    // this test returns.
    OBStreamProgress::SetMaker(nullptr);
    EXPECT_THAT(log, ElementsAre("start Core 38 8", "4", "stop"));
}
}
