/*
 * Checks the streamed form of OBTxeData. One test reads the fields of a fresh object back one by
 * one and so pins their order and starting values. The other reads an object whose writer added a
 * field and checks that the reader still lands on what follows it. Both write into an OBMemObject,
 * rewind it and read the same bytes.
 */
#include "TxeText/Common/text/OBTxeData.h"

#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kNextField = 0x5EED;

// A writer of a later version that appends a field of its own.
class LaterData : public OBTxeData {
public:
    void Write(OBOStream& stream) const override
    {
        OBTxeData::Write(stream);
        stream.WriteLong(-7);
    }
};

TEST(OBTxeDataTest, NewSettingsAreWrittenInTheirFixedOrder)
{
    OBMemObject memory;
    {
        OBODataStream output(memory);
        OBTxeData().Write(output);
    }
    memory.SetPosition(0);
    OBIDataStream input(memory);
    OBColor foreground = OBColor::White();
    OBColor invisibles;
    // The flags and the leading start at values other than the expected ones, so a read that set
    // nothing would fail.
    bool fill = true;
    bool center = true;
    std::uint32_t leading = 0;
    OBSpellCheckDocData ignoreLists;
    bool reserved = true;
    foreground.Read(input);
    invisibles.Read(input);
    input >> fill >> center >> leading >> ignoreLists >> reserved;

    EXPECT_EQ(foreground, OBColor::Black());
    EXPECT_EQ(invisibles, OBColor::MidGray());
    EXPECT_FALSE(fill);
    EXPECT_FALSE(center);
    EXPECT_EQ(leading, 1u);
    EXPECT_TRUE(ignoreLists.mIgnoredWords.empty());
    EXPECT_EQ(ignoreLists.mIgnoredRanges.size(), 0u);
    EXPECT_FALSE(reserved);
    EXPECT_TRUE(input.AtEnd());
}

TEST(OBTxeDataTest, AFieldAppendedByALaterWriterIsSkipped)
{
    LaterData later;
    later.mDocumentLeading = OBDocumentLeading::VeryTight;
    later.mReservedFlag = true;
    OBMemObject memory;
    {
        OBODataStream output(memory);
        output.WriteObject(later);
        // If the extra -7 were not passed over, next would come back as -7 instead of 0x5EED.
        output.WriteLong(kNextField);
    }
    memory.SetPosition(0);
    OBIDataStream input(memory);
    OBTxeData data;
    input.ReadObject(data);
    std::int32_t next = 0;
    input.ReadLong(next);

    EXPECT_EQ(data.mDocumentLeading, OBDocumentLeading::VeryTight);
    EXPECT_TRUE(data.mReservedFlag);
    EXPECT_EQ(next, kNextField);
}

} // namespace
