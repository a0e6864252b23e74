// The preferences file read at start-up and written at quit: its defaults, its older short forms, and what
// a damaged or foreign file gives.
#include "tests/tagging/shell/ShellTestSupport.h"

#include <array>
#include <cstdint>

namespace {

using Fields = std::array<std::int32_t, 11>;

// Declaration order: search, confirm, width, height, left, top, autosave, type, interval, tag chars, in action.
Fields FieldsOf(const PreferenceClass& prefs)
{
    // Comparison is by position, so kDefaults and the expected rows in the tests follow this same
    // order.
    return {prefs.SearchPref,   prefs.ConfirmPref, prefs.MainWindowWidth, prefs.MainWindowHeight,
            prefs.MainWindowLeft, prefs.MainWindowTop, prefs.Autosave,   prefs.AutosaveType,
            prefs.AutosaveInterval, prefs.AutoTagChars, prefs.AutoTagInAction};
}

std::string Bytes(std::initializer_list<int> bytes)
{
    // The bytes are appended one at a time because a zero inside a string literal would end it,
    // and the cast brings values above 127, such as 0xE8, into a char.
    std::string text;
    for (int byte : bytes)
        text.push_back(static_cast<char>(byte));
    return text;
}

const Fields kDefaults{0, 0, 1000, 650, 0, 0, 0, 0, 60000, 1, 1};
// Numbers are stored high byte first: 0x03E8 is 1000, 0x028A is 650 and the four bytes 0x0000EA60
// are 60000. The window group takes 12 bytes, the autosave group 8 and the tagging group 4, which
// makes 24.
const std::string kDefaultFile = Bytes({0, 0, 0, 0, 0x03, 0xE8, 0x02, 0x8A, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0xEA, 0x60, 0, 1, 0, 1});
// Confirm 1, search 1, 1200 by 800 at 30, 40.
const std::string kWindowGroup = Bytes({0, 1, 0, 1, 0x04, 0xB0, 0x03, 0x20, 0, 30, 0, 40});
// Autosave on, by the timer, every 5 minutes.
const std::string kAutosaveGroup = Bytes({0, 1, 0, 1, 0, 0x04, 0x93, 0xE0});
// Both flags are 0 where the defaults are 1, so a reader that skipped this group would be noticed.
const std::string kAutoTagGroup = Bytes({0, 0, 0, 0});

class PreferencesTest : public ShellTest {};

TEST_F(PreferencesTest, WithNoFileTheDefaultsHoldAndAreWrittenAs24Bytes)
{
    app.Init();
    EXPECT_EQ(FieldsOf(app.Prefs()), kDefaults);
    // The result holds a message when writing fails, so false here means the file was saved.
    EXPECT_FALSE(app.WritePreferences());
    EXPECT_EQ(TemporaryFolder::Read(PreferencesFile().Path()), kDefaultFile);
}

TEST_F(PreferencesTest, EachFormReadsItsWholeGroupsAndKeepsTheDefaultsOfTheRest)
{
    // Groups end at 12, 20 and 24 bytes, and a group cut short is dropped whole: 19 bytes keep the
    // window and leave autosave at its defaults. Numbers out of range are moved to the limit: a
    // width of 10 becomes 970, a height of 0xFFF0, which is -16 when signed, becomes 480, and an
    // interval of 0 becomes 60000.
    const struct {
        const char* form;
        std::string bytes;
        Fields expected;
    } cases[] = {
        {"12 bytes", kWindowGroup, {1, 1, 1200, 800, 30, 40, 0, 0, 60000, 1, 1}},
        {"13 bytes", kWindowGroup + Bytes({1}), {1, 1, 1200, 800, 30, 40, 0, 0, 60000, 1, 1}},
        {"19 bytes", kWindowGroup + kAutosaveGroup.substr(0, 7), {1, 1, 1200, 800, 30, 40, 0, 0, 60000, 1, 1}},
        {"20 bytes", kWindowGroup + kAutosaveGroup, {1, 1, 1200, 800, 30, 40, 1, 1, 300000, 1, 1}},
        {"24 bytes", kWindowGroup + kAutosaveGroup + kAutoTagGroup, {1, 1, 1200, 800, 30, 40, 1, 1, 300000, 0, 0}},
        {"bytes past 24", kWindowGroup + kAutosaveGroup + kAutoTagGroup + "trailing",
         {1, 1, 1200, 800, 30, 40, 1, 1, 300000, 0, 0}},
        {"11 bytes", kWindowGroup.substr(0, 11), kDefaults},
        {"empty", "", kDefaults},
        {"flags other than 1", Bytes({0, 2, 0xFF, 0xFF, 0x04, 0xB0, 0x03, 0x20, 0, 0, 0, 0, 0, 7, 0, 2, 0, 0, 0xEA,
                                      0x60, 0, 5, 0xFF, 0xFF}),
         {0, 0, 1200, 800, 0, 0, 0, 0, 60000, 0, 0}},
        {"a window too small, an interval too short",
         Bytes({0, 0, 0, 0, 0, 10, 0xFF, 0xF0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}),
         {0, 0, 970, 480, 0, 0, 1, 1, 60000, 1, 1}},
        {"an interval too long", kWindowGroup + Bytes({0, 1, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF}),
         {1, 1, 1200, 800, 30, 40, 1, 1, 3600000, 1, 1}},
        {"larger than any preferences file", kWindowGroup + std::string(8192, 'x'), kDefaults},
    };
    for (const auto& testCase : cases) {
        // One application serves the whole table, so Init must put back the defaults before it
        // reads. Otherwise the 11-byte case would still show the 1200 by 800 of the case before
        // it.
        folder.Write(PreferenceClass::kFileName, testCase.bytes);
        app.Init();
        EXPECT_EQ(FieldsOf(app.Prefs()), testCase.expected) << testCase.form;
    }
}

TEST_F(PreferencesTest, WhatIsWrittenReadsBackTheSame)
{
    app.Init();
    PreferenceClass& prefs = app.Prefs();
    // Negative places must survive being stored in two bytes and come back with their sign.
    prefs.MainWindowLeft = -5;
    prefs.MainWindowTop = -1200;
    // An hour, 3600000, is the upper limit for the interval, so it reads back unchanged.
    prefs.AutosaveInterval = 60 * 60 * 1000;
    prefs.ConfirmPref = 1;
    prefs.AutoTagInAction = 0;
    // The fields are copied before the write, because the later read replaces the values in the
    // application's own object.
    const Fields written = FieldsOf(prefs);
    EXPECT_FALSE(app.WritePreferences());
    EXPECT_EQ(TemporaryFolder::Read(PreferencesFile().Path()).size(), 24U);
    app.ReadPreferences();
    EXPECT_EQ(FieldsOf(app.Prefs()), written);
}

TEST_F(PreferencesTest, AFileThatCannotBeWrittenIsReportedAndAtQuitToldOnTheErrorStream)
{
    // A folder in the file's place stops even the superuser; it reads as no file.
    std::filesystem::create_directory(PreferencesFile().Path());
    app.Init();
    EXPECT_EQ(FieldsOf(app.Prefs()), kDefaults);
    const auto failure = app.WritePreferences();
    ASSERT_TRUE(failure);
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // prefix.
    EXPECT_EQ(failure->rfind("The preferences could not be saved: ", 0), 0U) << *failure;

    // At quit no window is left to show it.
    testing::internal::CaptureStderr();
    // Closing tries the write again and meets the same folder, so the text expected on the error
    // stream is the earlier message and a line end.
    app.Event_Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), *failure + "\n");
}

} // namespace
