/*
 * Checks the application's preferences as an object that loads itself when constructed and stores
 * itself when destroyed. Most of its fields share one framed record under "AppP", whose layout is
 * compared byte by byte, while a few static settings are read and written without an object. Each
 * test starts from empty settings and a private installation folder, where the default screenplay
 * template is searched for. The last test passes the settings on to a text display.
 */
#include "Core/Common/prefs/OBAppPrefs.h"

#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/graphics/OBTextAppearance.h"
#include "tests/Core/Common/InstallationIn.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Data = OBPreferenceFile::Data;

// Empty settings and an installation of its own in a private folder.
class OBAppPrefsTest : public ::testing::Test {
protected:
    // Both factories are single instances, so the old one is deleted before its successor is
    // created. The temporary folder is a member and exists before this body runs.
    OBAppPrefsTest()
    {
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        delete OBDirectoryFactory::Instance();
        new InstallationIn(mTemporary.Path() + "install/");
    }
    // Runs before the temporary folder is destroyed, so the factories go while their files are
    // still there.
    ~OBAppPrefsTest() override
    {
        delete OBDirectoryFactory::Instance();
        delete OBPreferencesFactory::Instance();
    }

    std::string Stationery(const std::string& relativePath) const
    {
        return mTemporary.Write("install/Stationery/" + relativePath, "template");
    }

    static Data Stored()
    {
        // Stays empty if no record has been stored, since GetData leaves its output alone.
        Data bytes;
        OBPreference().GetData("AppP", bytes);
        return bytes;
    }

    TemporaryFolder mTemporary;
};

TEST_F(OBAppPrefsTest, EmptySettingsGiveTheDefaultsAndTheFirstScreenplayTemplate)
{
    Stationery("Other.obxt");
    // The search goes down into subfolders and passes over other templates; of two names that
    // differ only in case, the capitalised one is expected.
    const std::string found = Stationery("Drama/Screenplay.obxt");
    Stationery("Drama/screenplay.obxt");
    const OBAppPrefs prefs;
    EXPECT_EQ(prefs.GetUndoLevels(), 5u);
    EXPECT_TRUE(prefs.GetNumLock());
    EXPECT_FALSE(prefs.mWysiwygFontMenu);
    EXPECT_TRUE(prefs.mSmartQuotes);
    EXPECT_TRUE(prefs.GetCarryOverDictionaries());
    EXPECT_EQ(prefs.mDefaultStationery.GetPath(), found);
}

TEST_F(OBAppPrefsTest, NoStationeryFolderLeavesNoTemplate)
{
    EXPECT_FALSE(OBAppPrefs().mDefaultStationery.Exists());
}

TEST_F(OBAppPrefsTest, TheRecordSurvivesARestartWithItsConstantSlotsFixed)
{
    {
        // Nothing saves explicitly: the end of the block destroys the object, and that writes the
        // record.
        OBAppPrefs prefs;
        prefs.mKeptFlag1 = false;
        prefs.mElementShortcuts = true;
        prefs.SetUndoLevels(20);
        prefs.mKeptLong2 = 7;
        prefs.SetNumLock(false);
        prefs.mPressAndHoldMenus = false;
        prefs.mCaptSetting = false;
        prefs.SetCarryOverDictionaries(false);
    }
    const Data bytes = Stored();
    // Fields have no names in the record, only positions: numbers take four big-endian bytes and
    // flags two. It starts with the untouched default 4, then false, true and 20. The frame
    // length, 46, leaves out its own four bytes. Moving or resizing a field would misread every
    // record already stored.
    const Data expected{0, 0, 0, 46, // frame length
                        0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 20, 0, 1,
                        0, 1, // constant
                        0, 0, 0, 7,
                        0, 1, // constant
                        0, 1, 0, 0, 0, 0,
                        0, 0, 0, 0, // the empty printer settings
                        0, 0,
                        0, 0, 0, 0, // constant
                        0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    const OBAppPrefs again;
    EXPECT_TRUE(again.GetElementShortcuts());
    EXPECT_EQ(again.GetUndoLevels(), 20u);
    EXPECT_EQ(again.mKeptLong2, 7u);
    EXPECT_FALSE(again.mKeptFlag1);
    EXPECT_FALSE(again.GetNumLock());
    EXPECT_FALSE(again.mPressAndHoldMenus);
    EXPECT_FALSE(again.mCaptSetting);
    EXPECT_FALSE(again.GetCarryOverDictionaries());
}

TEST_F(OBAppPrefsTest, AShortRecordKeepsTheDefaultsOfWhatItLacks)
{
    // The twelve bytes hold 9, false, true and 1 and then stop, so the remaining fields keep what
    // the constructor gave them, such as 1000 for mKeptLong2.
    OBPreference().SetData("AppP", Data{0, 0, 0, 12, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 1});
    const OBAppPrefs prefs;
    EXPECT_EQ(prefs.mKeptLong1, 9u);
    EXPECT_FALSE(prefs.mKeptFlag1);
    EXPECT_TRUE(prefs.GetElementShortcuts());
    EXPECT_EQ(prefs.GetUndoLevels(), 1u);
    EXPECT_TRUE(prefs.mKeptFlag2);
    EXPECT_EQ(prefs.mKeptLong2, 1000u);
    EXPECT_TRUE(prefs.GetNumLock());
    EXPECT_TRUE(prefs.GetCarryOverDictionaries());
}

TEST_F(OBAppPrefsTest, AChosenTemplateIsRememberedUntilItsFileGoes)
{
    Stationery("Screenplay.obxt");
    // Lies outside the stationery folder, so a search there could not find it; only the stored
    // choice can.
    const std::string chosen = mTemporary.Write("mine/Pilot.obxt", "template");
    {
        OBAppPrefs prefs;
        prefs.mDefaultStationery = OBFileSpec(chosen);
    }
    EXPECT_EQ(OBAppPrefs().mDefaultStationery.GetPath(), chosen);
    std::filesystem::remove(chosen);
    // The remembered file is gone, so the search in the stationery folder decides again.
    EXPECT_EQ(OBAppPrefs().mDefaultStationery.GetName(), "Screenplay.obxt");
}

TEST_F(OBAppPrefsTest, SingleSettingsReadTrueWhenAbsent)
{
    EXPECT_TRUE(OBAppPrefs::GetWorkspace());
    EXPECT_TRUE(OBAppPrefs::GetBoolPref());
    OBAppPrefs::SetWorkspace(false);
    // GetBoolPref reads the setting that this call writes, as the last expectation shows.
    OBAppPrefs::SetNavigationKeysMimicWord(false);
    EXPECT_FALSE(OBAppPrefs::GetWorkspace());
    EXPECT_FALSE(OBAppPrefs::GetBoolPref());
}

// Remembers what it was given.
class RecordedAppearance : public OBTextAppearance {
public:
    void SetSmartQuotes(bool smart) override { mSmartQuotes = smart; }
    void SetTextColor(const OBColor& color) override { mTextColor = color; }
    void SetBackgroundColor(const OBColor& color) override { mBackground = color; }

    // Empty until the setter is called, so a call with false can be told from no call at all.
    std::optional<bool> mSmartQuotes;
    std::optional<OBColor> mTextColor;
    std::optional<OBColor> mBackground;
};

TEST_F(OBAppPrefsTest, AShownWindowsTextTakesSmartQuotesAndBlackOnWhiteUnlessItKeepsItsOwnDisplay)
{
    struct Case {
        bool apply;
        bool blackOnWhite;
        bool smartQuotes;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        OBAppPrefs prefs;
        prefs.mBlackOnWhite = c.blackOnWhite;
        prefs.mSmartQuotes = c.smartQuotes;
        RecordedAppearance text;
        prefs.ApplyToWindow(text, c.apply);
        EXPECT_EQ(text.mSmartQuotes, c.apply ? std::optional(c.smartQuotes) : std::nullopt);
        // Colours need both conditions. In the third case black on white is set, but the text
        // keeps its own display and receives neither colours nor quotes.
        const bool colours = c.apply && c.blackOnWhite;
        EXPECT_EQ(text.mTextColor, colours ? std::optional(OBColor::Black()) : std::nullopt);
        EXPECT_EQ(text.mBackground, colours ? std::optional(OBColor::White()) : std::nullopt);
    }
}

} // namespace
