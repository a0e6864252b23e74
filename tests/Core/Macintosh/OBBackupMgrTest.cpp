/*
 * Saves a real document into a temporary folder and checks the dated copies that the backup
 * manager makes beside it. The fixture fixes the time zone, the wall clock and the preferences, so
 * the names and the default folder are known beforehand. Each save then runs the whole path: find
 * the folder, name the copy, write it, prune old ones, and ask or tell the user when the folder is
 * unusable. The manager's settings are static and so shared by the tests, which is why SetUp and
 * TearDown replace the preferences and the clock.
 */
#include "Core/Common/documents/OBBackupMgr.h"
#include "Core/Common/documents/StSuspendBackups.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/strings/OBStringResource.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TestDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using Kind = OBQuestion::Kind;

// 2024-01-01 12:00:30 in the fixture's time zone, UTC.
constexpr std::time_t kNoon = 1704110430;
// Year, month, day, hour and minute of kNoon; the 30 seconds are dropped.
constexpr const char* kNoonDigits = "202401011200";

// Looks the text up by number, so the checks compare with the resource and not with a copy of its
// wording.
std::string Numbered(std::int32_t number)
{
    return OBStringResource(number).GetString();
}

// Bare file names without the folder, in a set because directory order is unspecified.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

class OBBackupMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Remembered only if it was set, so that TearDown can tell an empty zone from none and
        // unset the variable again.
        if (const char* zone = std::getenv("TZ"))
            mOldZone = zone;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        // Reads mNow at each call, so a test moves time by changing the member. The function holds
        // this fixture's address and must be taken back before the fixture dies.
        OBBackupMgr::SetWallClock([this] { return mNow; });
        mDocument = TestDocument::Make();
        mDocument->Type("FADE IN:");
    }
    void TearDown() override
    {
        mDocument->DoClose();
        // Lets whatever closing has queued run while the clock and preferences it may use are
        // still there.
        RunLoop::Instance().RunUntilIdle();
        OBBackupMgr::SetWallClock({});
        delete OBPreferencesFactory::Instance();
        if (mOldZone)
            ::setenv("TZ", mOldZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    std::string DefaultFolder() const { return mFolder.Path() + "data/ombrel/Ombrel 8/Backup"; }
    // A folder of the test's own, chosen as the backup folder.
    std::string ChooseFolder(const std::string& name)
    {
        const std::string path = mFolder.Path() + name;
        // Has to exist before it is chosen; a chosen folder that is missing leads to a question at
        // the next save.
        fs::create_directories(path);
        OBBackupMgr::SetDirectory(OBDirectory(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(path))));
        return path;
    }
    bool SaveAs(const std::string& name) { return mDocument->SaveAs(OBFileSpec(mFolder.Path() + name)); }

    TemporaryFolder mFolder;
    ScriptedResponder mResponder;
    TestDocument* mDocument = nullptr;
    std::time_t mNow = kNoon;
    std::optional<std::string> mOldZone;
};

TEST_F(OBBackupMgrTest, ACopyIsNamedByTheMinuteAndTheSavedNameCutTo15Characters)
{
    struct Case {
        const char* saved;
        const char* base;
    };
    // Only the last extension is cut, so draft.v2 keeps its dot, and .obr becomes .obx. "Twenty
    // characte" is exactly 15 characters: six, a space and eight.
    for (const Case& c : {Case{"Pilot.obx", "Pilot"}, Case{"Twenty characters!!!.obr", "Twenty characte"},
                          Case{"No extension", "No extension"}, Case{"draft.v2.obx", "draft.v2"}})
        EXPECT_EQ(OBBackupMgr::BackupFileName(c.saved), std::string(kNoonDigits) + c.base + ".obx") << c.saved;
}

TEST_F(OBBackupMgrTest, OnlyNamesOfTwelveDigitsAShortNameAnOptionalNumberAndObxAreBackups)
{
    struct Case {
        std::string name;
        bool backup;
    };
    const std::string digits = kNoonDigits;
    // The digits may stand without a name, and a number after a space does not count towards the
    // 15 characters. Refused are another extension or none, a letter among the twelve digits, a
    // name of 16 characters, "2x" in place of a number, and anything after .obx.
    for (const Case& c : {Case{digits + "Pilot.obx", true}, Case{digits + ".obx", true},
                          Case{digits + "Pilot 2.obx", true}, Case{digits + "Twenty characte 12.obx", true},
                          Case{digits + "notes.txt", false}, Case{"123456789012", false},
                          Case{"20240101120XPilot.obx", false}, Case{digits + "Sixteen characte.obx", false},
                          Case{digits + "Twenty characte 2x.obx", false}, Case{digits + "Pilot.obx.bak", false}})
        EXPECT_EQ(OBBackupMgr::IsBackupFileName(c.name), c.backup) << c.name;
}

TEST_F(OBBackupMgrTest, TheFirstSaveMakesTheDefaultFolderWithoutAQuestionAndCopiesTheDocumentThere)
{
    ASSERT_TRUE(SaveAs("Pilot.obx"));
    EXPECT_EQ(TemporaryFolder::Read(DefaultFolder() + "/" + kNoonDigits + "Pilot.obx"), "FADE IN:");
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_TRUE(mResponder.Asked().empty());
}

TEST_F(OBBackupMgrTest, TwoSavesInOneMinuteKeepBothCopies)
{
    const std::string folder = ChooseFolder("backups");
    ASSERT_TRUE(SaveAs("Pilot.obx"));
    mDocument->Type(" EXT.");
    // From 12:00:30 to 12:00:50, still the same minute, so the second copy would have the first
    // one's name and takes a 2 instead.
    mNow += 20;
    mDocument->DoSave();
    const std::string first = std::string(kNoonDigits) + "Pilot.obx";
    const std::string second = std::string(kNoonDigits) + "Pilot 2.obx";
    EXPECT_EQ(Names(folder), (std::set<std::string>{first, second}));
    EXPECT_EQ(TemporaryFolder::Read(folder + "/" + first), "FADE IN:");
    EXPECT_EQ(TemporaryFolder::Read(folder + "/" + second), "FADE IN: EXT.");
}

TEST_F(OBBackupMgrTest, PruningKeepsTheMaximumByDeletingTheOldestAndLeavesForeignFilesAlone)
{
    struct Case {
        int present;
        int maximum;
        int left;
        bool oldestGone;
    };
    // The new copy counts towards the maximum: 50 old ones and one new make 51, so the oldest
    // goes, while 49 and one make exactly 50 and all stay. With a maximum of 0 the copy just made
    // is still kept, which leaves 1.
    for (const Case& c : {Case{50, 50, 50, true}, Case{49, 50, 50, false}, Case{3, 0, 1, true}}) {
        const std::string name = "backups" + std::to_string(c.present) + "-" + std::to_string(c.maximum);
        const std::string folder = ChooseFolder(name);
        OBBackupMgr::SetMaximumFiles(c.maximum);
        for (int minute = 0; minute < c.present; ++minute)
            mFolder.Write(name + "/2023010112" + (minute < 10 ? "0" : "") + std::to_string(minute) + "Old.obx", "old");
        // Each begins with twelve digits but is not a backup name. The one of zeros sorts before
        // all the backups, so pruning by name alone would take it first.
        for (const char* foreign : {"202401011200notes.txt", "123456789012", "000000000000Zero.txt"})
            mFolder.Write(name + "/" + foreign, "foreign");
        ASSERT_TRUE(SaveAs("Pilot.obx"));

        const std::set<std::string> names = Names(folder);
        // The 3 are the foreign files, which neither count towards the maximum nor get deleted.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(c.left + 3)) << c.present << " " << c.maximum;
        EXPECT_EQ(names.contains("202301011200Old.obx"), !c.oldestGone) << c.present;
        EXPECT_TRUE(names.contains(std::string(kNoonDigits) + "Pilot.obx"));
        EXPECT_TRUE(names.contains("123456789012") && names.contains("202401011200notes.txt"));
    }
}

TEST_F(OBBackupMgrTest, ASaveWhileSuspendedMakesNoCopyAndTheSuspensionEndsWithTheEarlierValue)
{
    for (const bool active : {true, false}) {
        // Both starting values are tried, since a guard that simply switched backups on at its end
        // would pass with true and fail with false.
        OBBackupMgr::SetActive(active);
        {
            StSuspendBackups suspension;
            {
                StSuspendBackups nested;
            }
            // The nested guard put back the value it found, which was already off, so backups stay
            // off until the outer one ends.
            EXPECT_FALSE(OBBackupMgr::IsActive());
            ASSERT_TRUE(SaveAs("Pilot.obx"));
        }
        EXPECT_EQ(OBBackupMgr::IsActive(), active);
    }
    // Not even the folder is made when no copy is.
    EXPECT_FALSE(fs::exists(DefaultFolder()));
}

TEST_F(OBBackupMgrTest, AFailedBackupIsShownWithWhyAndTheSaveStands)
{
    // A file where the default folder would be made.
    mFolder.Write("data/ombrel/Ombrel 8/Backup", "in the way");
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(SaveAs("Pilot.obx"));
    EXPECT_EQ(mResponder.LastAsked().mMessage, Numbered(121));
    // Where it was to go, and why it could not.
    const std::string& why = mResponder.LastAsked().mExplanation;
    // The reason must name the place and the obstacle in plain words, without the general "File
    // error" text. \xD3 is the closing quotation mark in Mac OS Roman.
    EXPECT_NE(why.find("Ombrel 8/Backup\xD3 is a file, not a folder."), std::string::npos) << why;
    EXPECT_EQ(why.find("File error"), std::string::npos) << why;
    EXPECT_EQ(TemporaryFolder::Read(mFolder.Path() + "Pilot.obx"), "FADE IN:");
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(TemporaryFolder::Read(DefaultFolder()), "in the way");
}

TEST_F(OBBackupMgrTest, AChosenFolderThatHasGoneIsReplacedByAnotherOrBackupsStayOff)
{
    const std::string gone = ChooseFolder("gone");
    fs::remove(gone);
    const std::string other = mFolder.Path() + "other";
    fs::create_directories(other);
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {other};
    // OK to the alert leads on to the folder chooser, whose answer becomes the new backup folder
    // and gets the copy of this same save.
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::ChooseFolder, chosen);
    ASSERT_TRUE(SaveAs("Pilot.obx"));
    const OBQuestion& alert = mResponder.Asked().front();
    EXPECT_NE(alert.mMessage.find(gone), std::string::npos);
    EXPECT_EQ(alert.mOKText, Numbered(125));
    EXPECT_EQ(alert.mCancelText, Numbered(127));
    EXPECT_EQ(Names(other), (std::set<std::string>{std::string(kNoonDigits) + "Pilot.obx"}));

    fs::remove_all(other);
    // The replacement is gone as well, and this time the user declines: backups go off and the
    // folder returns to the default.
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    mDocument->Type(" EXT.");
    mDocument->DoSave();
    EXPECT_FALSE(OBBackupMgr::IsActive());
    EXPECT_EQ(OBBackupMgr::GetDirectory().GetPath(), DefaultFolder() + "/");
    mDocument->Type(" DAY");
    mDocument->DoSave();
    // Alert, chooser and alert; the last save found backups off and asked nothing.
    EXPECT_EQ(mResponder.Asked().size(), 3u);
}

TEST_F(OBBackupMgrTest, AFileWhereTheChosenFolderWasIsCalledAFile)
{
    const std::string chosen = ChooseFolder("copies");
    fs::remove(chosen);
    std::ofstream(chosen) << "in the way";
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    ASSERT_TRUE(SaveAs("Pilot.obx"));
    const std::string& message = mResponder.Asked().front().mMessage;
    EXPECT_NE(message.find(chosen), std::string::npos) << message;
    EXPECT_NE(message.find("is a file, not a folder"), std::string::npos) << message;
    // The file in the way is neither replaced nor written to.
    EXPECT_EQ(TemporaryFolder::Read(chosen), "in the way");
}

} // namespace
