/*
 * Runs the speller and the thesaurus on the English dictionary under resources, and checks how
 * both answer when their files are missing. The speller tests share one speller, opened before the
 * first of them and deleted after the last, so a word added by one test stays known to those after
 * it. The thesaurus test opens its own.
 */
#include "tests/support/TestPaths.h"
#include "platform/spelling/LinguisticSpeller.h"
#include "platform/spelling/LinguisticThesaurus.h"

#include "Core/Common/base/OBException.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// On a path with a trailing slash parent_path() takes off only the slash, so the result depends on
// how DataFolder() ends.
const std::filesystem::path kTestsFolder = std::filesystem::path(TestPaths::DataFolder()).parent_path();

std::filesystem::path EnglishFolder()
{
    return kTestsFolder.parent_path() / "resources" / "spelling" / "English";
}

bool Contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

class LinguisticSpellerTest : public testing::Test {
protected:
    // release() passes ownership to the static pointer. A failed opening leaves it null, which is
    // why the tests assert on it first.
    static void SetUpTestSuite() { sSpeller = LinguisticSpeller::OpenFolder(EnglishFolder()).release(); }
    static void TearDownTestSuite() { delete sSpeller; }
    static LinguisticSpeller* sSpeller;
};
LinguisticSpeller* LinguisticSpellerTest::sSpeller = nullptr;

} // namespace

TEST_F(LinguisticSpellerTest, ChecksWordsOfTheInstalledEnglishDictionary)
{
    ASSERT_NE(sSpeller, nullptr);
    struct Case {
        const char* word;
        bool correct;
    };
    // The escape \xD5 ends at the t, which is no hex digit, so the literal needs no splitting.
    for (const Case& c : {Case{"screenplay", true}, Case{"don't", true}, Case{"London", true},
                          Case{"don\xD5t", true}, // a curly apostrophe in Mac OS Roman
                          Case{"screenpaly", false}, Case{"teh", false}}) {
        EXPECT_EQ(sSpeller->Check(c.word), c.correct) << c.word;
    }
}

TEST_F(LinguisticSpellerTest, SuggestsReplacementsInMacRoman)
{
    ASSERT_NE(sSpeller, nullptr);
    EXPECT_TRUE(Contains(sSpeller->Suggestions("screenpaly"), "screenplay"));
    EXPECT_TRUE(Contains(sSpeller->Suggestions("dont"), "don't"));
}

TEST_F(LinguisticSpellerTest, AddedWordIsAccepted)
{
    ASSERT_NE(sSpeller, nullptr);
    // The word has to be unknown beforehand, or its acceptance after AddWord would prove nothing.
    EXPECT_FALSE(sSpeller->Check("Quendarish"));
    sSpeller->AddWord("Quendarish");
    EXPECT_TRUE(sSpeller->Check("Quendarish"));
}

TEST(LinguisticFiles, MissingDictionariesAreReported)
{
    // The tests folder exists but yields no speller. OpenFolder answers null, while the
    // constructors, given exact file names, throw.
    EXPECT_EQ(LinguisticSpeller::OpenFolder(kTestsFolder), nullptr);
    EXPECT_EQ(LinguisticThesaurus::OpenFolder("/nonexistent/folder"), nullptr);
    EXPECT_THROW(LinguisticSpeller("/nonexistent/en.aff", "/nonexistent/en.dic"), OBFileException);
    EXPECT_THROW(LinguisticThesaurus("/nonexistent/th.idx", "/nonexistent/th.dat"), OBFileException);
}

TEST(LinguisticThesaurus, LooksUpMeaningsAndFallsBackToLowerCase)
{
    const auto thesaurus = LinguisticThesaurus::OpenFolder(EnglishFolder());
    ASSERT_NE(thesaurus, nullptr);
    // The capitalised word must reach the same entry as the plain one, so both go through the same
    // checks.
    for (const char* word : {"happy", "Happy"}) {
        const auto meanings = thesaurus->Lookup(word);
        ASSERT_FALSE(meanings.empty()) << word;
        const OBThesaurusMeaning& first = meanings.front();
        EXPECT_EQ(first.texts[1], "adj") << word;
        // The lambda returns its list by value, so each contains() below asks a temporary copy.
        const auto& list = [&](OBThesaurusMeaning::Kind kind) { return first.lists[OBThesaurusMeaning::ListOf(kind)]; };
        EXPECT_TRUE(list(OBThesaurusMeaning::kRelatedTerm).contains("glad")) << word;
        EXPECT_TRUE(list(OBThesaurusMeaning::kSimilarTerm).contains("blissful")) << word;
        EXPECT_TRUE(list(OBThesaurusMeaning::kAntonym).contains("unhappy")) << word;
        EXPECT_TRUE(meanings[1].lists[OBThesaurusMeaning::ListOf(OBThesaurusMeaning::kSynonym)].contains("felicitous"));
    }
    EXPECT_TRUE(thesaurus->Lookup("qzxwv").empty());
    EXPECT_TRUE(thesaurus->Lookup("").empty());
}
