/*
 * Checks that a file is replaced completely or not at all. A writer is made for a target, takes
 * data through Write and puts it in place only on Commit; going away without a commit leaves the
 * old contents. The tests work in a temporary folder and count its items to see that no helper
 * file stays behind.
 */
#include "Core/Common/OBAtomicFileWriter.h"

#include "Core/Common/OBException.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// Counts direct entries only; a leftover beside the target would make it 2.
std::size_t ItemCount(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

TEST(OBAtomicFileWriterTest, AnUnfinishedWriteLeavesTheTargetAsItWas)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    {
        OBAtomicFileWriter writer(target);
        // The block ends the writer before the file is read, so its destructor's cleanup is
        // covered too.
        writer.Write("new", 3);
    }
    EXPECT_EQ(TemporaryFolder::Read(target), "old");
    EXPECT_EQ(ItemCount(temporary.Path()), 1u);
}

TEST(OBAtomicFileWriterTest, CommitReplacesOnlyWhenAllowed)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    {
        OBAtomicFileWriter writer(target);
        writer.Write("new", 3);
        // The target exists, so kNever refuses and the old contents stay.
        EXPECT_THROW(writer.Commit(OBFileReplace::kNever), OBFileException);
    }
    EXPECT_EQ(TemporaryFolder::Read(target), "old");
    OBAtomicFileWriter writer(target);
    writer.Write("new", 3);
    writer.Commit(OBFileReplace::kExisting);
    EXPECT_EQ(TemporaryFolder::Read(target), "new");
    EXPECT_EQ(ItemCount(temporary.Path()), 1u);
}

TEST(OBAtomicFileWriterTest, AMissingFolderIsAFileError)
{
    TemporaryFolder temporary;
    // The constructor itself throws, before anything is written.
    EXPECT_THROW(OBAtomicFileWriter(temporary.Path() + "missing/Script.obx"), OBFileException);
}

} // namespace
