/*
 * Checks how file and folder specifications build paths, answer for places that do not exist, lock
 * files and compare. OBFileSpec and OBDirectorySpec pass their work to an implementation object
 * reached through GetImp(), which is null for an empty folder specification. Some tests use
 * made-up paths because the text alone decides, while those about existence and locking need real
 * files.
 */
#include "Core/Common/files/OBFileSpec.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// The specification takes over the implementation object. The path may come with or without a
// slash at the end.
OBDirectorySpec FolderSpec(const std::string& path)
{
    return OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path));
}

TEST(OBFileSpecTest, EmptySpecificationsNameNothing)
{
    const OBFileSpec file;
    EXPECT_EQ(file.GetName(), "");
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.GetDirectory().GetImp(), nullptr);

    const OBDirectorySpec folder;
    EXPECT_EQ(folder.GetPath(), "");
    EXPECT_FALSE(folder.Exists());
}

TEST(OBFileSpecTest, FileInFolderFollowsTheFolderPathDirectly)
{
    TemporaryFolder temporary;
    const OBDirectorySpec folder = FolderSpec(temporary.Path() + "scripts");
    // The folder has to exist before the file specification below is made, since one made in a
    // missing folder comes out empty.
    ASSERT_TRUE(std::filesystem::create_directory(temporary.Path() + "scripts"));

    EXPECT_EQ(folder.GetPath(), temporary.Path() + "scripts/");
    const OBFileSpec file(folder, "Script.obx");
    EXPECT_EQ(file.GetPath(), temporary.Path() + "scripts/Script.obx");
    EXPECT_EQ(file.GetName(), "Script.obx");
    // Existence is asked of the disk on each call, so the same object gives a different answer
    // once the file is written.
    EXPECT_FALSE(file.Exists());
    temporary.Write("scripts/Script.obx", "x");
    EXPECT_TRUE(file.Exists());
}

TEST(OBFileSpecTest, FolderOfAPathKeepsItsSlash)
{
    const OBFileSpec file("/Users/a/Script.obx");
    EXPECT_EQ(file.GetDirectory().GetPath(), "/Users/a/");
    EXPECT_EQ(file.GetName(), "Script.obx");
}

TEST(OBFileSpecTest, SpecificationInAMissingFolderNamesNoPlace)
{
    TemporaryFolder temporary;
    // The folder is missing, so even the name is dropped, and the result looks like an empty
    // specification.
    const OBFileSpec file(FolderSpec(temporary.Path() + "missing"), "Script.obx");
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_EQ(file.GetName(), "");
    EXPECT_FALSE(file.GetDirectory().Exists());
}

TEST(OBFileSpecTest, LockingTakesAwayWritePermission)
{
    TemporaryFolder temporary;
    const OBFileSpec file(temporary.Write("Script.obx", "x"));
    EXPECT_FALSE(file.GetImp()->IsLocked());
    file.GetImp()->SetLocked(true);
    EXPECT_TRUE(file.GetImp()->IsLocked());
    file.GetImp()->SetLocked(false);
    EXPECT_FALSE(file.GetImp()->IsLocked());

    // A path with no file behind it can be named, but changing its lock is an error and not a
    // silent no-op.
    const OBFileSpec missing(temporary.Path() + "missing");
    EXPECT_THROW(missing.GetImp()->SetLocked(true), OBFileException);
}

TEST(OBFileSpecTest, FoldersCompareByExactPath)
{
    EXPECT_TRUE(FolderSpec("/Users/a").Equals(FolderSpec("/Users/a")));
    EXPECT_TRUE(FolderSpec("/Users/a/").Equals(FolderSpec("/Users/a")));
    // Upper and lower case count as different, while a slash at the end, as in the line above,
    // does not.
    EXPECT_FALSE(FolderSpec("/users/a").Equals(FolderSpec("/Users/a")));
    EXPECT_TRUE(OBDirectorySpec().Equals(OBDirectorySpec()));
    // An empty specification is not the root folder, though it equals another empty one.
    EXPECT_FALSE(OBDirectorySpec().Equals(FolderSpec("/")));
}

// Two files of one name in different folders are different files.
TEST(OBFileSpecTest, FilesCompareByFullPathNotName)
{
    const OBFileSpec first("/a/Script.obx");
    // The objects are compared and not the pointers, which would differ for two specifications of
    // one file. The temporary on the right lives until the end of the statement, so its
    // implementation is still there.
    EXPECT_TRUE(*first.GetImp() == *OBFileSpec("/a/Script.obx").GetImp());
    EXPECT_FALSE(*first.GetImp() == *OBFileSpec("/b/Script.obx").GetImp());
}

} // namespace
