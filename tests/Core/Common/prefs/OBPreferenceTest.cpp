/*
 * Checks the settings file through typed getters and setters, streamed objects and window frames
 * encoded as text. Values live in a factory that reads the file when first needed and rewrites it
 * on a change, one line for each key with its kind and value separated by tabs. Reinstall()
 * discards that factory, so what follows comes from disk. Trouble with the file is collected as
 * notices, which TakeNotices() hands over and forgets, while a failed Commit() throws.
 */
#include "Core/Common/prefs/OBPreference.h"

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/prefs/OBPreferenceEncoding.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/prefs/StPreferenceChanges.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "tests/Core/Common/FakeGraphicsFactory.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Data = OBPreferenceFile::Data;

// Settings under a private XDG folder, read afresh by every test.
class OBPreferenceTest : public ::testing::Test {
protected:
    OBPreferenceTest() { Reinstall(); }
    ~OBPreferenceTest() override { delete OBPreferencesFactory::Instance(); }

    // As if the program started again.
    static void Reinstall()
    {
        // Deleting first makes room for the new single instance. Tests that write the settings
        // file by hand call this afterwards, so that their text is what gets read.
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
    }

    std::string SettingsPath() const { return mTemporary.Path() + "config/ombrel/preferences"; }
    std::string SettingsText() const { return TemporaryFolder::Read(SettingsPath()); }

    TemporaryFolder mTemporary;
};

TEST_F(OBPreferenceTest, ValuesSurviveARestart)
{
    OBPreference().SetBool("Ruler Shown", true);
    // The literal is split because a hex escape takes every hex digit that follows and would
    // swallow the "a". The tab, newline and backslash also have meaning in the file's own format,
    // so they only come back if they are escaped.
    OBPreference().SetString("Spelling Language", "Fran\x8D" "ais\tet\nplus\\");
    OBPreference().SetLong("Backup Count", -2);
    // Without a restart the getters could answer from memory, and the file would not be tested.
    Reinstall();

    bool shown = false;
    std::string language;
    std::int32_t count = 0;
    OBPreference().GetBool("Ruler Shown", shown);
    OBPreference().GetString("Spelling Language", language);
    OBPreference().GetLong("Backup Count", count);
    EXPECT_TRUE(shown);
    EXPECT_EQ(language, "Fran\x8D" "ais\tet\nplus\\");
    EXPECT_EQ(count, -2);
}

TEST_F(OBPreferenceTest, ALongIsFourBigEndianBytes)
{
    OBPreference().SetLong("Count", 1);
    Data stored;
    OBPreference().GetData("Count", stored);
    EXPECT_EQ(stored, (Data{0, 0, 0, 1}));
    // There is no kind for numbers: a long is written as raw data, two hex digits for each byte.
    EXPECT_NE(SettingsText().find("Count\tdata\t00000001\n"), std::string::npos);
}

TEST_F(OBPreferenceTest, GettersLeaveOutputsAloneWithoutAValueOfTheirKind)
{
    OBPreference().SetString("Text", "words");
    bool flag = true;
    std::int32_t number = 42;
    std::string text = "kept";
    OBPreference().GetBool("Missing", flag);
    OBPreference().GetLong("Missing", number);
    // The key exists but holds a string, which is treated like a missing key and not converted.
    OBPreference().GetLong("Text", number);
    OBPreference().GetString("Missing", text);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(text, "kept");
}

TEST_F(OBPreferenceTest, RemoveForgetsTheKey)
{
    OBPreference().SetBool("Backup Active", true);
    EXPECT_TRUE(OBPreference().Exists("Backup Active"));
    OBPreference().Remove("Backup Active");
    EXPECT_FALSE(OBPreference().Exists("Backup Active"));
    // Checked once more after a restart, since forgetting the key only in memory would bring it
    // back from the file.
    Reinstall();
    EXPECT_FALSE(OBPreference().Exists("Backup Active"));
}

TEST_F(OBPreferenceTest, FilesAndFoldersAreFoundAgainWhileTheyExist)
{
    const std::string scriptPath = mTemporary.Write("scripts/Script.obx", "x");
    const OBFile script{OBFileSpec(scriptPath)};
    const OBDirectory scripts = script.GetDirectory();
    OBPreference().SetFile("Last Script", script);
    OBPreference().SetDirectory("Last Folder", scripts);
    // Storing a missing file is silently skipped, unlike a missing directory, which throws further
    // down.
    OBPreference().SetFile("Never There", OBFile(OBFileSpec(mTemporary.Path() + "missing")));
    EXPECT_FALSE(OBPreference().Exists("Never There"));

    // Starts at some other path, so that a getter that did nothing would be noticed.
    OBFile file{OBFileSpec(mTemporary.Path() + "other")};
    OBDirectory folder(OBFileSpec(mTemporary.Path() + "x").GetDirectory());
    OBPreference().GetFile("Last Script", file);
    OBPreference().GetDirectory("Last Folder", folder);
    EXPECT_EQ(file.GetPath(), scriptPath);
    EXPECT_TRUE(folder.Equals(scripts));

    std::filesystem::remove(scriptPath);
    // The stored path no longer leads to a file, so the getter leaves its output alone as if the
    // key were absent.
    OBFile unchanged{OBFileSpec(mTemporary.Path() + "other")};
    OBPreference().GetFile("Last Script", unchanged);
    EXPECT_EQ(unchanged.GetPath(), mTemporary.Path() + "other");

    const OBDirectory missing(OBFileSpec(mTemporary.Path() + "missing/x").GetDirectory());
    try {
        OBPreference().SetDirectory("Gone", missing);
        ADD_FAILURE();
    } catch (const OBException& error) {
        EXPECT_EQ(error.GetMessage(), "File to save to preferences does not exist");
    }
}

TEST_F(OBPreferenceTest, EveryWriteReplacesTheFileWhole)
{
    OBPreference().SetBool("A", true);
    OBPreference().SetBool("B", false);
    // The text is compared from the second line on, because the file opens with a line of its own
    // before the settings.
    EXPECT_EQ(SettingsText().substr(SettingsText().find('\n') + 1), "A\tbool\ttrue\nB\tbool\tfalse\n");
    // Nothing but the settings file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mTemporary.Path() + "config/ombrel"),
                            std::filesystem::directory_iterator()),
              1);
}

// The one thing the user was told, checked to name the settings file and the words given.
void ExpectToldOnce(const std::string& path, const std::string& words)
{
    // Taking the notices also empties the list, so everything the test wants to know has to be
    // checked on this one copy.
    const std::vector<std::string> told = OBPreferencesFactory::Get().TakeNotices();
    // Reading front() of an empty list would be undefined, so this has to be an assertion that
    // leaves the function. It leaves only this helper; the calling test goes on.
    ASSERT_EQ(told.size(), 1u) << words;
    EXPECT_NE(told.front().find(path), std::string::npos) << told.front();
    EXPECT_NE(told.front().find(words), std::string::npos) << told.front();
    EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty());
}

TEST_F(OBPreferenceTest, AnUnreadableFileIsKeptAsideAndTheUserToldOnce)
{
    mTemporary.Write("config/ombrel/preferences", "Ruler Shown\tbool\tmaybe\n");
    Reinstall();

    // The first question makes the factory read the file. "maybe" is no boolean, so the file is
    // moved aside and the key is absent.
    EXPECT_FALSE(OBPreference().Exists("Ruler Shown"));
    const std::string kept = SettingsPath() + ".unreadable";
    ExpectToldOnce(kept, "cannot be read");
    EXPECT_EQ(TemporaryFolder::Read(kept), "Ruler Shown\tbool\tmaybe\n");

    OBPreference().SetBool("Ruler Shown", true);
    // New settings go to a fresh file and must not overwrite the one kept aside, which may be the
    // user's only copy.
    EXPECT_EQ(TemporaryFolder::Read(kept), "Ruler Shown\tbool\tmaybe\n");
}

TEST_F(OBPreferenceTest, MalformedLinesMakeTheFileUnreadable)
{
    // In order: a character that is no hex digit, an odd number of digits, an unknown escape, a
    // dictionary name without a value, an unknown kind, a line without fields and a string with
    // one field too many.
    for (const char* text : {"Key\tdata\t0g\n", "Key\tdata\t123\n", "Key\tstring\ta\\q\n", "Key\tdict\tred\n",
                             "Key\tcolour\tx\n", "Key only\n", "Key\tstring\ta\tb\n"}) {
        mTemporary.Write("config/ombrel/preferences", text);
        Reinstall();
        // Asked only to make the factory read the file; the answer does not matter here.
        OBPreference().Exists("Key");
        EXPECT_EQ(OBPreferencesFactory::Get().TakeNotices().size(), 1u) << text;
    }
}

// A start must never wait on the settings file or read more of it than settings can take.
TEST_F(OBPreferenceTest, ASettingsFileThatIsNoFileOrTooLargeIsSetAsideWithItsReason)
{
    struct Case {
        const char* kind;
        std::function<void(const std::string& path)> make;
        const char* reason;
    } cases[] = {
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "pipe"},
        {"link to zeros",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "pipe, socket or device"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "folder"},
        {"too large",
         [](const std::string& path) {
             // Five megabytes in a well-formed line, so that only its size can be the reason for
             // refusing it.
             std::ofstream(path) << "Key\tstring\t" << std::string(5 * 1024 * 1024, 'x') << "\n";
         },
         "too large"},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(mTemporary.Path() + "config/ombrel");
        // Clears what the previous case had set aside, so each case starts with that name free. It
        // may be a folder, hence remove_all.
        std::filesystem::remove_all(SettingsPath() + ".unreadable");
        c.make(SettingsPath());
        Reinstall();
        EXPECT_FALSE(OBPreference().Exists("Key")) << c.kind;
        // The name of the file set aside begins with the settings path, so searching for the plain
        // path works in either case.
        ExpectToldOnce(SettingsPath(), c.reason);
        // The settings start afresh in a file of their own.
        OBPreference().SetBool("Ruler Shown", true);
        // A restart shows that the new file is readable by itself and that the old trouble is not
        // reported again.
        Reinstall();
        EXPECT_TRUE(OBPreference().Exists("Ruler Shown")) << c.kind;
        EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty()) << c.kind;
        // The next case makes something of its own at this path, and creating a pipe, link or
        // folder fails if the name is taken.
        std::filesystem::remove(SettingsPath());
    }
}

TEST_F(OBPreferenceTest, AHandEditedFileWithBlankLinesIsRead)
{
    mTemporary.Write("config/ombrel/preferences", "# edited\n\nRuler Shown\tbool\ttrue\n\n");
    Reinstall();
    bool shown = false;
    OBPreference().GetBool("Ruler Shown", shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty());
}

TEST_F(OBPreferenceTest, NoFileIsNoComplaint)
{
    EXPECT_FALSE(OBPreference().Exists("Anything"));
    EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty());
}

TEST_F(OBPreferenceTest, AnUnchangedValueIsNotWrittenAgain)
{
    OBPreference().SetBool("Ruler Shown", true);
    // An artificial old time serves as a mark: any rewrite, even with the same contents, would
    // give the file a current time.
    std::filesystem::last_write_time(SettingsPath(), std::filesystem::file_time_type());
    OBPreference().SetBool("Ruler Shown", true);
    OBPreference().Remove("Never Set");
    EXPECT_EQ(std::filesystem::last_write_time(SettingsPath()), std::filesystem::file_time_type());
}

TEST_F(OBPreferenceTest, SettingsThatCannotBeWrittenHoldUntilTheEndAndAreToldOnce)
{
    // Their folder is a file, as on a volume where nothing can be made.
    mTemporary.Write("config", "not a folder");
    Reinstall();
    // Both this and the next change fail to reach the disk, but together they produce a single
    // notice.
    OBPreference().SetBool("Ruler Shown", true);
    OBPreference().SetLong("Backup Count", 3);
    bool shown = false;
    OBPreference().GetBool("Ruler Shown", shown);
    // The value is still answered from memory, so the session goes on as if it had been saved.
    EXPECT_TRUE(shown);
    ExpectToldOnce(SettingsPath(), "cannot be written: ");
}

// No file of the process may grow beyond the size while it lives: writing past it fails, even for root.
class StFileSizeLimit {
public:
    // The limit applies to the whole process, so an object of this class should live no longer
    // than the write it is meant to stop.
    explicit StFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &mSaved);
        // By default this signal ends the process. When it is ignored, the write that goes too far
        // returns an error the code under test can handle.
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = mSaved;
        // Only the soft limit is lowered; with the hard limit untouched, the destructor can raise
        // it again without privileges.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~StFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    rlimit mSaved{};
    void (*mOldHandler)(int) = nullptr;
};

TEST_F(OBPreferenceTest, ChangesMadeTogetherReachTheFileTogetherOrNotAtAll)
{
    OBPreference().SetBool("Ruler Shown", false);
    const std::string before = SettingsText();
    {
        // From here until Commit() or the end of the block, changes stay in memory and the file is
        // not touched.
        StPreferenceChanges changes;
        OBPreference().SetBool("Ruler Shown", true);
        OBPreference().SetString("Spelling Language", "English");
        EXPECT_EQ(SettingsText(), before) << "nothing is written while held";
        bool shown = false;
        OBPreference().GetBool("Ruler Shown", shown);
        EXPECT_TRUE(shown) << "but the values are seen";
        changes.Commit();
    }
    // Discards the values in memory, so both changes have to come out of the committed file.
    Reinstall();
    bool shown = false;
    std::string language;
    OBPreference().GetBool("Ruler Shown", shown);
    OBPreference().GetString("Spelling Language", language);
    EXPECT_TRUE(shown);
    EXPECT_EQ(language, "English");

    const std::string committed = SettingsText();
    {
        // The block ends without Commit(), which takes back both the changed value and the
        // removal.
        StPreferenceChanges changes;
        OBPreference().SetBool("Ruler Shown", false);
        OBPreference().Remove("Spelling Language");
    }
    OBPreference().GetBool("Ruler Shown", shown);
    EXPECT_TRUE(shown) << "dropped without Commit";
    EXPECT_TRUE(OBPreference().Exists("Spelling Language"));
    EXPECT_EQ(SettingsText(), committed);
}

TEST_F(OBPreferenceTest, AHeldChangeThatCannotBeWrittenSaysWhyAndLeavesFileAndValuesAsTheyWere)
{
    OBPreference().SetBool("Ruler Shown", false);
    const std::string before = SettingsText();
    try {
        // The limit is the size of the present file, so the longer replacement cannot be written
        // in full. It is declared before the changes and therefore outlives them, and it is lifted
        // before the handler below runs.
        const StFileSizeLimit limit(before.size());
        StPreferenceChanges changes;
        OBPreference().SetBool("Ruler Shown", true);
        OBPreference().SetString("Spelling Language", "a longer file than the one there");
        changes.Commit();
        ADD_FAILURE() << "the commit cannot have succeeded";
    } catch (const OBFileException& error) {
        EXPECT_NE(error.GetMessage().find("cannot be written: "), std::string::npos) << error.GetMessage();
    }
    EXPECT_EQ(SettingsText(), before);
    // Starts as true, so the false expected below can only come from the stored value.
    bool shown = true;
    OBPreference().GetBool("Ruler Shown", shown);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(OBPreference().Exists("Spelling Language"));
    // The exception has already told the caller, so a notice as well would report the same failure
    // twice.
    EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty()) << "told by the one who committed";
}

// Takes a size and works out the far edges: Frame(100, 50, 600, 400) reaches from 100, 50 to 700,
// 450.
OBGenericRect<int> Frame(int x, int y, int width, int height)
{
    return OBGenericRect<int>(x, y, x + width, y + height);
}

TEST_F(OBPreferenceTest, ColoursAndRectanglesAreDictionariesOfDecimalTexts)
{
    OBPreference().SetColor("Highlight", OBColor(65535, 0, 32768));
    OBPreference().SetRect("Palette", Frame(10, 20, 300, 400));
    Reinstall();

    // The names inside a dictionary are written in alphabetical order, whatever the order of the
    // colour's fields.
    EXPECT_NE(SettingsText().find("Highlight\tdict\tblue\t32768\tgreen\t0\tred\t65535\n"), std::string::npos);
    EXPECT_NE(SettingsText().find("Palette\tdict\tHeight\t400\tWidth\t300\tX Position\t10\tY Position\t20\n"),
              std::string::npos);

    OBColor color;
    OBGenericRect<int> rect;
    OBPreference().GetColor("Highlight", color);
    OBPreference().GetRect("Palette", rect);
    EXPECT_EQ(color, OBColor(65535, 0, 32768));
    EXPECT_EQ(rect, Frame(10, 20, 300, 400));
}

TEST_F(OBPreferenceTest, ColourFieldsThatAreNoNumbersReadAsZero)
{
    mTemporary.Write("config/ombrel/preferences", "Highlight\tdict\tred\tlots\tblue\t7\n");
    Reinstall();
    OBColor color(1, 2, 3);
    OBPreference().GetColor("Highlight", color);
    // The colour is replaced as a whole: "lots" and the missing green both become 0, and nothing
    // of the earlier 1, 2, 3 remains.
    EXPECT_EQ(color, OBColor(0, 0, 7));
}

TEST_F(OBPreferenceTest, AColourKeyHoldingSomethingElseIsAFault)
{
    OBPreference().SetString("Highlight", "red");
    OBColor color;
    OBGenericRect<int> rect;
    // A value of the wrong kind is treated as a programming error here and throws, whereas a
    // missing key just leaves the colour alone.
    EXPECT_THROW(OBPreference().GetColor("Highlight", color), OBAssert);
    EXPECT_THROW(OBPreference().GetRect("Highlight", rect), OBAssert);
    OBPreference().GetColor("Missing", color);
    EXPECT_EQ(color, OBColor());
}

TEST_F(OBPreferenceTest, WindowFramesAreKeptFromTheBottomOfTheDesktop)
{
    const std::unique_ptr<FakeGraphicsFactory> screens(new FakeGraphicsFactory);
    // Screens and desktop are set by hand, because the stored text depends on the desktop's height
    // and on the screen the window is on.
    screens->mScreens = {Frame(0, 0, 1024, 768)};
    screens->mDesktop = Frame(0, 0, 1024, 768);

    OBPreference().SetWindowRect("Script Window", Frame(100, 50, 600, 400));
    std::string text;
    OBPreference().GetString("Script Window", text);
    // The second number is the space below the window: 768 - (50 + 400) = 318. The last four give
    // the position and size of the screen.
    EXPECT_EQ(text, "100 318 600 400 0 0 1024 768 ");

    OBGenericRect<int> rect;
    OBPreference().GetWindowRect("Script Window", rect);
    EXPECT_EQ(rect, Frame(100, 50, 600, 400));
    // Too few numbers for a frame, so the getter leaves the rectangle from before untouched.
    OBPreference().SetString("Script Window", "1 2");
    OBPreference().GetWindowRect("Script Window", rect);
    EXPECT_EQ(rect, Frame(100, 50, 600, 400));
}

TEST(OBPreferenceEncodingTest, WindowFramesCountFromTheBottomOfTheDesktop)
{
    const std::string text =
        OBPreferenceEncoding::FormatWindowFrame(Frame(100, 50, 600, 400), {Frame(0, 0, 1024, 768)}, 768);
    EXPECT_EQ(text, "100 318 600 400 0 0 1024 768 ");
    EXPECT_EQ(OBPreferenceEncoding::ParseWindowFrame(text, 768), Frame(100, 50, 600, 400));
    // Four numbers are the least that makes a frame; the screen's four may be missing, as the next
    // line shows.
    EXPECT_FALSE(OBPreferenceEncoding::ParseWindowFrame("100 318 600", 768).has_value());
    // The lowest 32-bit value added to itself does not fit in 32 bits. The test asks only that a
    // frame comes back, not which one.
    EXPECT_TRUE(OBPreferenceEncoding::ParseWindowFrame("0 -2147483648 0 -2147483648", 768).has_value());
}

TEST(OBPreferenceEncodingTest, WindowFramesNameTheScreenThatHoldsTheirCorner)
{
    const std::vector<OBGenericRect<int>> screens{Frame(0, 0, 1024, 768), Frame(1024, 0, 1280, 1024)};
    // The corner at 1100 lies beyond the first screen's width of 1024, so the second is named. The
    // height counts from the desktop's 1024: 1024 - (10 + 100) = 914.
    EXPECT_EQ(OBPreferenceEncoding::FormatWindowFrame(Frame(1100, 10, 100, 100), screens, 1024),
              "1100 914 100 100 1024 0 1280 1024 ");
    // Off every screen: the first one is named.
    EXPECT_EQ(OBPreferenceEncoding::FormatWindowFrame(Frame(-500, 10, 100, 100), screens, 1024),
              "-500 914 100 100 0 0 1024 768 ");
}

// Two numbers; a newer version of the record added the second.
class Settings : public OBStreamObject {
public:
    // Passing false for writesSecond produces the shorter record that an older program would have
    // stored.
    Settings(std::int32_t first, std::int32_t second, bool writesSecond = true)
        : mFirst(first), mSecond(second), mWritesSecond(writesSecond)
    {
    }
    void Read(OBIStream& stream) override
    {
        stream.ReadLong(mFirst);
        // Asked for even if the record ends after the first number; the stream then has to leave
        // the field as it is.
        stream.ReadLong(mSecond);
    }
    void Write(OBOStream& stream) const override
    {
        stream.WriteLong(mFirst);
        if (mWritesSecond)
            stream.WriteLong(mSecond);
    }

    std::int32_t mFirst;
    std::int32_t mSecond;
    bool mWritesSecond;
};

TEST_F(OBPreferenceTest, StoredObjectsComeBackWhole)
{
    OBPrefsDataStore::Get().Write(Settings(5, 6), "AutO");
    // The object has to come back from the file and not from the values still in memory.
    Reinstall();
    Settings read(0, 0);
    EXPECT_TRUE(OBPrefsDataStore::Get().Read(read, "AutO"));
    EXPECT_EQ(read.mFirst, 5);
    EXPECT_EQ(read.mSecond, 6);
}

TEST_F(OBPreferenceTest, AnOlderStoredObjectLeavesNewerFieldsAlone)
{
    OBPrefsDataStore::Get().Write(Settings(5, 6, false), "AppP");
    Settings read(0, 99);
    EXPECT_TRUE(OBPrefsDataStore::Get().Read(read, "AppP"));
    EXPECT_EQ(read.mFirst, 5);
    // The frame ended exactly between two fields, which counts as an older record and not as
    // damage.
    EXPECT_EQ(read.mSecond, 99);
}

TEST_F(OBPreferenceTest, ADamagedStoredObjectKeepsItsDefaultsAndIsToldByKey)
{
    struct Case {
        const char* key;
        // The first frame has 5 in full and then two of the four bytes of the next number. The
        // second claims 0x2f, or 47, bytes where four follow. The third, 0xfffffff0, is -16 as a
        // signed number.
        Data bytes;
    } cases[] = {
        {"AppP", {0, 0, 0, 6, 0, 0, 0, 5, 0, 0}},   // the second number cut short
        {"RcnT", {0, 0, 0, 0x2f, 0, 0, 0, 5}},      // a frame longer than what is stored
        {"AutO", {0xff, 0xff, 0xff, 0xf0}},         // a frame of negative length
    };
    for (const Case& c : cases) {
        OBPreference().SetData(c.key, c.bytes);
        Settings read(7, 8);
        EXPECT_FALSE(OBPrefsDataStore::Get().Read(read, c.key)) << c.key;
        // In the first two cases the 5 could have been read, yet the field keeps its 7: a damaged
        // record changes either everything or nothing.
        EXPECT_EQ(read.mFirst, 7) << c.key;
        EXPECT_EQ(read.mSecond, 8) << c.key;
        // The two bytes around the key are Mac Roman's curly quotation marks.
        ExpectToldOnce(SettingsPath(), "\xD2" + std::string(c.key) + "\xD3");
        // Read again, it is not told again, not even at the next start.
        OBPrefsDataStore::Get().Read(read, c.key);
        EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty()) << c.key;
        // Being silent only within one run would not do: the restart shows that the notice stays
        // away as well.
        Reinstall();
        EXPECT_FALSE(OBPrefsDataStore::Get().Read(read, c.key)) << c.key;
        EXPECT_TRUE(OBPreferencesFactory::Get().TakeNotices().empty()) << c.key;
    }
}

TEST_F(OBPreferenceTest, AnEmptyStoredObjectReadsAsAbsent)
{
    // An empty value is not damage: it answers false and leaves the fields alone, just like a key
    // that was never stored.
    OBPreference().SetData("RcnT", {});
    Settings read(1, 2);
    EXPECT_FALSE(OBPrefsDataStore::Get().Read(read, "RcnT"));
    EXPECT_FALSE(OBPrefsDataStore::Get().Read(read, "SpeL"));
    EXPECT_EQ(read.mFirst, 1);
}

} // namespace
