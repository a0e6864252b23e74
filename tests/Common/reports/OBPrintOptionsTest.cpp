/*
 * Checks how print options travel between an options record, the preferences and the settings
 * file. Each test starts with a new preferences factory, and replacing that factory midway forces
 * later reads to come from what was stored. Records are flattened into tuples so that all ten
 * fields are compared at once. The format assistant settings are static and bypass the record, so
 * they are tested apart from it.
 */
#include "Common/reports/OBPrintOptions.h"

#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using Fields = std::tuple<bool, bool, OBPrintWhichPages, OBPrintRevisionPages, std::string, bool, bool, std::string,
                          bool, bool>;

// The order must match Fields. Neighbours of the same type, such as the title page and coloured
// text flags, could be swapped here without a compile error.
Fields FieldsOf(const OBPrintOptions& options)
{
    return {options.GetPrintBackwards(),     options.GetPrintColoredRevisions(), options.GetPrintWhichPages(),
            options.GetPrintRevisionSet(),   options.GetSelectedRevision(),      options.GetPrintTitlePage(),
            options.GetPrintColoredText(),   options.GetCharacterSides(),        options.GetCharSidesToTopOfPage(),
            options.GetSceneRangeOverride()};
}

const Fields kCleared{false, false, OBPrintWhichPages::All, OBPrintRevisionPages::All, "", false, false, "", false,
                      false};

// Every field away from its cleared value.
void ChooseEverything(OBPrintOptions& options)
{
    options.SetPrintBackwards(true);
    options.SetPrintColoredRevisions(true);
    options.SetPrintWhichPages(OBPrintWhichPages::Even);
    options.SetPrintRevisionSet(OBPrintRevisionPages::Unrevised);
    // Has no stored counterpart: the restart test expects it to come back empty.
    options.SetSelectedRevision("Blue");
    options.SetPrintTitlePage(true);
    options.SetPrintColoredText(true);
    // The byte above 0x7F checks that text outside ASCII comes back from the settings file
    // unchanged.
    options.SetCharacterSides("JOS\x83");
    options.SetCharSidesToTopOfPage(true);
    options.SetSceneRangeOverride(true);
}

// Empty settings under a private XDG folder.
class OBPrintOptionsTest : public ::testing::Test {
protected:
    // The body runs after mTemporary is built, so the folder is there before the factory is made.
    // On the way out the destructor body deletes the factory before the folder goes.
    OBPrintOptionsTest() { Restart(); }
    ~OBPrintOptionsTest() override { delete OBPreferencesFactory::Instance(); }

    // The settings file is read afresh, as at the program's next start.
    static void Restart()
    {
        // The old factory goes before the new one is made. The pointer from new is not kept, so
        // Instance() is the only way the fixture has to reach the factory and delete it.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
    }

    TemporaryFolder mTemporary;
};

TEST_F(OBPrintOptionsTest, FreshPreferencesPrintAllPagesForwardsWithoutTitlePageAndAskForTheAssistant)
{
    EXPECT_EQ(FieldsOf(OBPrintOptions()), kCleared);
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistantAsk());
}

TEST_F(OBPrintOptionsTest, TheStoredFieldsSurviveARestartAndTheInMemoryOnesComeBackCleared)
{
    OBPrintOptions written;
    ChooseEverything(written);
    written.WriteToPreferences();
    Restart();

    // Three fields differ from what was chosen: the selected revision, the top-of-page flag and
    // the scene range override live only in memory.
    const Fields expected{true, true, OBPrintWhichPages::Even, OBPrintRevisionPages::Unrevised, "", true, true,
                          "JOS\x83", false, false};
    EXPECT_EQ(FieldsOf(OBPrintOptions()), expected);
    // This record still holds "Blue" and two true flags, so the check shows that reading also
    // resets the fields that are not stored, rather than leaving them alone.
    written.ReadFromPreferences();
    EXPECT_EQ(FieldsOf(written), expected);
}

TEST_F(OBPrintOptionsTest, ClearingTurnsOffEveryFieldAndACopyKeepsThemAll)
{
    OBPrintOptions options;
    ChooseEverything(options);
    const OBPrintOptions kept = options;
    options.Clear();
    EXPECT_EQ(FieldsOf(options), kCleared);
    options = kept;
    EXPECT_EQ(FieldsOf(options), FieldsOf(kept));
    // Guards the comparison above: had the copy been cleared along with the original, both sides
    // would still match.
    EXPECT_NE(FieldsOf(kept), kCleared);
}

TEST_F(OBPrintOptionsTest, ValuesOfAnotherKindOrUnknownChoicesReadAsCleared)
{
    OBPreference preferences;
    // Converted to a flag, 1 would be true; the false expected below shows that a number is not
    // taken for a flag.
    preferences.SetLong("Print Backwards", 1);
    preferences.SetString("Print Title Page", "yes");
    preferences.SetBool("Print Colored Text", true);
    // These two have the right kind but name no known choice, one too high and one negative, and
    // both must fall back to All.
    preferences.SetLong("Print Which Pages", 3);
    preferences.SetLong("Print Revision Set", -1);
    preferences.SetBool("Print Character Sides", true);
    // Here 0 and "no" might pass for false, yet true is expected, because these two settings fall
    // back to true, as with fresh preferences.
    preferences.SetLong("Print Run Format Assistant", 0);
    preferences.SetString("Print Run Format Assistant Ask", "no");

    const OBPrintOptions options;
    EXPECT_TRUE(options.GetPrintColoredText()); // the one readable value
    EXPECT_TRUE(OBPrintOptions::ReadPrintColoredText());
    EXPECT_FALSE(OBPrintOptions::ReadPrintColoredRevisions());
    EXPECT_FALSE(options.GetPrintBackwards());
    EXPECT_FALSE(options.GetPrintTitlePage());
    EXPECT_EQ(options.GetPrintWhichPages(), OBPrintWhichPages::All);
    EXPECT_EQ(options.GetPrintRevisionSet(), OBPrintRevisionPages::All);
    EXPECT_EQ(options.GetCharacterSides(), "");
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistantAsk());
}

// Nothing calls WriteToPreferences before the restarts, so each setter must store its value by
// itself. The two flags are given opposite values in turn to show that neither overwrites the
// other.
TEST_F(OBPrintOptionsTest, TheAssistantSettingsAreStoredApartAndAtOnce)
{
    OBPrintOptions::SetRunFormatAssistant(false);
    Restart();
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistantAsk());
    OBPrintOptions::SetRunFormatAssistantAsk(false);
    OBPrintOptions::SetRunFormatAssistant(true);
    Restart();
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistantAsk());
}

TEST_F(OBPrintOptionsTest, TheSharedRecordKeepsItsOwnChoicesUntilWrittenBack)
{
    OBPrintOptions& shared = OBPrintOptions::Get();
    shared.SetPrintTitlePage(true);
    // Changes the preference behind the record's back; the record must go on answering true until
    // it is written, and that write then replaces this false.
    OBPreference().SetBool("Print Title Page", false);
    EXPECT_EQ(&OBPrintOptions::Get(), &shared);
    EXPECT_TRUE(OBPrintOptions::Get().GetPrintTitlePage());

    OBPrintOptions::Get().WriteToPreferences();
    EXPECT_TRUE(OBPrintOptions().GetPrintTitlePage());
}

} // namespace
