#include "Core/Common/files/OBPosixPath.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(OBPosixPathTest, CheckLockTellsLockedFromMissing)
{
    TemporaryFolder temporary;
    const std::string path = temporary.Write("Script.obx", "x");
    EXPECT_EQ(OBPosixPath::CheckLock(path), 0);
    OBFileSpec(path).GetImp()->SetLocked(true);
    EXPECT_EQ(OBPosixPath::CheckLock(path), OBPosixPath::kFileLocked);
    EXPECT_FALSE(OBPosixPath::IsWritable(path));
    EXPECT_EQ(OBPosixPath::CheckLock(temporary.Path() + "missing"), ENOENT);
    EXPECT_EQ(OBPosixPath::CheckLock(""), ENOENT);
}

TEST(OBPosixPathTest, FinalLinkTargetEndsAtANonLinkOrRefusesALoop)
{
    TemporaryFolder temporary;
    const std::string path = temporary.Write("Script.obx", "x");
    EXPECT_EQ(OBPosixPath::FinalLinkTarget(path), path);
    EXPECT_EQ(OBPosixPath::FinalLinkTarget(temporary.Path() + "missing"), temporary.Path() + "missing");
    std::filesystem::create_symlink("b", temporary.Path() + "a");
    std::filesystem::create_symlink("a", temporary.Path() + "b");
    EXPECT_THROW(OBPosixPath::FinalLinkTarget(temporary.Path() + "a"), OBFileException);
}

TEST(OBPosixPathTest, PathPieces)
{
    const struct {
        const char* path;
        const char* parent;
        const char* last;
    } cases[] = {
        {"/Users/a/Script.obx", "/Users/a/", "Script.obx"},
        {"/Users/a/", "/Users/a/", ""},
        {"Script.obx", "", "Script.obx"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OBPosixPath::ParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(OBPosixPath::LastComponent(c.path), c.last) << c.path;
    }
}

TEST(OBPosixPathTest, RelativeXdgSettingsAreIgnored)
{
    TemporaryFolder temporary;
    EXPECT_EQ(OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share"), temporary.Path() + "data/");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share"), home + "/.local/share/");
}

} // namespace
