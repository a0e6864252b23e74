/*
 * Checks the folder used for runtime files when the session names none, and that MakePrivateFolder
 * turns down a symbolic link. The first test works on the real folder under /tmp, not a temporary
 * one.
 */
#include "platform/toolbox/PrivateFolder.h"

#include "Core/Common/base/OBException.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unsets the session's runtime folder for one test and puts it back.
class NoRuntimeVariable {
public:
    NoRuntimeVariable()
    {
        // An unset variable leaves mOld without a value, which differs from one set to an empty
        // string. The destructor then leaves it unset.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            mOld = old;
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~NoRuntimeVariable()
    {
        if (mOld)
            ::setenv("XDG_RUNTIME_DIR", mOld->c_str(), 1);
    }
    NoRuntimeVariable(const NoRuntimeVariable&) = delete;
    NoRuntimeVariable& operator=(const NoRuntimeVariable&) = delete;

private:
    std::optional<std::string> mOld;
};

TEST(PrivateFolderTest, WithoutASessionRuntimeFolderTheProgramsOwnPrivateOneServes)
{
    // Has to come before UserRuntimeFolder, which would otherwise find the session's own folder.
    const NoRuntimeVariable unset;
    const std::string folder = UserRuntimeFolder();
    EXPECT_EQ(folder, "/tmp/ombrel-" + std::to_string(::getuid()));
    struct stat status {};
    // lstat looks at the path itself, so a link to a folder would fail the check below.
    ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(PrivateFolderTest, ALinkToAPrivateFolderIsRefused)
{
    TemporaryFolder temporary;
    // The target is a proper private folder, so the link alone can be the reason for the refusal.
    MakePrivateFolder(temporary.Path() + "real");
    std::filesystem::create_directory_symlink(temporary.Path() + "real", temporary.Path() + "link");
    EXPECT_THROW(MakePrivateFolder(temporary.Path() + "link"), OBException);
}

} // namespace
