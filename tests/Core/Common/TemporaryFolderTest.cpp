/*
 * Checks that destroying a temporary folder leaves the permissions of a file linked from inside it
 * unchanged.
 */
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

TEST(TemporaryFolderTest, GoingLeavesWhatALinkInsideLeadsToAsItWas)
{
    TemporaryFolder outer;
    const std::string kept = outer.Write("kept.obx", "kept");
    ::chmod(kept.c_str(), 0444);
    {
        TemporaryFolder inner;
        std::filesystem::create_symlink(kept, inner.Path() + "link.obx");
    }
    // The inner folder is destroyed by now, while outer still holds the linked file.
    struct stat status {};
    ASSERT_EQ(::stat(kept.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
}

} // namespace
