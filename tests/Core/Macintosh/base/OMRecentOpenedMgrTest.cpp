/*
 * Checks the list of recently opened files: its order and limit, what is stored between runs, the
 * menu made from it and the commands of that menu. The fixture puts a preferences store in memory
 * in place of the current one and makes a manager over it. Destroying the manager and making
 * another over the same store plays the part of a program restart. The files are real ones in a
 * temporary folder, because the manager drops missing files when it starts.
 */
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "carbon-wrappers/OMCMenu.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/MemoryPrefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class OMRecentOpenedMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The old store has to go before the new one is made, and the manager comes last because
        // it reads its list from the store when constructed.
        delete OBPrefsDataStore::Instance();
        mPrefs = new MemoryPrefs;
        mManager = std::make_unique<OMRecentOpenedMgr>();
    }
    void TearDown() override
    {
        // The manager goes first, so the store is there for as long as the manager lives.
        mManager.reset();
        delete OBPrefsDataStore::Instance();
    }

    // A new manager over what the last one stored, as at the next start.
    void Restart()
    {
        mManager.reset();
        mManager = std::make_unique<OMRecentOpenedMgr>();
    }
    // Names count from 1 but the result from 0: paths[0] is "Script 1.obx". The folder argument
    // needs its closing slash, since it is simply put before the name.
    std::vector<std::string> Files(int count, const std::string& folder = "")
    {
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i)
            paths.push_back(mFolder.Write(folder + "Script " + std::to_string(i) + ".obx", "x"));
        return paths;
    }

    TemporaryFolder mFolder;
    MemoryPrefs* mPrefs = nullptr;
    std::unique_ptr<OMRecentOpenedMgr> mManager;
};

TEST_F(OMRecentOpenedMgrTest, KeepsTheFifteenNewestNewestFirst)
{
    // One more than the limit: adding the sixteenth pushes out paths[0], so the list runs from
    // paths[15] down to paths[1].
    const auto paths = Files(16);
    for (const auto& path : paths)
        mManager->AddFile(path);
    const auto kept = mManager->GetPaths();
    ASSERT_EQ(kept.size(), 15u);
    EXPECT_EQ(kept.front(), paths[15]);
    EXPECT_EQ(kept.back(), paths[1]);
    Restart();
    EXPECT_EQ(mManager->GetPaths(), kept);
}

TEST_F(OMRecentOpenedMgrTest, AFileIsListedOnceAndFilesAreToldApartByTheirWholePath)
{
    const auto here = Files(2);
    // This file has the same name as here[0] and differs only in its folder, so comparing names
    // alone would merge the two.
    const auto there = Files(1, "other/");
    mManager->AddFile(here[0]);
    mManager->AddFile(here[1]);
    mManager->AddFile(there[0]);
    // Adding a listed file again moves it to the front instead of making a second entry.
    mManager->AddFile(here[0]);
    EXPECT_EQ(mManager->GetPaths(), (std::vector<std::string>{here[0], there[0], here[1]}));
}

TEST_F(OMRecentOpenedMgrTest, AStoredMaximumTrimsTheListAndSurvivesTheNextStart)
{
    const auto paths = Files(12);
    for (const auto& path : paths)
        mManager->AddFile(path);
    mManager->SetMaxCount(5);
    Restart();
    EXPECT_EQ(mManager->GetMaxCount(), 5u);
    // Of twelve files the five newest stay, paths[11] down to paths[7].
    EXPECT_EQ(mManager->GetPaths(), (std::vector<std::string>{paths[11], paths[10], paths[9], paths[8], paths[7]}));
}

TEST_F(OMRecentOpenedMgrTest, FilesGoneWhileTheProgramWasNotRunningAreDroppedAtStart)
{
    const auto paths = Files(2);
    mManager->AddFile(paths[0]);
    mManager->AddFile(paths[1]);
    mManager.reset();
    // The file is removed while no manager exists, so only the check at the next start can notice
    // it.
    std::remove(paths[0].c_str());
    mManager = std::make_unique<OMRecentOpenedMgr>();
    EXPECT_EQ(mManager->GetPaths(), std::vector<std::string>{paths[1]});
}

TEST_F(OMRecentOpenedMgrTest, NothingIsRecordedWhileRecordingIsOff)
{
    const auto paths = Files(2);
    mManager->AddFile(paths[0]);
    mManager->SetRecording(false);
    mManager->AddFile(paths[1]);
    // A file added while recording is off is ignored, and the entries already there stay.
    EXPECT_EQ(mManager->GetPaths(), std::vector<std::string>{paths[0]});
}

TEST_F(OMRecentOpenedMgrTest, TheClearCommandEmptiesTheListAndWhatIsStored)
{
    for (const auto& path : Files(3))
        mManager->AddFile(path);
    // The command works without a menu item in the event.
    OMCCommandEvent clear(OMRecentOpenedMgr::kClearCommand, 0);
    EXPECT_EQ(mManager->ObeyCommand(clear), noErr);
    EXPECT_TRUE(mManager->GetPaths().empty());
    // A new manager reads the store again, which shows that the stored list was emptied too and
    // not just the one in memory.
    Restart();
    EXPECT_TRUE(mManager->GetPaths().empty());
}

// Each item as its text and command, "disabled" marking the ones that cannot be chosen.
std::vector<std::string> Items(OMCMenu& menu)
{
    std::vector<std::string> items;
    // Menu items count from 1, so the last index is the count itself.
    for (MenuItemIndex index = 1; index <= menu.CountItems(); ++index) {
        OMCMenuItem item(menu, index);
        std::string text = item.GetText() + " " + std::to_string(item.GetCommandID());
        if (!IsMenuItemEnabled(menu.GetMenuRef(), index))
            text += " disabled";
        items.push_back(text);
    }
    return items;
}

TEST_F(OMRecentOpenedMgrTest, TheMenuShowsTheEntriesAndTheClearItemOrThatThereAreNone)
{
    OMCMenu menu(1, 0);
    mManager->RebuildMenu(menu.GetMenuRef());
    // An empty list gives a single item in brackets that carries command 0 and cannot be chosen.
    const std::string none = "(" + OBXMLStringMgr::Get().GetString("kNoneStr") + ") 0 disabled";
    EXPECT_EQ(Items(menu), std::vector<std::string>{none});

    const auto paths = Files(3);
    for (const auto& path : paths)
        mManager->AddFile(path);
    // The same menu is filled again: its old contents are replaced, or the item for the empty list
    // would still be there.
    mManager->RebuildMenu(menu.GetMenuRef());
    const std::string open = " " + std::to_string(OMRecentOpenedMgr::kOpenEntryCommand);
    // Entries show the file name without its folder, newest first. The " 0" is the separator, with
    // no text and command 0.
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"Script 3.obx" + open, "Script 2.obx" + open,
                                                     "Script 1.obx" + open, " 0",
                                                     OBXMLStringMgr::Get().GetString("kClearMenuTitle") + " " +
                                                         std::to_string(OMRecentOpenedMgr::kClearCommand)}));

    // Three entries and the separator come before it, so the clear item is number 5.
    OMCMenuItem clearItem(menu, 5);
    OMCCommandEvent clear(OMRecentOpenedMgr::kClearCommand, 0, &clearItem);
    EXPECT_EQ(mManager->ObeyCommand(clear), noErr);
    mManager->RebuildMenu(menu.GetMenuRef());
    EXPECT_EQ(Items(menu), std::vector<std::string>{none});
}

// Notes each path it is asked to open and then fails, to show what the caller does with the
// exception.
class OpeningMgr : public OMRecentOpenedMgr {
public:
    void OpenEntry(const std::string& path) override
    {
        mOpened.push_back(path);
        throw std::runtime_error("cannot open");
    }
    std::vector<std::string> mOpened;
};

TEST_F(OMRecentOpenedMgrTest, OpeningAnEntryCountsFromOneAndKeepsFailuresIn)
{
    // The fixture's manager is ended so that only one manager works over the store.
    mManager.reset();
    OpeningMgr manager;
    const auto paths = Files(2);
    manager.AddFile(paths[0]);
    manager.AddFile(paths[1]);
    OMCMenu menu(1, 0);
    manager.RebuildMenu(menu.GetMenuRef());
    // Item 2 is the older of the two files, paths[0]. Counted from 0 it would be past the end.
    OMCMenuItem second(menu, 2);
    OMCCommandEvent open(OMRecentOpenedMgr::kOpenEntryCommand, 0, &second);
    // The exception from OpenEntry stays inside ObeyCommand, which still reports the command as
    // handled.
    EXPECT_EQ(manager.ObeyCommand(open), noErr);
    // There is no third entry, so OpenEntry is not called and mOpened keeps its one path.
    manager.OpenEntryAt(3);
    EXPECT_EQ(manager.mOpened, std::vector<std::string>{paths[0]});
}

} // namespace
