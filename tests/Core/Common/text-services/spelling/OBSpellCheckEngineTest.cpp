/*
 * Checks the spelling front end and the engine base class with a fake host and a fake speller.
 * Constructing an engine installs it behind OBSpellCheckEngine::Instance(), which opens it on
 * first use and filters words before they reach it. The engine reads and stores its options and
 * languages through the host it owns, and the host writes into a record that the test can inspect
 * even after the engine has gone. The folder tests work on a real temporary directory tree, from
 * which languages and dictionary files are resolved.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Preferences and notifications as plain maps and lists, shared with the test after the
// engine took ownership of the host.
struct HostRecord {
    std::map<std::string, Bytes> objects;
    std::map<std::string, std::string> strings;
    std::vector<std::string> notifications;
};

// Stored objects go through the real stream classes, so the tests see and supply the exact bytes.
// The record is held by reference and has to outlive the host, which is why tests declare it
// before the engine.
class FakeHost : public OBSpellCheckEngineHost {
public:
    explicit FakeHost(HostRecord& record) : mRecord(record) {}

    void ReadStoredObject(const std::string& key, OBStreamObject& object) override
    {
        const auto found = mRecord.objects.find(key);
        // With nothing stored the object is left untouched, so the options keep the values the
        // engine gave them.
        if (found == mRecord.objects.end())
            return;
        OBMemObject memory;
        memory.Write(found->second.data(), static_cast<std::int32_t>(found->second.size()));
        // Write leaves the position behind the data; without the rewind the read would find
        // nothing.
        memory.SetPosition(0);
        OBIStream stream(memory);
        object.Read(stream);
    }

    void WriteStoredObject(const std::string& key, const OBStreamObject& object) override
    {
        OBMemObject memory;
        OBOStream stream(memory);
        object.Write(stream);
        mRecord.objects[key] = Bytes(memory.GetData(), memory.GetData() + memory.GetSize());
    }

    std::optional<std::string> GetString(const std::string& key) const override
    {
        const auto found = mRecord.strings.find(key);
        // Absent is told apart from empty, and an engine with no stored language then reports
        // DefaultLanguage's.
        return found == mRecord.strings.end() ? std::nullopt : std::optional(found->second);
    }

    void SetString(const std::string& key, const std::string& value) override { mRecord.strings[key] = value; }
    std::string DefaultLanguage() const override { return "English"; }
    void PostNotification(const std::string& name) override { mRecord.notifications.push_back(name); }

private:
    HostRecord& mRecord;
};

// Reports every checkable word as misspelt, so that only the front end's limits keep it quiet.
class FakeEngine : public OBSpellCheckEngineImp {
public:
    // The default folder is a path not expected to exist, so tests that need no dictionaries see
    // no installed languages.
    FakeEngine(HostRecord& record, std::filesystem::path folder = "/nonexistent")
        : OBSpellCheckEngineImp(std::make_unique<FakeHost>(record), OBSpellingDataFolder(std::move(folder)))
    {
    }

    bool HasUserDictionary() const override { return false; }
    OBUserDictionary* GetUserDictionary() override { return nullptr; }
    bool AddIgnoredWord(const std::string&) override { return true; }
    bool RemoveIgnoredWord(const std::string&) override { return true; }
    void ClearIgnoredWords() override {}
    void Open() override { ++initialized; }
    void Close() override { ++shutDown; }
    bool IsSpellingAvailable() const override { return spellerLoaded; }
    bool IsThesaurusAvailable() const override { return false; }
    void SetParsePosition(int, int) override {}
    std::vector<std::string> GetSuggestions(const std::string&) override { return {}; }
    void ResetContext(int) override {}
    OBSpellProblem CheckWord(const std::string&, int) override { return kMisspelledWord; }
    std::set<std::string> GetThesaurusLanguages() override { return {}; }
    std::vector<OBThesaurusMeaning> LookUp(const std::string&) override { return {}; }
    std::set<std::string> GetThesaurusNeighbours(const std::string&) override { return {}; }

    int initialized = 0;
    int shutDown = 0;
    bool spellerLoaded = true;
};

const std::string kOptionsChanged = "Spelling Options Changed";

} // namespace

namespace {

// Exits 0 when the first use without an engine fails, the first use with one opens it once, and an engine
// installed after it has gone is opened at its own first use.
[[noreturn]] void UseTheFrontEndForTheFirstTime()
{
    bool refused = false;
    try {
        OBSpellCheckEngine::Instance();
    } catch (const OBAssert&) {
        refused = true;
    }
    int initialized = 0;
    {
        HostRecord record;
        FakeEngine engine(record);
        OBSpellCheckEngine::Instance();
        OBSpellCheckEngine::Instance();
        // Copied out while the engine still exists. Two uses must give a count of 1.
        initialized = engine.initialized;
    }
    int laterInitialized = 0;
    {
        HostRecord record;
        FakeEngine later(record);
        OBSpellCheckEngine::Instance();
        laterInitialized = later.initialized;
    }
    // The exit code is all the parent process checks, so the three findings are folded into it.
    std::exit(refused && initialized == 1 && laterInitialized == 1 ? 0 : 1);
}

} // namespace

// The front end is made once per process, so its first use is watched in a fresh one.
TEST(OBSpellCheckEngineFrontEnd, OpensEachInstalledEngineOnItsFirstUseOnly)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style runs the test binary anew for the child, whereas a plain fork would
    // inherit a front end that earlier tests had already used. The flag is global, so the old
    // style is put back afterwards.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(UseTheFrontEndForTheFirstTime(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(OBSpellCheckEngineFrontEnd, EmptyOverlongAndUncheckedWordsAreNeverReported)
{
    HostRecord record;
    FakeEngine engine(record);
    const OBSpellCheckEngine& spelling = OBSpellCheckEngine::Instance();
    // The fake flags whatever it is given, so kNoProblem here can come only from the front end.
    // The limit is inclusive: 100 characters are checked, 101 are not.
    EXPECT_EQ(spelling.CheckWord("", 0), kNoProblem);
    EXPECT_EQ(spelling.CheckWord(std::string(100, 'q'), 0), kMisspelledWord);
    EXPECT_EQ(spelling.CheckWord(std::string(101, 'q'), 0), kNoProblem);
    engine.spellerLoaded = false;
    EXPECT_EQ(spelling.CheckWord("qqq", 1), kNoProblem);
}

TEST(OBSpellCheckEngineImp, FreshInstallationChecksEverythingAndStoresItsOptions)
{
    HostRecord record;
    {
        // The inner scope ends the engine before the record is read, so the options count as
        // stored only if they outlast it.
        FakeEngine engine(record);
        EXPECT_TRUE(engine.GetCheckAsYouType());
        EXPECT_TRUE(engine.GetCheckRepeatedWords());
        EXPECT_TRUE(engine.GetCheckCapitalization());
        engine.SetCheckAsYouType(false);
    }
    // An empty string, then capitalisation, repeated words and as-you-type as 16-bit booleans.
    EXPECT_EQ(record.objects["SpeL"], (Bytes{0, 0, 0, 0, 0, 1, 0, 1, 0, 0}));
}

TEST(OBSpellCheckEngineImp, StoredOptionsAreReadInTheirOrder)
{
    struct Case {
        Bytes stored;
        bool capitalization, repeated, asYouType;
    };
    // Data that ends between two values keeps what was read and leaves the rest at true: six bytes
    // are an empty string and a false capitalisation. Data that breaks off inside a value is
    // dropped as a whole, so a seventh byte turns that same false back into true. In the third
    // case the two-letter string is read past before the flags.
    for (const Case& c : {Case{{0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, false, true, true},
                          Case{{0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, true, false, true},
                          Case{{0, 0, 0, 2, 'x', 'y', 0, 1, 0, 1, 0, 0}, true, true, false},
                          Case{{0, 0, 0, 0, 0, 0}, false, true, true},
                          Case{{0, 0, 0, 0, 0, 0, 0}, true, true, true},   // cut inside a value
                          Case{{0x7F, 0, 0, 0, 0, 0}, true, true, true}}) { // a string longer than the data
        HostRecord record;
        record.objects["SpeL"] = c.stored;
        FakeEngine engine(record);
        EXPECT_EQ(engine.GetCheckCapitalization(), c.capitalization);
        EXPECT_EQ(engine.GetCheckRepeatedWords(), c.repeated);
        EXPECT_EQ(engine.GetCheckAsYouType(), c.asYouType);
    }
}

TEST(OBSpellCheckEngineImp, OptionChangesAreAnnouncedOnce)
{
    HostRecord record;
    FakeEngine engine(record);
    engine.SetCheckCapitalization(false);
    engine.SetCheckCapitalization(false);
    EXPECT_EQ(record.notifications, std::vector<std::string>{kOptionsChanged});
    EXPECT_FALSE(engine.GetCheckCapitalization());
}

TEST(OBSpellCheckEngineImp, ChangingTheLanguageReopensTheDictionaries)
{
    HostRecord record;
    FakeEngine engine(record);
    EXPECT_EQ(engine.GetSpellingLanguage(), "English");

    engine.SetSpellingLanguage("English");
    // Neither counter can be negative, so a zero sum means no close and no open; construction
    // alone does not open the engine either.
    EXPECT_EQ(engine.shutDown + engine.initialized, 0);
    EXPECT_TRUE(record.notifications.empty());

    engine.SetSpellingLanguage("Deutsch");
    EXPECT_EQ(engine.shutDown, 1);
    EXPECT_EQ(engine.initialized, 1);
    EXPECT_EQ(record.strings["Spelling Language"], "Deutsch");
    EXPECT_EQ(record.notifications, std::vector<std::string>{kOptionsChanged});

    // Reopens the dictionaries like the spelling language, but sends no notification.
    engine.SetThesaurusLanguage("Deutsch");
    EXPECT_EQ(engine.initialized, 2);
    EXPECT_EQ(engine.GetThesaurusLanguage(), "Deutsch");
    EXPECT_EQ(record.notifications.size(), 1u) << "the thesaurus language is not a checking option";
}

class OBSpellingDataFolderTest : public testing::Test {
protected:
    OBSpellingDataFolderTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "spellingXXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        mRoot = mkdtemp(pattern.data());
        std::filesystem::create_directory(mRoot / "English");
        std::filesystem::create_directory(mRoot / "Deutsch");
        std::ofstream(mRoot / "Mine.obict") << "words";
    }
    ~OBSpellingDataFolderTest() override { std::filesystem::remove_all(mRoot); }

    std::filesystem::path mRoot;
};

TEST_F(OBSpellingDataFolderTest, LanguagesAreTheSubfoldersAndOnlyTheyBecomePaths)
{
    const OBSpellingDataFolder folder(mRoot);
    // The list is sorted, whatever order the directory gives, and its first entry is what unknown
    // names fall back to below.
    EXPECT_EQ(folder.AvailableLanguages(), (std::vector<std::string>{"Deutsch", "English"}));
    EXPECT_EQ(folder.LanguageFolder("English"), mRoot / "English");
    for (const char* hostile : {"../../etc", "/etc", "Mine.obict", "", "Klingon"})
        EXPECT_EQ(folder.LanguageFolder(hostile), mRoot / "Deutsch") << hostile;

    const OBSpellingDataFolder missing(mRoot / "missing");
    EXPECT_TRUE(missing.AvailableLanguages().empty());
    EXPECT_TRUE(missing.LanguageFolder("English").empty());
}

TEST_F(OBSpellingDataFolderTest, TheUsersLanguagesJoinTheInstallationsAndWinTheirNames)
{
    // Lies beside mRoot and not in it, so it neither counts as a language there nor goes with the
    // fixture's clean-up; the test removes it itself.
    const std::filesystem::path user = mRoot.string() + "-user";
    std::filesystem::create_directories(user / "en_GB");
    std::filesystem::create_directories(user / "English");
    const OBSpellingDataFolder folder(mRoot, user);
    // English exists in both folders but is listed once. Sorting is by character code, which puts
    // the capital E before the small e of en_GB.
    EXPECT_EQ(folder.AvailableLanguages(), (std::vector<std::string>{"Deutsch", "English", "en_GB"}));
    EXPECT_EQ(folder.LanguageFolder("en_GB"), user / "en_GB");
    EXPECT_EQ(folder.LanguageFolder("English"), user / "English");
    EXPECT_EQ(folder.LanguageFolder("Deutsch"), mRoot / "Deutsch");
    EXPECT_EQ(folder.LanguageFolder("../Deutsch"), mRoot / "Deutsch");

    const OBSpellingDataFolder noUserFolder(mRoot, mRoot / "missing");
    EXPECT_EQ(noUserFolder.AvailableLanguages(), (std::vector<std::string>{"Deutsch", "English"}));
    std::filesystem::remove_all(user);
}

TEST_F(OBSpellingDataFolderTest, DictionaryFilesStayInTheFolder)
{
    const OBSpellingDataFolder folder(mRoot);
    // The extension is added only where it is missing. A name with a directory part yields an
    // empty path; unlike languages, files have no fallback.
    EXPECT_EQ(folder.DictionaryFile("Mine"), mRoot / "Mine.obict");
    EXPECT_EQ(folder.DictionaryFile("Mine.obict"), mRoot / "Mine.obict");
    for (const char* hostile : {"../Mine", "..", "a/b.obict", ""})
        EXPECT_TRUE(folder.DictionaryFile(hostile).empty()) << hostile;
}

TEST_F(OBSpellingDataFolderTest, EngineListsTheInstalledLanguages)
{
    HostRecord record;
    FakeEngine engine(record, mRoot);
    EXPECT_EQ(OBSpellCheckEngine::Instance().GetAvailableLanguages(), (std::vector<std::string>{"Deutsch", "English"}));
}
