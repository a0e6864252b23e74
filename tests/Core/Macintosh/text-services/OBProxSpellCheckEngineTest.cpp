// The spelling engine on the English dictionaries that ship: its word rules in the two contexts, the ignore list,
// the user's dictionary on disk, and the thesaurus.
#include "tests/support/TestPaths.h"
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"

#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"
#include "Core/Common/text-services/spelling/OBUserDictionary.h"
#include "Core/Macintosh/text-services/OBProxUserDictionary.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Worked out from the test data folder when the program starts, before any test runs.
const fs::path kSpellingFolder =
    fs::path(TestPaths::DataFolder()).parent_path().parent_path() / "resources" / "spelling";

// Keeps the engine's string settings in a map that belongs to the test. The engine owns its host
// and both go at a restart, so the map has to live outside them for settings to carry over. The
// map must outlive the host, which holds only a reference.
class StoredLanguagesHost : public OBSpellCheckEngineHost {
public:
    explicit StoredLanguagesHost(std::map<std::string, std::string>& stored) : mStored(stored) {}
    // Stored objects are dropped, so whatever survives a restart in these tests comes from the
    // string settings or from files.
    void ReadStoredObject(const std::string&, OBStreamObject&) override {}
    void WriteStoredObject(const std::string&, const OBStreamObject&) override {}
    std::optional<std::string> GetString(const std::string& key) const override
    {
        const auto found = mStored.find(key);
        // A missing key gives no value, which the caller can tell apart from a stored empty
        // string.
        return found == mStored.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void SetString(const std::string& key, const std::string& value) override { mStored[key] = value; }
    std::string DefaultLanguage() const override { return "English"; }
    void PostNotification(const std::string&) override {}

private:
    std::map<std::string, std::string>& mStored;
};

class OBProxSpellCheckEngineTest : public testing::Test {
protected:
    void SetUp() override { Start(kSpellingFolder); }
    void Start(const fs::path& dataFolder)
    {
        // The old engine has to go first. Assigning alone would build the new one while the old
        // still existed, with both on the same user folder.
        mEngine.reset();
        mEngine = std::make_unique<OBProxSpellCheckEngine>(std::make_unique<StoredLanguagesHost>(mStored),
                                                           OBSpellingDataFolder(dataFolder), UserFolder());
        mEngine->Open();
    }
    fs::path UserFolder() const { return fs::path(mTemporary.Path()) / "user"; }
    // A data folder with one language folder holding links to the shipped files named.
    fs::path DataFolderWith(const std::string& language, std::initializer_list<const char*> files) const
    {
        // Links, so that a test can remove a file from this folder without touching the one that
        // ships. Creating a link that already exists throws, so a test can ask for the same
        // language and files only once.
        const fs::path data = fs::path(mTemporary.Path()) / "data-folder";
        fs::create_directories(data / language);
        for (const char* file : files)
            fs::create_symlink(kSpellingFolder / "English" / file, data / language / file);
        return data;
    }
    fs::path UserFile() const { return UserFolder() / "English" / OBProxUserDictionary::kFileName; }
    std::string UserFileBytes() const
    {
        // Read as binary so the bytes compare exactly. A file that cannot be opened also gives an
        // empty string.
        std::ifstream file(UserFile(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // The problem of each word of the text, checked in order in a fresh context.
    std::vector<OBSpellProblem> Check(const std::vector<std::string>& words, int context = 0)
    {
        // After the reset the first word counts as the start of a sentence, which is why the word
        // lists mostly begin with a capital.
        mEngine->ResetContext(context);
        std::vector<OBSpellProblem> problems;
        for (const std::string& word : words)
            problems.push_back(mEngine->CheckWord(word, context));
        return problems;
    }

    TemporaryFolder mTemporary;
    // Declared before the engine, so it is destroyed after the host that refers to it.
    std::map<std::string, std::string> mStored;
    std::unique_ptr<OBProxSpellCheckEngine> mEngine;
};

} // namespace

TEST_F(OBProxSpellCheckEngineTest, WordsAreJudgedByTheDictionaryAndByTheWordsBeforeThem)
{
    ASSERT_TRUE(mEngine->IsSpellingAvailable());
    // 101 letters that are no word. The case below expects it to pass unjudged and not to count as
    // the previous word: "the" after it still repeats the "The" before it.
    const std::string longWord(101, 'x');
    // Each text is paired with one result per word. Repeats are found regardless of case, and a
    // comma ends the comparison: in "The the, the" the second word is a repeat but the third is
    // not. A lone "i" is misspelled, while "x2z", which holds a digit, is let through. Brackets
    // and quotation marks around a word are ignored.
    const std::vector<std::pair<std::vector<std::string>, std::vector<OBSpellProblem>>> cases{
        {{"Teh"}, {kMisspelledWord}},
        {{"The", "the"}, {kNoProblem, kRepeatedWord}},
        {{"The", "the,", "the"}, {kNoProblem, kRepeatedWord, kNoProblem}},
        {{"Dogs", "bark.", "cats"}, {kNoProblem, kNoProblem, kCapitalization}},
        // Only a sentence's closing mark starts the next one, a line's end after it or not.
        {{"Dogs", "bark\r", "cats"}, {kNoProblem, kNoProblem, kNoProblem}},
        {{"Dogs", "bark.\r", "cats"}, {kNoProblem, kNoProblem, kCapitalization}},
        {{"Dogs", "bark.", "\r", "cats"}, {kNoProblem, kNoProblem, kNoProblem, kCapitalization}},
        {{"the"}, {kCapitalization}},
        {{"Said", "i"}, {kNoProblem, kMisspelledWord}},
        {{"Said", "I", "a", "x2z"}, {kNoProblem, kNoProblem, kNoProblem, kNoProblem}},
        {{"The", longWord, "the"}, {kNoProblem, kNoProblem, kRepeatedWord}},
        {{"(Dogs)", "don't", "\"bark\""}, {kNoProblem, kNoProblem, kNoProblem}},
    };
    for (const auto& [words, problems] : cases)
        EXPECT_EQ(Check(words), problems) << words.front() << " " << words.size();
}

// The text's Mac OS Roman "caf\x8E" is the word list's "café" in whichever encoding the list declares.
TEST_F(OBProxSpellCheckEngineTest, AccentedWordsOfAWordListAreKnownInEitherEncodingItDeclares)
{
    // The same letter is two bytes in UTF-8 and one in ISO 8859-1, so reading the list in the
    // wrong encoding would leave the word unknown.
    for (const auto& [encoding, cafe] : std::vector<std::pair<std::string, std::string>>{
             {"UTF-8", "caf\xC3\xA9"}, {"ISO8859-1", "caf\xE9"}}) {
        const fs::path data = fs::path(mTemporary.Path()) / encoding;
        fs::create_directories(data / "English");
        // The affix file holds nothing but the encoding, so the engine has to take it from this
        // line.
        std::ofstream(data / "English" / "words.aff", std::ios::binary) << "SET " << encoding << "\n";
        // The first line of the word list is the number of words that follow, here 2.
        std::ofstream(data / "English" / "words.dic", std::ios::binary) << "2\nthe\n" << cafe << "\n";
        Start(data);
        // Byte 8E is é and 83 is É in Mac OS Roman, so the lower, upper and capitalized forms must
        // all lead to the one listed word. The commas keep neighbours from counting as repeats.
        // Plain "cafe" is not in the list and is refused.
        EXPECT_EQ(Check({"The", "caf\x8E,", "CAF\x83,", "Caf\x8E", "cafe"}),
                  (std::vector<OBSpellProblem>{kNoProblem, kNoProblem, kNoProblem, kNoProblem, kMisspelledWord}))
            << encoding;
    }
}

TEST_F(OBProxSpellCheckEngineTest, ChecksInTheDialogsContextLeaveTheTypingContextAlone)
{
    mEngine->ResetContext(0);
    EXPECT_EQ(mEngine->CheckWord("Rain", 0), kNoProblem);
    // Resets and uses context 1 only, and ends a sentence there.
    Check({"Dogs", "bark."}, 1);
    // Still compared with "Rain" in context 0. Had the other context leaked in, "rain" would
    // follow "bark." and be a capitalization problem.
    EXPECT_EQ(mEngine->CheckWord("rain", 0), kRepeatedWord);
    // From here the next word is judged as the first of a sentence, so lower-case "falls" needs a
    // capital.
    mEngine->SetParsePosition(1, 0);
    EXPECT_EQ(mEngine->CheckWord("falls", 0), kCapitalization);
}

TEST_F(OBProxSpellCheckEngineTest, TheIgnoreListKeepsWordsWithoutTheirStopsTillTheLanguageChanges)
{
    // Marks at either end are taken off, an apostrophe included, while the one inside "don't"
    // stays.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"zorbek.", "zorbek"}, {"'tis", "tis"}, {"don't", "don't"}, {"'vlarg'", "vlarg"}};
    for (const auto& [given, kept] : cases) {
        EXPECT_TRUE(mEngine->AddIgnoredWord(given)) << given;
        // Removing the kept form works once and then fails, which shows that the word was stored
        // in that form and only one time.
        EXPECT_TRUE(mEngine->RemoveIgnoredWord(kept)) << given;
        EXPECT_FALSE(mEngine->RemoveIgnoredWord(kept)) << given;
    }
    // Nothing is left of this entry once its stop is taken off, and the call still reports
    // success.
    EXPECT_TRUE(mEngine->AddIgnoredWord("."));

    ASSERT_TRUE(mEngine->AddIgnoredWord("Zorbek"));
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kNoProblem});
    // The changed setting takes effect through the Close and Open below. "Zorbek" is then
    // misspelled, not merely unchecked, so a speller is still at work and only the ignored word is
    // gone.
    mStored[OBSpellCheckEngineImp::kSpellingLanguageKey] = "Other";
    mEngine->Close();
    mEngine->Open();
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kMisspelledWord});
}

// The text holds typographic apostrophes where smart quotes are on, the continued mark the program adds among them.
TEST_F(OBProxSpellCheckEngineTest, AnIgnoredWordIsKnownWithEitherApostrophe)
{
    ASSERT_TRUE(mEngine->AddIgnoredWord("CONT'D"));
    // Byte D5 is the typographic apostrophe in Mac OS Roman. One word is added with the straight
    // form and one with the typographic, to cover both directions.
    ASSERT_TRUE(mEngine->AddIgnoredWord("O\xD5VLARG"));
    // Each word appears twice in a row with different apostrophes, and the second is not reported
    // as a repeat.
    EXPECT_EQ(Check({"CONT\xD5D", "CONT'D", "O'VLARG", "O\xD5VLARG"}), std::vector<OBSpellProblem>(4, kNoProblem));
}

TEST_F(OBProxSpellCheckEngineTest, LearntWordsAreKeptInTheUsersFileAcrossARestart)
{
    ASSERT_TRUE(mEngine->HasUserDictionary());
    OBUserDictionary& dictionary = *mEngine->GetUserDictionary();
    // The closing mark is taken off when a word is added but not when one is removed: removing
    // "Zorbek!" finds no such entry, and "Zorbek" stays.
    EXPECT_TRUE(dictionary.AddWord("Zorbek!"));
    dictionary.RemoveWord("Zorbek!");
    EXPECT_EQ(dictionary.GetWords(), std::vector<std::string>{"Zorbek"});
    // The file is already up to date while the engine is open, one word to a line, so a learnt
    // word does not depend on a later Close.
    EXPECT_EQ(UserFileBytes(), "Zorbek\n");
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kNoProblem});

    mEngine->Close();
    mEngine->Open();
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kNoProblem});
    // A new engine on the same user folder: it has to get the word from the file.
    Start(kSpellingFolder);
    EXPECT_EQ(mEngine->GetUserDictionary()->GetWords(), std::vector<std::string>{"Zorbek"});
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kNoProblem});

    // Clearing the list empties the file at once, and the running speller forgets the word as
    // well.
    mEngine->GetUserDictionary()->SetWords({});
    EXPECT_EQ(UserFileBytes(), "");
    EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kMisspelledWord});
}

// Never waited on, never held whole beyond a bound, never written over.
TEST_F(OBProxSpellCheckEngineTest, AUserFileThatCannotBeReadIsNeverWrittenOverAndToldOnce)
{
    // A word in no encoding we read, which a rewrite would lose.
    const std::string unreadable = "Zorbek\n\xff\xfe\n";
    // Well-formed text whose only trouble is its size, a little over 5 MB. Like the undecodable
    // file it starts with "Zorbek", so a partial read would show up as that word being known.
    const std::string tooLarge = "Zorbek\n" + std::string(5 * 1024 * 1024, 'x') + "\n";
    // Each case makes its own bad file and has its own test that it is unchanged. The pipe is
    // checked by its type alone, since opening it to read would wait for a writer.
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> unchanged;
    } cases[] = {
        {"undecodable", [&](const fs::path& file) { std::ofstream(file, std::ios::binary) << unreadable; },
         [&](const fs::path&) { return UserFileBytes() == unreadable; }},
        {"too large", [&](const fs::path& file) { std::ofstream(file, std::ios::binary) << tooLarge; },
         [&](const fs::path&) { return UserFileBytes() == tooLarge; }},
        {"pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(file); }},
    };
    for (const Case& c : cases) {
        // The engine is closed down before its file is swapped, and the old file removed because
        // mkfifo fails on an existing path. The folder is there already, from the engine opened in
        // SetUp.
        mEngine.reset();
        fs::remove(UserFile());
        c.make(UserFile());
        ScriptedResponder responder;
        // Just one answer is queued. A second alert, at the reopening below for instance, would be
        // an unscripted question and fail the test.
        responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        Start(kSpellingFolder);
        EXPECT_FALSE(mEngine->HasUserDictionary()) << c.kind;
        // With the dictionary unavailable an added word is refused, and setting an empty list must
        // not reach the file either.
        EXPECT_FALSE(mEngine->GetUserDictionary()->AddWord("Vlarg")) << c.kind;
        mEngine->GetUserDictionary()->SetWords({});
        EXPECT_EQ(Check({"Zorbek"}), std::vector<OBSpellProblem>{kMisspelledWord}) << c.kind;
        // Closing and opening again gives the engine one more chance to write, before the file is
        // compared.
        mEngine->Close();
        mEngine->Open();
        EXPECT_TRUE(c.unchanged(UserFile())) << c.kind;
    }
}

TEST_F(OBProxSpellCheckEngineTest, AFolderWithoutADictionaryChecksNothingButItsThesaurusOpens)
{
    const fs::path data = DataFolderWith("Thesaurus", {"th_en_US_v2.idx", "th_en_US_v2.dat"});
    // Names a language that has no folder, so the engine has to settle on the one that exists.
    mStored[OBSpellCheckEngineImp::kThesaurusLanguageKey] = "Gone";
    Start(data);
    EXPECT_FALSE(mEngine->IsSpellingAvailable());
    // Without a speller a word passes altogether: "teh" is not even reported for its missing
    // capital.
    EXPECT_EQ(Check({"teh"}), std::vector<OBSpellProblem>{kNoProblem});
    EXPECT_FALSE(mEngine->HasUserDictionary());
    // No user folder may be made for a language that cannot be spell-checked.
    EXPECT_FALSE(fs::exists(UserFolder() / "Thesaurus"));
    ASSERT_TRUE(mEngine->IsThesaurusAvailable());
    EXPECT_EQ(mEngine->GetThesaurusLanguage(), "Thesaurus");
    EXPECT_FALSE(mEngine->LookUp("happy").empty());
    // A lookup needs the exact word. For a misspelled one the neighbours offer the way on, "hapy"
    // leading to "happy".
    EXPECT_TRUE(mEngine->LookUp("hapy").empty());
    const std::set<std::string> near = mEngine->GetThesaurusNeighbours("hapy");
    EXPECT_TRUE(near.contains("happy")) << near.size();
}

TEST_F(OBProxSpellCheckEngineTest, AThesaurusIsReadAtItsFirstLookUpAndGoneWhenItsFilesCannotBeRead)
{
    const fs::path data = DataFolderWith("Thesaurus", {"th_en_US_v2.idx", "th_en_US_v2.dat"});
    Start(data);
    ASSERT_TRUE(mEngine->IsThesaurusAvailable());
    // Removed after opening but before the first lookup. The thesaurus counted as available until
    // now because its data had not been read; this deletes only the link.
    fs::remove(data / "Thesaurus" / "th_en_US_v2.dat");
    EXPECT_TRUE(mEngine->LookUp("happy").empty());
    // The failed read withdraws the thesaurus, so menus or callers that ask again are told it is
    // not there.
    EXPECT_FALSE(mEngine->IsThesaurusAvailable());
    EXPECT_TRUE(mEngine->GetThesaurusNeighbours("hapy").empty());
}

TEST_F(OBProxSpellCheckEngineTest, TheSpellerIsReadAtItsFirstCheckAndGoneWhenItsFilesCannotBeRead)
{
    const fs::path data = DataFolderWith("English", {"en_US.aff", "en_US.dic"});
    Start(data);
    ASSERT_TRUE(mEngine->IsSpellingAvailable());
    // Learnt before the speller is read, known once it is.
    mEngine->GetUserDictionary()->SetWords({"Vlarg"});
    // This first check is what reads the speller, and it must take in the word set beforehand.
    EXPECT_EQ(Check({"Vlarg", "teh"}), (std::vector<OBSpellProblem>{kNoProblem, kMisspelledWord}));
    EXPECT_FALSE(mEngine->GetSuggestions("teh").empty());

    // A fresh engine is needed, since the previous one has read its speller already and would not
    // notice the missing file.
    Start(data);
    fs::remove(data / "English" / "en_US.dic");
    // The first check finds the word list gone, so the word passes as if there were no dictionary,
    // and spelling, the user dictionary and suggestions are all withdrawn with it.
    EXPECT_EQ(Check({"Teh"}), std::vector<OBSpellProblem>{kNoProblem});
    EXPECT_FALSE(mEngine->IsSpellingAvailable());
    EXPECT_FALSE(mEngine->HasUserDictionary());
    EXPECT_TRUE(mEngine->GetSuggestions("teh").empty());
}
