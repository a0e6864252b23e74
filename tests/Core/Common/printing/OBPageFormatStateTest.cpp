/*
 * Checks how a stored page format passes through a length-prefixed frame: kept as raw bytes and
 * written back unchanged, or dropped when the body holds none. Framed writes an object and returns
 * all its bytes, length included, while ReadFramed builds a frame around a body and reads an
 * object from it. Both work in memory, so expectations are exact bytes.
 */
#include "Core/Common/printing/OBPageFormatState.h"
#include "Core/Common/printing/OBPrinterConfig.h"

#include "Core/Common/base/OBException.h"

#include "tests/Core/Common/streams/StreamTestSupport.h"

#include <gtest/gtest.h>

namespace {

Bytes Framed(const OBStreamObject& object)
{
    OBMemObject memory;
    OBOStream out(memory);
    out.WriteObject(object);
    return BytesOf(memory);
}

// Reads the object from a frame around the body, then the number written after the frame.
std::uint32_t ReadFramed(OBStreamObject& object, const Bytes& body)
{
    // The length fills only the low byte of a big-endian word, so a body must stay under 256
    // bytes.
    Bytes bytes{0, 0, 0, static_cast<std::uint8_t>(body.size())};
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Getting 42 back shows that reading resumed exactly after the frame, however much of the body
    // the object used.
    bytes.insert(bytes.end(), {0, 0, 0, 42});
    OBMemObject memory = MemoryOf(bytes);
    OBIStream in(memory);
    in.ReadObject(object);
    std::uint32_t after = 0;
    in.ReadULong(after);
    return after;
}

// Marker 0xFDFD, a zero word, a size of 4, then 4 data bytes: 16 in all.
const Bytes kStoredPageFormat{0, 0, 0xFD, 0xFD, 0, 0, 0, 0, 0, 0, 0, 4, 'P', 'M', 'P', 'F'};

TEST(OBPageFormatState, ANewStateWritesAnEmptyFrame)
{
    EXPECT_EQ(Framed(OBPageFormatState()), (Bytes{0, 0, 0, 0}));
}

TEST(OBPageFormatState, AStoredPageFormatIsKeptAndWrittenBackAsItWas)
{
    OBPageFormatState state;
    EXPECT_EQ(ReadFramed(state, kStoredPageFormat), 42u);
    EXPECT_TRUE(state.HoldsPageFormat());
    EXPECT_EQ(state.GetData(), (Bytes{'P', 'M', 'P', 'F'}));
    Bytes expected{0, 0, 0, 16};
    expected.insert(expected.end(), kStoredPageFormat.begin(), kStoredPageFormat.end());
    EXPECT_EQ(Framed(state), expected);
}

TEST(OBPageFormatState, FramesWithoutAPageFormatLeaveItEmpty)
{
    const Bytes otherMarker{0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 'x'};
    const Bytes flagged{0, 0, 0xFD, 0xFD, 0, 0, 0, 1, 0, 0, 0, 1, 'x'};
    const Bytes sizeZero{0, 0, 0xFD, 0xFD, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Bytes& body : {otherMarker, flagged, sizeZero, Bytes{}}) {
        OBPageFormatState state;
        EXPECT_EQ(ReadFramed(state, body), 42u);
        EXPECT_FALSE(state.HoldsPageFormat());
        EXPECT_EQ(Framed(state), (Bytes{0, 0, 0, 0}));
    }
}

TEST(OBPageFormatState, ASizeBeyondTheFrameIsACorruptedFile)
{
    OBPageFormatState state;
    // The size word claims 0xFFFFFFF0 bytes where a single one is left in the frame.
    const Bytes huge{0, 0, 0xFD, 0xFD, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF0, 'x'};
    EXPECT_THROW(ReadFramed(state, huge), OBException);
    EXPECT_FALSE(state.HoldsPageFormat());
}

TEST(OBPrinterConfig, ReadsNothingAndTheFrameIsSkipped)
{
    OBPrinterConfig config;
    EXPECT_EQ(ReadFramed(config, kStoredPageFormat), 42u);
    EXPECT_EQ(Framed(config), (Bytes{0, 0, 0, 0}));
}

} // namespace
