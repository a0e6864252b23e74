/*
 * Feeds damaged documents to the reading code and requires that each is either read or refused
 * with an OBException. A valid document, made of a header and two bodies, is cut at each shorter
 * length and then changed at random places. ReadDocument walks through it as a reader would and
 * turns an OBException into false; other exceptions escape and fail the test.
 */
#include "Core/Common/streams/OBDocumentHeader.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// A record that uses every kind of variable-length field.
class Body : public OBStreamObject {
public:
    Body() : OBStreamObject(0x626F6479) {}

    // Mirrors the order in Write. The stream block at the end is copied into a buffer that is then
    // dropped, which still exercises the copying and moves past the block.
    void Read(OBIStream& stream) override
    {
        OBStreamObjectVector<TestRecord> records(mRecords);
        stream >> mText >> mWords >> records >> mBuffer;
        OBMemObject copied;
        OBOStream copy(copied);
        stream.ReadStream(copy);
    }
    void Write(OBOStream& stream) const override
    {
        const OBStreamObjectVector<TestRecord> records(mRecords);
        OBMemObject block = MemoryOf(Bytes(40, 3));
        OBIStream blockIn(block);
        stream << mText << mWords << records << mBuffer;
        stream.WriteStream(blockIn);
    }

    OBString mText{"INT. HOUSE - DAY"};
    std::vector<std::string> mWords{"one", "two"};
    std::vector<TestRecord> mRecords{TestRecord(1, 2), TestRecord(3, 4)};
    OBMemObject mBuffer = MemoryOf(Bytes(20, 9));
};

Bytes ValidDocument()
{
    OBMemObject memory;
    {
        OBODataStream out(memory);
        out << OBSPDocumentHeader(false) << Body() << Body();
    }
    return BytesOf(memory);
}

// Everything a document reader does; a bad document may only end in an OBException.
// True when the document read as written.
bool ReadDocument(const Bytes& bytes)
{
    OBMemObject memory = MemoryOf(bytes);
    OBIDataStream in(memory);
    try {
        if (!in.IsDataStream() && !in.OpenHeader())
            return false;
        OBSPDocumentHeader header(false);
        Body first, second, found;
        // A new Body already holds two records. Without clearing them, the size checks below would
        // pass even if nothing had been read.
        first.mRecords.clear();
        second.mRecords.clear();
        in >> header >> first >> second;
        return header.IsReadable() && first.mRecords.size() == 2 && second.mRecords.size() == 2 &&
               in.FindObject(found, found.GetID());
    } catch (const OBException&) {
        return false;
    }
}

TEST(HostileInput, EveryTruncationOfADocumentIsReadOrRefused)
{
    const Bytes document = ValidDocument();
    ASSERT_TRUE(ReadDocument(document));
    // Stops one short of the full size, since the whole document does read. A cut exactly between
    // the bodies fails too, because the second body's records stay empty.
    for (std::size_t length = 0; length < document.size(); ++length)
        EXPECT_FALSE(ReadDocument(Bytes(document.begin(), document.begin() + static_cast<long>(length))))
            << length;
}

TEST(HostileInput, CorruptedBytesAreReadOrRefused)
{
    const Bytes document = ValidDocument();
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> position(0, document.size() - 1);
    const std::uint8_t values[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    std::uniform_int_distribution<std::size_t> value(0, std::size(values) - 1);
    for (int run = 0; run < 2000; ++run) {
        Bytes mutated = document;
        for (int change = 0; change < 3; ++change)
            mutated[position(random)] = values[value(random)];
        // The result is ignored on purpose: a change may hit harmless text or write the value
        // already there, so true and false are both valid. What counts is that nothing but an
        // OBException is thrown.
        ReadDocument(mutated);
    }
}
}
