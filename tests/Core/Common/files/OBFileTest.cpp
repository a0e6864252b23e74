/*
 * Runs file objects against real files in a private temporary folder and checks kinds, copies,
 * moves, opening for writing, locks, streams and comparison. Folder() makes a directory on disk
 * and wraps it, and files are then named inside it or built from a path that was just written.
 * Posix() reaches the implementation behind an OBFile, whose calls answer with error codes instead
 * of booleans. Each test has its own temporary folder, so none depends on what another leaves
 * behind.
 */
#include "Core/Common/files/OBFile.h"

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBFileTypeRegistry.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/streams/OBFileStream.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

class OBFileTest : public ::testing::Test {
protected:
    // The directory is created first, because wrapping a missing one and naming a file in it
    // throws. The "x" is only a last component for GetDirectory() to strip; no such file is made.
    OBDirectory Folder(const std::string& name = "") const
    {
        std::filesystem::create_directories(mTemporary.Path() + name);
        return OBDirectory(OBFileSpec(mTemporary.Path() + name + "/x").GetDirectory());
    }

    // Casting to a reference means that an implementation of another class throws std::bad_cast
    // instead of giving a null pointer.
    OBPosixFile& Posix(const OBFile& file) const { return dynamic_cast<OBPosixFile&>(*file.GetImp()); }

    TemporaryFolder mTemporary;
};

TEST_F(OBFileTest, KindComesFromTheLowerCasedExtension)
{
    const int scriptKind = OBFileTypeRegistry::KindOfExtension("obx");
    // If "obx" were unknown, the first two cases would agree with the last two and prove nothing,
    // so the test stops here.
    ASSERT_NE(scriptKind, OBFileTypeRegistry::kUnknownKind);
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"Script.obx", scriptKind},
        {"Script.OBX", scriptKind},
        {"Script", OBFileTypeRegistry::kUnknownKind},
        {"Script.unknown", OBFileTypeRegistry::kUnknownKind},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Folder().FileNamed(c.name).GetKind(), c.kind) << c.name;
    EXPECT_EQ(Folder().GetKind(), OBFileTypeRegistry::kFolderKind);
    EXPECT_FALSE(Folder().IsFile());
}

TEST_F(OBFileTest, ADotInAFolderNameIsNoExtension)
{
    // The full path ends in "old.obx/Script", so the search for a dot has to stay within the last
    // component.
    EXPECT_EQ(Folder("old.obx").FileNamed("Script").GetKind(), OBFileTypeRegistry::kUnknownKind);
}

TEST_F(OBFileTest, FileInAMissingFolderThrows)
{
    // Folder() would create the directory, so the missing one is wrapped by hand. Wrapping it is
    // allowed; naming a file in it throws.
    const OBDirectory missing(OBFileSpec(mTemporary.Path() + "missing/x").GetDirectory());
    EXPECT_THROW(OBFile(missing, "Script.obx"), OBPathNotFoundException);
}

TEST_F(OBFileTest, CopyMakesAWholeCopyAndReplacesOnlyWhenAsked)
{
    const OBFile source(OBFileSpec(mTemporary.Write("a/Script.obx", "new")));
    // Copy does not make the target's folder, so it has to exist beforehand.
    Folder("b");
    const OBFileSpec target(mTemporary.Path() + "b/Copy.obx");

    EXPECT_TRUE(source.Copy(target, OBFileReplace::kNever));
    EXPECT_EQ(TemporaryFolder::Read(target.GetPath()), "new");

    mTemporary.Write("b/Copy.obx", "old");
    // Refusing to replace is answered with false, and the old contents must still be there
    // afterwards.
    EXPECT_FALSE(source.Copy(target, OBFileReplace::kNever));
    EXPECT_EQ(TemporaryFolder::Read(target.GetPath()), "old");
    EXPECT_TRUE(source.Copy(target, OBFileReplace::kExisting));
    EXPECT_EQ(TemporaryFolder::Read(target.GetPath()), "new");
    // Nothing but the copy is left in the target folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mTemporary.Path() + "b"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(OBFileTest, CopyOrMoveIntoAMissingFolderFailsAndTouchesNothing)
{
    const OBFile source(OBFileSpec(mTemporary.Write("Script.obx", "x")));
    const OBFileSpec target(mTemporary.Path() + "missing/Script.obx");
    EXPECT_FALSE(source.Copy(target, OBFileReplace::kNever));
    // Copy only says that it failed, while Move returns the errno value, here ENOENT for the
    // absent target folder.
    EXPECT_EQ(Posix(source).Move(target, OBFileReplace::kNever), ENOENT);
    EXPECT_TRUE(std::filesystem::exists(mTemporary.Path() + "Script.obx"));
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "missing"));
}

TEST_F(OBFileTest, MoveTakesTheObjectAlong)
{
    const OBFile file(OBFileSpec(mTemporary.Write("Script.obx", "x")));
    Folder("b");
    mTemporary.Write("b/Taken.obx", "other");

    // The refused move leaves the file where it was, so the next move can start from the same
    // object.
    EXPECT_EQ(Posix(file).Move(OBFileSpec(mTemporary.Path() + "b/Taken.obx"), OBFileReplace::kNever), EEXIST);
    EXPECT_EQ(Posix(file).Move(OBFileSpec(mTemporary.Path() + "b/Moved.obx"), OBFileReplace::kNever), 0);
    // The move went through the implementation, yet the const OBFile answers with the new path:
    // the path belongs to the object they share.
    EXPECT_EQ(file.GetPath(), mTemporary.Path() + "b/Moved.obx");
    EXPECT_EQ(TemporaryFolder::Read(file.GetPath()), "x");
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "Script.obx"));
}

TEST_F(OBFileTest, ASecondWriterFindsTheFileInUse)
{
    const OBFile file(OBFileSpec(mTemporary.Write("Script.obx", "x")));
    OBPosixFile& posix = Posix(file);
    EXPECT_EQ(posix.Close(), 0);
    ASSERT_EQ(posix.Open(true), 0);

    // A separate object on the same path plays the other opener; the conflict lies between the two
    // open files, not within one object.
    OBPosixFile second(file.GetPath());
    EXPECT_EQ(second.Open(true), OBFileImp::kFileInUse);
    EXPECT_EQ(second.Open(false), 0);
    // This is true while the first object still holds the file for writing, so it does not promise
    // that Open(true) will succeed.
    EXPECT_TRUE(second.CanOpenForWriting());

    EXPECT_EQ(posix.Close(), 0);
    // The second object is still open for reading from above and can go straight to writing once
    // the first has closed.
    EXPECT_EQ(second.Open(true), 0);
    EXPECT_FALSE(OBPosixFile(mTemporary.Path() + "missing").CanOpenForWriting());
}

TEST_F(OBFileTest, MissingOrLockedFilesAreNotWritable)
{
    const OBFile file(OBFileSpec(mTemporary.Write("Script.obx", "x")));
    EXPECT_TRUE(file.IsWritable());
    // The lock is set through a different object, so the file object has to find it on disk and
    // not in a state of its own.
    OBFileSpec(file.GetPath()).GetImp()->SetLocked(true);
    EXPECT_FALSE(file.IsWritable());
    EXPECT_FALSE(Folder().FileNamed("missing").IsWritable());
}

TEST_F(OBFileTest, FileStreamsOpenOverAFileObject)
{
    const OBFile file = Folder().GetFile("Notes.txt", 0);
    {
        // The inner block ends the writer before the reader opens the same file.
        OBFileStream out(file, OBFileStreamMode::kWrite);
        ASSERT_EQ(out.GetOpenError(), 0);
        out.Write("words", 5);
    }
    // Exactly five bytes are read and no terminator follows, hence the explicit length when the
    // string is built.
    char read[5] = {};
    OBFileStream in(file, OBFileStreamMode::kRead);
    in.Read(read, 5);
    EXPECT_EQ(std::string(read, 5), "words");
}

TEST_F(OBFileTest, FilesCompareByFullPath)
{
    const OBFile first = Folder("a").FileNamed("Script.obx");
    EXPECT_TRUE(first.Equals(Folder("a").FileNamed("Script.obx")));
    EXPECT_FALSE(first.Equals(Folder("b").FileNamed("Script.obx")));
    // A directory is not merely unequal to a file: comparing the two throws.
    EXPECT_THROW(first.Equals(Folder("a")), std::bad_cast);
}

} // namespace
