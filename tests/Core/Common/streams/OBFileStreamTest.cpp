/*
 * Checks the buffering of a file stream against a fake disk, and the POSIX file implementation
 * against real files in a temporary folder. OBFileStream owns an OBFileStreamImp and passes work
 * down to it; the fake one logs the writes that arrive, so the tests can tell how many there were,
 * where they landed and when. Small writes stay in a block until the stream is flushed or
 * destroyed, which is why several tests close the stream's scope before they look at the result.
 */
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBPosixFileStreamImp.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
using testing::ElementsAre;
using testing::Pair;

// A platform file in memory that logs every write as (offset, length).
struct FakeDisk {
    Bytes bytes;
    std::vector<std::pair<std::int32_t, std::int32_t>> writes;
};

class FakeFileImp : public OBFileStreamImp {
public:
    explicit FakeFileImp(FakeDisk& disk) : mDisk(disk) {}

    // Logs the position before moving it, so an entry shows where the write began. The disk grows
    // when the write ends past its size and is never cut here: 2 bytes at position 3 of a 3-byte
    // disk make it 5.
    void Write(const void* bytes, std::int32_t count) override
    {
        mDisk.writes.emplace_back(mPosition, count);
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        if (mDisk.bytes.size() < static_cast<std::size_t>(mPosition + count))
            mDisk.bytes.resize(mPosition + count);
        std::copy(first, first + count, mDisk.bytes.begin() + mPosition);
        mPosition += count;
    }
    // Does no range check of its own: position plus count must lie within the disk. Refusing a
    // longer read is left to the stream above, and the test for reading past the end depends on
    // that.
    void Read(void* buffer, std::int32_t count) override
    {
        std::copy_n(mDisk.bytes.begin() + mPosition, count, static_cast<std::uint8_t*>(buffer));
        mPosition += count;
    }
    std::int32_t GetPosition() const override { return mPosition; }
    void SetPosition(std::int32_t position) override { mPosition = position; }
    std::int32_t GetSize() const override { return static_cast<std::int32_t>(mDisk.bytes.size()); }
    void SetSize(std::int32_t size) override { mDisk.bytes.resize(size); }
    void FlushVolume() override {}
    std::int32_t Open(OBFileStreamMode) override { return 0; }
    void Close() override {}

private:
    // Belongs to the test, not to this object. It has to outlive the stream, since the tests
    // inspect it after the stream has destroyed its file implementation.
    FakeDisk& mDisk;
    std::int32_t mPosition = 0;
};

std::unique_ptr<OBFileStreamImp> FileOn(FakeDisk& disk)
{
    return std::make_unique<FakeFileImp>(disk);
}

TEST(OBFileStream, SmallWritesInsideOneBlockReachTheFileInOneFlush)
{
    FakeDisk disk;
    {
        OBFileStream file(FileOn(disk), OBFileStreamMode::kWrite);
        file.Write("abc", 3);
        file.SetPosition(0);
        file.Write("X", 1);
        file.SetPosition(3);
        file.Write("de", 2);
        // All three writes are still in the block here. Going back to overwrite 'a' and then on to
        // offset 3 does not force a flush, and the destructor sends the five bytes as one write.
        EXPECT_TRUE(disk.writes.empty());
    }
    EXPECT_THAT(disk.writes, ElementsAre(Pair(0, 5)));
    EXPECT_EQ(disk.bytes, (Bytes{'X', 'b', 'c', 'd', 'e'}));
}

TEST(OBFileStream, LargeWriteAfterBufferedBytesLandsAtTheLogicalPosition)
{
    FakeDisk disk;
    const Bytes large(20000, 0x42);
    {
        OBFileStream file(FileOn(disk), OBFileStreamMode::kWrite);
        file.Write(Bytes(100, 0x11).data(), 100);
        file.SetPosition(10);
        // The 100 buffered bytes must go out before the large write. In the other order they would
        // overwrite offsets 10 to 99 of the new data. Offset 9 keeps 0x11, and the end lies at 10
        // + 20000 = 20010.
        file.Write(large.data(), 20000);
        EXPECT_EQ(file.GetSize(), 20010);
    }
    EXPECT_THAT(disk.writes, ElementsAre(Pair(0, 100), Pair(10, 20000)));
    ASSERT_EQ(disk.bytes.size(), 20010u);
    EXPECT_EQ(disk.bytes[9], 0x11);
    EXPECT_EQ(disk.bytes[10], 0x42);
    EXPECT_EQ(disk.bytes[20009], 0x42);
}

TEST(OBFileStream, ReadsThroughOneBlockAndLargeReadsDirectly)
{
    FakeDisk disk;
    // A byte holds its own offset modulo 256, so offset 10000 holds 16 and a read from a wrong
    // place is likely to show.
    for (int i = 0; i < 30000; ++i)
        disk.bytes.push_back(static_cast<std::uint8_t>(i));
    OBFileStream file(FileOn(disk), OBFileStreamMode::kRead);
    std::uint8_t small[2];
    file.SetPosition(10238);
    file.Read(small, 2);
    EXPECT_EQ(small[1], static_cast<std::uint8_t>(10239));
    file.SetPosition(10000);
    file.Read(small, 1);
    EXPECT_EQ(small[0], static_cast<std::uint8_t>(10000));
    // Starts at 10001, one past the small read, and ends at 25000. The logical position has to
    // hold even where the bytes do not come through the block.
    Bytes large(15000);
    file.Read(large.data(), 15000);
    EXPECT_EQ(large[0], static_cast<std::uint8_t>(10001));
    EXPECT_EQ(large[14999], static_cast<std::uint8_t>(25000));
    EXPECT_EQ(file.GetPosition(), 25001);
}

TEST(OBFileStream, ReadingPastTheEndIsCorruptAndLeavesTheBufferAlone)
{
    FakeDisk disk{{1, 2, 3}, {}};
    OBFileStream file(FileOn(disk), OBFileStreamMode::kRead);
    std::uint8_t buffer[4] = {9, 9, 9, 9};
    EXPECT_THROW(file.Read(buffer, 4), OBException);
    EXPECT_THAT(buffer, ElementsAre(9, 9, 9, 9));
}

TEST(OBFileStream, ShrinkingReachesTheFileAtOnce)
{
    FakeDisk disk{Bytes(50, 1), {}};
    OBFileStream file(FileOn(disk), OBFileStreamMode::kWrite);
    file.Write("ab", 2);
    // The stream is still open when the disk is checked, so the buffered 'a' must already have
    // been written and the 50 old bytes cut, without waiting for the destructor.
    file.SetSize(1);
    EXPECT_EQ(disk.bytes, (Bytes{'a'}));
}

class TemporaryFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/obstreamsXXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    // rmdir removes only an empty folder, so a test that creates a file under a name other than
    // "file" has to delete it itself.
    void TearDown() override
    {
        ::unlink(Path("file").c_str());
        ::rmdir(mFolder.c_str());
    }
    std::string Path(const char* name) const { return mFolder + "/" + name; }

    std::string mFolder;
};

using OBPosixFileStreamImpTest = TemporaryFolder;

TEST_F(OBPosixFileStreamImpTest, StreamsRoundTripThroughARealFile)
{
    {
        OBFileStream file(std::make_unique<OBPosixFileStreamImp>(Path("file")), OBFileStreamMode::kWrite);
        ASSERT_EQ(file.GetOpenError(), 0);
        OBOStream out(file);
        out << TestRecord(1, 2) << std::string(12000, 'q') << true;
        file.Flush();
    }
    // The writing stream's scope has ended, so this reads what reached the file and not what a
    // buffer still held.
    OBFileStream file(std::make_unique<OBPosixFileStreamImp>(Path("file")), OBFileStreamMode::kRead);
    OBIStream in(file);
    TestRecord record;
    std::string text;
    bool flag = false;
    in >> record >> text >> flag;
    EXPECT_EQ(record.mSecond, 2);
    EXPECT_EQ(text, std::string(12000, 'q'));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(OBPosixFileStreamImpTest, WritingOverALongerFileTruncatesIt)
{
    std::ofstream(Path("file")) << std::string(100, 'z');
    {
        OBFileStream file(std::make_unique<OBPosixFileStreamImp>(Path("file")), OBFileStreamMode::kWrite);
        OBOStream out(file);
        out.WriteShort(7);
    }
    std::ifstream back(Path("file"), std::ios::binary);
    // The expected text starts with a zero byte, so its length is given explicitly; the extra
    // parentheses keep the declaration from being parsed as a function.
    const std::string content((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, std::string("\0\x07", 2));
}

// Constructing a stream on a missing file does not throw. The error code is kept for GetOpenError,
// and RequireOpen turns the same code into an exception.
TEST_F(OBPosixFileStreamImpTest, MissingFileReportsItsOpenErrorAndRequiringItOpenThrowsThatError)
{
    OBFileStream file(std::make_unique<OBPosixFileStreamImp>(Path("missing")), OBFileStreamMode::kRead);
    EXPECT_EQ(file.GetOpenError(), ENOENT);
    try {
        file.RequireOpen();
        ADD_FAILURE() << "a file that did not open must throw";
    } catch (const OBFileException& error) {
        EXPECT_EQ(error.GetCode(), ENOENT);
        EXPECT_EQ(error.GetMessage(), "File error");
    }

    std::ofstream(Path("file")) << "x";
    const OBFileStream opened(std::make_unique<OBPosixFileStreamImp>(Path("file")), OBFileStreamMode::kRead);
    EXPECT_NO_THROW(opened.RequireOpen());
}
}
