/*
 * Saves sets of fake documents through OBWorkspace and reads the result back from the preferences.
 * Open() makes a document with a scripted path and window position, Save() turns the live
 * documents into numbered preference keys, and Stored() reads one key. OBWorkspace().Open() hands
 * the stored files to the opener callback, which records their paths in mOpened. The preferences
 * factory and the opener are shared by the whole process, so the fixture sets them up on
 * construction and takes them down again on destruction.
 */
#include "Core/Common/documents/OBWorkspace.h"

#include "Core/Common/documents/OBWorkspaceHelper.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "tests/Core/Common/OBDocumentFakes.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

namespace {

class WorkspacePlatform : public FakePlatformDocument {
public:
    explicit WorkspacePlatform(std::string path) : mPath(std::move(path)) {}
    OBFileSpec GetFileSpec() const override { return mPath.empty() ? OBFileSpec() : OBFileSpec(mPath); }

private:
    std::string mPath;
};

// Window positions as a test lays them out: the number of document windows in front of each.
class ScriptedWindowOrder : public OBWorkspaceHelper {
public:
    // Documents are looked up by address, and at() throws for one that no test has given a
    // position.
    int GetWindowIndex(const OBDocument& document) const override { return mIndexes.at(&document); }
    std::map<const OBDocument*, int> mIndexes;
};

class OBWorkspaceTest : public testing::Test {
protected:
    OBWorkspaceTest()
    {
        // The old factory goes first. The new one is not kept in a member, because Instance() is
        // how the destructor reaches it.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        mOrder = new ScriptedWindowOrder;
        OBDocument::SetFileOpener([this](const OBFileSpec& file) { mOpened.push_back(file.GetPath()); });
    }
    ~OBWorkspaceTest() override
    {
        // The opener captured this, so it must be emptied before the fixture is gone.
        OBDocument::SetFileOpener({});
        delete OBPreferencesFactory::Instance();
    }

    // A document of a file made in the folder, or untitled for an empty name, with that many windows in front.
    PlainDocument& Open(const std::string& name, int windowsInFront)
    {
        std::string path;
        // An untitled document keeps an empty path, which its platform answers with an empty
        // OBFileSpec.
        if (!name.empty()) {
            path = mFolder.Path() + name;
            std::ofstream(path) << name;
        }
        mPlatforms.push_back(std::make_unique<WorkspacePlatform>(path));
        mDocuments.push_back(std::make_unique<PlainDocument>());
        mDocuments.back()->Initialize(mPlatforms.back().get());
        mOrder->mIndexes[mDocuments.back().get()] = windowsInFront;
        return *mDocuments.back();
    }

    std::string Stored(int position) const
    {
        // The file starts out as "/", so a key that gave no path can be told from a stored one and
        // is answered with an empty string.
        OBFile file(OBFileSpec(std::string("/")));
        OBPreference().GetFile(OBWorkspace::KeyFor(position), file);
        return file.GetPath() == "/" ? std::string() : file.GetPath();
    }

    TemporaryFolder mFolder;
    StSingletonSetAside<OBWorkspaceHelper> mHelperSetAside;
    ScriptedWindowOrder* mOrder;
    // Declared before mDocuments and so destroyed after them, since each document was initialized
    // with a raw pointer to its platform.
    std::vector<std::unique_ptr<WorkspacePlatform>> mPlatforms;
    std::vector<std::unique_ptr<PlainDocument>> mDocuments;
    std::vector<std::string> mOpened;
};

TEST_F(OBWorkspaceTest, StoresTheDocumentsBackToFrontAndReopensThemSoTheFrontOneEndsInFront)
{
    // From back to front the windows are untitled (3), B (2), A (1) and C (0). The untitled one
    // takes no number, so B gets key 1, A key 2 and C key 3.
    Open("A.obx", 1);
    Open("B.obx", 2);
    Open("C.obx", 0);
    Open("", 3);
    OBWorkspace().Save();

    EXPECT_EQ(Stored(1), mFolder.Path() + "B.obx");
    EXPECT_EQ(Stored(2), mFolder.Path() + "A.obx");
    EXPECT_EQ(Stored(3), mFolder.Path() + "C.obx");
    EXPECT_FALSE(OBPreference().Exists(OBWorkspace::KeyFor(4))) << "an untitled document is not stored";

    EXPECT_TRUE(OBWorkspace().Open());
    EXPECT_EQ(mOpened, (std::vector<std::string>{mFolder.Path() + "B.obx", mFolder.Path() + "A.obx",
                                                 mFolder.Path() + "C.obx"}));
}

TEST_F(OBWorkspaceTest, ADeletedFileIsSkippedAndTheListKept)
{
    Open("A.obx", 1);
    Open("B.obx", 0);
    OBWorkspace().Save();
    // A lay behind B and so holds key 1. Opening must pass over it, go on to key 2 and leave key 1
    // stored.
    std::filesystem::remove(mFolder.Path() + "A.obx");

    EXPECT_TRUE(OBWorkspace().Open());
    EXPECT_EQ(mOpened, std::vector<std::string>{mFolder.Path() + "B.obx"});
    EXPECT_TRUE(OBPreference().Exists(OBWorkspace::KeyFor(1)));
}

TEST_F(OBWorkspaceTest, AGapEndsTheListAndTheNextSaveRemovesWhatLayBeyondIt)
{
    // All four files exist, so a file left out below is left out because of its key. Key 3 is
    // missing, which ends the list after 2.obx.
    for (const char* name : {"1.obx", "2.obx", "4.obx", "x.obx"})
        std::ofstream(mFolder.Path() + name) << name;
    OBPreference().SetFile(OBWorkspace::KeyFor(1), OBFile(OBFileSpec(mFolder.Path() + "1.obx")));
    OBPreference().SetFile(OBWorkspace::KeyFor(2), OBFile(OBFileSpec(mFolder.Path() + "2.obx")));
    OBPreference().SetFile(OBWorkspace::KeyFor(4), OBFile(OBFileSpec(mFolder.Path() + "4.obx")));
    OBPreference().SetFile("WorkspaceFolder", OBFile(OBFileSpec(mFolder.Path() + "x.obx")));

    EXPECT_TRUE(OBWorkspace().Open());
    EXPECT_EQ(mOpened, (std::vector<std::string>{mFolder.Path() + "1.obx", mFolder.Path() + "2.obx"}));

    Open("A.obx", 0);
    // One document rewrites key 1. Key 2 follows directly, but key 4 lies behind the gap at 3, so
    // a removal that stopped at the first missing key would leave it.
    OBWorkspace().Save();
    EXPECT_EQ(Stored(1), mFolder.Path() + "A.obx");
    EXPECT_FALSE(OBPreference().Exists(OBWorkspace::KeyFor(2)));
    EXPECT_FALSE(OBPreference().Exists(OBWorkspace::KeyFor(4)));
    EXPECT_TRUE(OBPreference().Exists("WorkspaceFolder")) << "only the numbered keys are the workspace's";
}

TEST_F(OBWorkspaceTest, QuittingWithNothingOpenClearsTheListAndTheNextStartOpensNothing)
{
    Open("A.obx", 0);
    OBWorkspace().Save();
    // Destroying the documents is what takes them out of the next Save.
    mDocuments.clear();
    OBWorkspace().Save();

    EXPECT_FALSE(OBPreference().Exists(OBWorkspace::KeyFor(1)));
    EXPECT_FALSE(OBWorkspace().Open());
    EXPECT_TRUE(mOpened.empty());
}

TEST_F(OBWorkspaceTest, AnyPathRoundTrips)
{
    // The tab, comma, newline, UTF-8 bytes and backslash could each be taken for a separator or an
    // escape in stored text.
    Open("tab\there, new\nline \xC3\xA9 and \\ backslash.obx", 0);
    OBWorkspace().Save();
    ASSERT_TRUE(OBWorkspace().Open());
    EXPECT_EQ(mOpened, std::vector<std::string>{mFolder.Path() + "tab\there, new\nline \xC3\xA9 and \\ backslash.obx"});
}

} // namespace
