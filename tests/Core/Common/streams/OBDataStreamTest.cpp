/*
 * Checks the byte layout of data streams and how they are read back, in order or by identifier. A
 * stream is an 8-byte header, signature and first link, followed by records that each carry a
 * link, an identifier and a length-framed body. The links chain the identified records by offset,
 * and FindObject follows them, while operator>> simply reads the next record. Streams are built
 * either by OBODataStream or by hand from Word and Concatenated, which also allows damaged ones.
 */
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::int32_t kElements = 0x654C454D; // 'eLEM'
constexpr std::int32_t kMacros = 0x6D43524F;   // 'mCRO'

TestRecord Identified(std::int32_t id, std::int32_t value)
{
    TestRecord record(value, value);
    record.SetID(id);
    return record;
}

// Big-endian, as in the stream; 0xFFFFFFFF is -1, which stands for no link or no identifier.
Bytes Word(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

Bytes Concatenated(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(OBODataStream, EmptyStreamIsTheHeaderAlone)
{
    OBMemObject memory;
    OBODataStream out(memory);
    EXPECT_EQ(BytesOf(memory), (Bytes{0x0B, 0x0B, 0x0B, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF}));
    out.Clear();
    // Clear changes the signature, and RecognisesHeaders expects this one to be reported as
    // locked.
    EXPECT_EQ(BytesOf(memory), (Bytes{0x0B, 0x99, 0x99, 0x99, 0xFF, 0xFF, 0xFF, 0xFF}));
}

class TwoIdentifiedRecords : public testing::Test {
protected:
    void SetUp() override
    {
        // The writer is local, so it is gone before a test looks at the bytes.
        OBODataStream out(mMemory);
        out << Identified(kElements, 1) << TestRecord(2, 2) << Identified(kMacros, 3);
    }
    OBMemObject mMemory;
};

TEST_F(TwoIdentifiedRecords, ChainLinksIdentifiedRecordsOnly)
{
    // A TestRecord body is two words, hence the length 8. Each record takes 4 + 4 + 4 + 8 = 20
    // bytes, so the three start at 8, 28 and 48. The header links to 8 and the first record to 48,
    // passing over the unidentified one at 28; the last identified record ends the chain with -1.
    const Bytes frame1 = Concatenated({Word(8), Word(1), Word(1)});
    EXPECT_EQ(BytesOf(mMemory),
              Concatenated({Word(0x0B0B0B0B), Word(8),
                            Word(48), Word(kElements), frame1,
                            Word(0xFFFFFFFF), Word(0xFFFFFFFF), Concatenated({Word(8), Word(2), Word(2)}),
                            Word(0xFFFFFFFF), Word(kMacros), Concatenated({Word(8), Word(3), Word(3)})}));
}

TEST_F(TwoIdentifiedRecords, ReadInOrderOrFoundByIdentifier)
{
    OBIDataStream in(mMemory);
    TestRecord first, second, third;
    in >> first >> second >> third;
    EXPECT_EQ(first.mFirst, 1);
    EXPECT_EQ(second.mFirst, 2);
    EXPECT_EQ(third.mFirst, 3);
    // Reading in order does not hand the stored identifier to the object, although this record was
    // written with kElements.
    EXPECT_EQ(first.GetID(), -1);

    TestRecord found;
    // All records have been read by now, so the search does not depend on the current position.
    EXPECT_TRUE(in.FindObject(found, kMacros));
    EXPECT_EQ(found.mFirst, 3);
    TestRecord absent(7, 7);
    EXPECT_FALSE(in.FindObject(absent, 0x41424344));
    // A failed search leaves the object as it was.
    EXPECT_EQ(absent.mFirst, 7);
}

TEST(OBODataStream, NestedObjectsCarryRecordWordsToo)
{
    std::vector<TestRecord> records{TestRecord(1, 1), TestRecord(2, 2)};
    OBMemObject memory;
    {
        OBODataStream out(memory);
        out << OBStreamObjectVector<TestRecord>(records);
    }
    // The element count, then for each element a link, an identifier, a length and two words: 4 +
    // 2 * 20 = 44 bytes.
    const Bytes body = Concatenated({Word(2), Word(0xFFFFFFFF), Word(0xFFFFFFFF), Word(8), Word(1),
                                     Word(1), Word(0xFFFFFFFF), Word(0xFFFFFFFF), Word(8), Word(2),
                                     Word(2)});
    const Bytes bytes = BytesOf(memory);
    ASSERT_EQ(bytes.size(), 8 + 12 + body.size());
    // The body starts at 20, after the 8-byte header and the vector's own link, identifier and
    // length.
    EXPECT_THAT(Bytes(bytes.begin() + 20, bytes.end()), ElementsAreArray(body));

    std::vector<TestRecord> read;
    // The adapter fills the vector it was given, so that vector must outlive it.
    OBStreamObjectVector<TestRecord> adapter(read);
    OBIDataStream in(memory);
    in >> adapter;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].mSecond, 2);
}

// One input with the answers expected before OpenHeader is called, its result, and the position it
// leaves.
struct HeaderCase {
    const char* name;
    Bytes bytes;
    bool isDataStream;
    bool isLocked;
    bool opensHeader;
    std::int32_t positionAfterOpen;
};

TEST(OBIDataStream, RecognisesHeaders)
{
    const Bytes ordinary = Concatenated({Word(0x0B0B0B0B), Word(0xFFFFFFFF)});
    const Bytes locked = Concatenated({Word(0x0B999999), Word(0xFFFFFFFF)});
    // OpenHeader also accepts a header at offset 128 and then stands at 128 + 8 = 136, though
    // IsDataStream looks only at the start and says no. When neither place has a header the
    // position is 8, and with fewer than 8 bytes it stays at 0.
    const HeaderCase cases[] = {
        {"ordinary", ordinary, true, false, true, 8},
        {"locked", locked, true, true, true, 8},
        {"behind a 128-byte block", Concatenated({Bytes(128, 0), ordinary}), false, false, true, 136},
        {"128 bytes without a header", Bytes(128, 0), false, false, false, 8},
        {"other data", Bytes(300, 'x'), false, false, false, 8},
        {"shorter than a header", Word(0x0B0B0B0B), false, false, false, 0},
        {"empty", {}, false, false, false, 0},
    };
    for (const HeaderCase& header : cases) {
        SCOPED_TRACE(header.name);
        OBMemObject memory = MemoryOf(header.bytes);
        OBIDataStream in(memory);
        EXPECT_EQ(in.IsDataStream(), header.isDataStream);
        EXPECT_EQ(in.IsLocked(), header.isLocked);
        EXPECT_EQ(in.OpenHeader(), header.opensHeader);
        EXPECT_EQ(in.GetPosition(), header.positionAfterOpen);
    }
}

TEST(OBIDataStream, RecordsAfterABlockAreReadInOrder)
{
    OBMemObject written;
    {
        OBODataStream out(written);
        out << TestRecord(4, 5);
    }
    OBMemObject prefixed = MemoryOf(Concatenated({Bytes(128, 0), BytesOf(written)}));
    OBIDataStream in(prefixed);
    // Reading must begin at 136, just past the header, so nothing below makes sense if this fails.
    ASSERT_TRUE(in.OpenHeader());
    TestRecord record;
    in >> record;
    EXPECT_EQ(record.mSecond, 5);
}

TEST(OBIDataStream, HostileChainsAreCorrupt)
{
    // The first record, at offset 8, has identifier 1 and links back to 8, so a search for 2 would
    // circle forever unless stopped. The second link points far past an 8-byte store, and the
    // third lands at offset 2, inside the header.
    const std::pair<const char*, Bytes> cases[] = {
        {"record linking to itself",
         Concatenated({Word(0x0B0B0B0B), Word(8), Word(8), Word(1), Word(0)})},
        {"link beyond the store", Concatenated({Word(0x0B0B0B0B), Word(0x7FFFFFF0)})},
        {"link into the header", Concatenated({Word(0x0B0B0B0B), Word(2), Word(0)})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        OBMemObject memory = MemoryOf(bytes);
        OBIDataStream in(memory);
        TestRecord record;
        EXPECT_THROW((void)in.FindObject(record, 2), OBException);
    }
}

TEST(OBIDataStream, TruncatedRecordIsCorrupt)
{
    // After the header comes a complete link, but only 2 of the identifier's 4 bytes.
    OBMemObject memory = MemoryOf(Concatenated({Word(0x0B0B0B0B), Word(0xFFFFFFFF), Word(0xFFFFFFFF), Bytes{0, 0}}));
    OBIDataStream in(memory);
    TestRecord record;
    EXPECT_THROW(in >> record, OBException);
}
}
