/*
 * Checks the path helpers beneath the file classes: lock and readability checks, bounded reading,
 * link following, splitting of paths and the choice of XDG folders. The checks return 0 or a code,
 * either an errno value or one of OBPosixPath's own, while ReadRegularFile throws an
 * OBFileException that carries the same code. Files, pipes and links are made for real in a
 * temporary folder.
 */
#include "Core/Common/files/OBPosixPath.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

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
    // An empty path counts as missing, not as the current folder.
    EXPECT_EQ(OBPosixPath::CheckLock(""), ENOENT);
}

TEST(OBPosixPathTest, ReadRegularFileNeverWaitsNorReadsBeyondItsLimit)
{
    TemporaryFolder temporary;
    const std::string file = temporary.Write("Settings", "twelve bytes");
    // The limit is inclusive: twelve bytes pass with a limit of 12 and fail with EFBIG at 11.
    EXPECT_EQ(OBPosixPath::ReadRegularFile(file, 12), "twelve bytes");
    const std::string pipe = temporary.Path() + "pipe";
    // Opening a pipe for reading normally blocks until a writer comes, so a wrong order of checks
    // would hang this test, not fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zeros = temporary.Path() + "zeros";
    // The device never ends, and its reported size gives no warning of that. The refusal has to
    // come from the kind of file behind the link.
    std::filesystem::create_symlink("/dev/zero", zeros);
    const struct {
        std::string path;
        std::size_t limit;
        std::int32_t code;
    } cases[] = {
        {file, 11, EFBIG},
        {pipe, 100, OBPosixPath::kNotARegularFile},
        {zeros, 100, OBPosixPath::kNotARegularFile},
        {temporary.Path(), 100, EISDIR},
        {temporary.Path() + "missing", 100, ENOENT},
    };
    for (const auto& c : cases) {
        try {
            OBPosixPath::ReadRegularFile(c.path, c.limit);
            ADD_FAILURE() << c.path << " was read";
        } catch (const OBFileException& refused) {
            EXPECT_EQ(refused.GetCode(), c.code) << c.path;
        }
        // CheckReadableFile is given no limit, so the file that was merely too large counts as
        // readable; the other codes agree with the exception's.
        EXPECT_EQ(OBPosixPath::CheckReadableFile(c.path), c.code == EFBIG ? 0 : c.code) << c.path;
    }
}

TEST(OBPosixPathTest, FinalLinkTargetEndsAtANonLinkOrRefusesALoop)
{
    TemporaryFolder temporary;
    const std::string path = temporary.Write("Script.obx", "x");
    EXPECT_EQ(OBPosixPath::FinalLinkTarget(path), path);
    EXPECT_EQ(OBPosixPath::FinalLinkTarget(temporary.Path() + "missing"), temporary.Path() + "missing");
    // The two links name each other by relative text, which has to be resolved in the folder of
    // the link. Looked up from the working directory, "b" would normally be missing and end the
    // chain without an exception.
    std::filesystem::create_symlink("b", temporary.Path() + "a");
    std::filesystem::create_symlink("a", temporary.Path() + "b");
    EXPECT_THROW(OBPosixPath::FinalLinkTarget(temporary.Path() + "a"), OBFileException);
}

TEST(OBPosixPathTest, PathPieces)
{
    // The parent keeps its trailing slash, so parent and last component joined give the path back,
    // even when either is empty.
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
    // Nothing is set here beforehand: TemporaryFolder has already pointed the variable into its
    // own folder. The answer ends in a slash.
    EXPECT_EQ(OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share"), temporary.Path() + "data/");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // Building a string from a null pointer is undefined, so an unset HOME is turned into an empty
    // string.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share"), home + "/.local/share/");
}

} // namespace
