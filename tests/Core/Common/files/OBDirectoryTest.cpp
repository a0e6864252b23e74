/*
 * Checks what OBDirectory makes, finds and deletes on disk, and where OBDirectoryFactory places
 * the program's folders. The calls differ in how they fail: GetFile and CreateSubdirectory answer
 * with an object that names nothing existing, DeleteItem answers false, and GetSubdirectory
 * throws. Names go in as Mac OS Roman and appear on disk as UTF-8, which is why the tests look at
 * the disk as well as at the returned objects.
 */
#include "Core/Common/files/OBDirectory.h"

#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBFileTypeRegistry.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// The path must end with a slash: "/a/" becomes "/a/x", whose folder is "/a/" again. Without it
// the parent folder would come out.
OBDirectory FolderAt(const std::string& path)
{
    return OBDirectory(OBFileSpec(path + "x").GetDirectory());
}

class OBDirectoryTest : public ::testing::Test {
protected:
    TemporaryFolder mTemporary;
    // Must stay below mTemporary, since members are initialized in order of declaration and this
    // one uses its path.
    OBDirectory mFolder = FolderAt(mTemporary.Path());
};

TEST_F(OBDirectoryTest, GetFileCreatesOnlyWhatIsMissing)
{
    mTemporary.Write("Kept.obx", "contents");
    // The file is already there, so it has to be found and not emptied.
    EXPECT_EQ(mFolder.GetFile("Kept.obx", 0).GetPath(), mTemporary.Path() + "Kept.obx");
    EXPECT_EQ(TemporaryFolder::Read(mTemporary.Path() + "Kept.obx"), "contents");

    const OBFile created = mFolder.GetFile("New.obx", 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(created.GetPath()));
    EXPECT_EQ(std::filesystem::file_size(created.GetPath()), 0u);
}

// Names are Mac OS Roman inside the system and UTF-8 on disk, whole however long.
TEST_F(OBDirectoryTest, NewFileNamesBecomeUTF8WithoutLoss)
{
    // The byte 8E is an e with an acute accent in Mac OS Roman, and becomes the two bytes C3 A9 on
    // disk. GetName() has to turn it back.
    const std::string roman = "Caf\x8E Sc\x8Ene";
    const OBFile file = mFolder.GetFile(roman, 0);
    EXPECT_TRUE(std::filesystem::exists(mTemporary.Path() + "Caf\xC3\xA9 Sc\xC3\xA9ne"));
    EXPECT_EQ(file.GetName(), roman);

    // Long, but still below the 255 bytes that common Linux file systems allow for a name.
    const std::string longName(240, 'n');
    EXPECT_EQ(mFolder.GetFile(longName, 0).GetName(), longName);
    EXPECT_TRUE(std::filesystem::exists(mTemporary.Path() + longName));
}

TEST_F(OBDirectoryTest, ASlashInANameStaysInThisFolder)
{
    // On disk a slash would separate a folder "Act 1" from a file "2", so it is stored as a colon.
    mFolder.GetFile("Act 1/2", 0);
    EXPECT_TRUE(std::filesystem::exists(mTemporary.Path() + "Act 1:2"));
}

TEST_F(OBDirectoryTest, AFileThatCannotBeMadeIsAnsweredMissing)
{
    // Too long for a file name on common Linux file systems, so creating it fails. GetFile does
    // not throw, and the caller learns of it by asking whether the file exists.
    const OBFile file = mFolder.GetFile(std::string(300, 'n'), 0);
    EXPECT_FALSE(OBFileSpec(file.GetPath()).Exists());
    EXPECT_FALSE(file.IsWritable());
}

TEST_F(OBDirectoryTest, CreateSubdirectoryReusesAnExistingFolder)
{
    const OBDirectory first = mFolder.CreateSubdirectory("Drafts");
    const OBDirectory second = mFolder.CreateSubdirectory("Drafts");
    EXPECT_EQ(first.GetPath(), mTemporary.Path() + "Drafts/");
    EXPECT_TRUE(first.Equals(second));
    EXPECT_EQ(first.GetName(), "Drafts");
    EXPECT_EQ(first.GetKind(), OBFileTypeRegistry::kFolderKind);
}

TEST_F(OBDirectoryTest, CreateSubdirectoryInAMissingFolderMakesNothing)
{
    // The missing parent is not made along the way, and the answer is a folder with an empty path.
    const OBDirectory made = FolderAt(mTemporary.Path() + "missing/").CreateSubdirectory("Drafts");
    EXPECT_EQ(made.GetPath(), "");
    EXPECT_FALSE(made.GetDirectorySpec().Exists());
    EXPECT_EQ(made.GetName(), "");
    EXPECT_FALSE(made.IsWritable());
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "missing"));
}

TEST_F(OBDirectoryTest, AnEmptyLocationHoldsNothing)
{
    OBDirectory empty{OBDirectorySpec()};
    const std::filesystem::path oldWorkingFolder = std::filesystem::current_path();
    // With an empty location, a bare name would be looked up in the working folder. That is moved
    // to where Stray.obx lies, so such a mix-up would find or delete a real file.
    std::filesystem::current_path(mTemporary.Path());
    mTemporary.Write("Stray.obx", "");

    EXPECT_EQ(empty.GetFile("Stray.obx", 0).GetPath(), "");
    EXPECT_FALSE(empty.DeleteItem("Stray.obx"));
    EXPECT_THROW(empty.GetSubdirectory("data"), OBPathNotFoundException);
    EXPECT_EQ(empty.CreateSubdirectory("New").GetPath(), "");
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "New"));
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(oldWorkingFolder);
}

TEST_F(OBDirectoryTest, GetSubdirectoryThrowsForAMissingFolder)
{
    mTemporary.Write("File", "");
    // "File" exists but is not a folder, and must be reported in the same way as a missing one.
    for (const char* name : {"Missing", "File"}) {
        try {
            mFolder.GetSubdirectory(name);
            // Reached when nothing was thrown. The catch is written out so that the message can be
            // compared too.
            ADD_FAILURE() << name;
        } catch (const OBPathNotFoundException& error) {
            EXPECT_EQ(error.GetMessage(), "Directory " + mTemporary.Path() + name + " not found");
        }
    }
}

TEST_F(OBDirectoryTest, DeleteItemRemovesFilesAndEmptyFoldersOnly)
{
    mTemporary.Write("File", "");
    mTemporary.Write("Full/Inside", "");
    mFolder.CreateSubdirectory("Empty");

    EXPECT_FALSE(mFolder.DeleteItem("Missing"));
    // A folder with something in it is refused and not emptied.
    EXPECT_FALSE(mFolder.DeleteItem("Full"));
    EXPECT_TRUE(std::filesystem::exists(mTemporary.Path() + "Full/Inside"));
    EXPECT_TRUE(mFolder.DeleteItem("File"));
    EXPECT_TRUE(mFolder.DeleteItem("Empty"));
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "File"));
    EXPECT_FALSE(std::filesystem::exists(mTemporary.Path() + "Empty"));
}

TEST_F(OBDirectoryTest, UserFoldersAreMadeOnDemandUnderTheXdgDataFolder)
{
    const std::string dataHome = mTemporary.Path() + "data/";
    // The test does not set the data folder itself, but relies on it lying in the temporary
    // folder. It must not exist yet, or the checks below would not show that it is made on demand.
    ASSERT_FALSE(std::filesystem::exists(dataHome));

    OBDirectoryFactory& factory = OBDirectoryFactory::Get();
    EXPECT_EQ(factory.GetUserApplicationSupportFolder().GetPath(), dataHome);
    const OBDirectory userData = factory.GetUserDataFolder();
    EXPECT_EQ(userData.GetPath(), dataHome + "ombrel/");
    EXPECT_TRUE(std::filesystem::is_directory(dataHome + "ombrel"));
}

TEST_F(OBDirectoryTest, InstallationFoldersLieBesideTheExecutable)
{
    OBDirectoryFactory& factory = OBDirectoryFactory::Get();
    const std::string executableFolder = factory.GetExecutableFolder().GetPath();
    // The last slash is cut off so that GetDirectory() gives the parent: /opt/bin/ becomes
    // /opt/bin, its folder is /opt/, and the installation is /opt/resources/.
    const std::string installation = OBFileSpec(executableFolder.substr(0, executableFolder.size() - 1))
                                         .GetDirectory()
                                         .GetPath() + "resources/";
    EXPECT_EQ(factory.GetApplicationFolder().GetPath(), installation);
    EXPECT_EQ(factory.GetDataFolder().GetPath(), installation + "Data/");
    EXPECT_EQ(factory.GetStationeryFolder().GetPath(), installation + "Stationery/");
    EXPECT_TRUE(factory.GetDataFolder().Exists());
}

} // namespace
