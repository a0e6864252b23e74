/*
 * Exercises the document spell checker on plain in-memory texts, with a fake engine that reports
 * the words a test lists. FindNextProblem takes the words in turn, asks the engine and leaves out
 * problems excused by their context, the options, a policy or the ignored ranges in the document
 * data. Learning or ignoring a word goes through the checker to the engine and makes the document
 * be checked again. The last test stores the document data and reads it back.
 */
#include "Core/Common/text-services/spelling/OBSpellCheck.h"

#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/Core/Common/FakeSpelling.h"

#include <gtest/gtest.h>

namespace {

using Range = OBGenericRange<int>;

class AcceptEverywhere : public OBIgnoreUncapPolicy {
public:
    bool ShouldIgnore(const Range&) override { return true; }
};

class RecordingObserver : public OBObserver {
public:
    void Notify(const OBNotification& notification) override { mNames.push_back(notification.GetName()); }
    std::vector<std::string> mNames;
};

// Ignored words and ranges live in docData and not in the checker, so they carry over when
// FirstProblem makes a new text and checker within one test.
class OBSpellCheckTest : public testing::Test {
protected:
    OBSpellResult FirstProblem(const std::string& contents)
    {
        text = std::make_unique<MemoryText>(contents);
        checker = std::make_unique<TextSpellCheck>(*text, &docData);
        return checker->FindNextProblem(OBDocumentRangeSpec(), 1);
    }

    FakeSpellingEngine engine;
    OBSpellCheckDocData docData;
    std::unique_ptr<MemoryText> text;
    std::unique_ptr<TextSpellCheck> checker;
};

} // namespace

TEST_F(OBSpellCheckTest, ReportsTheFirstProblemWithoutTrailingPunctuation)
{
    engine.problems = {{"teh.", kMisspelledWord}, {"wrod", kMisspelledWord}};
    EXPECT_EQ(FirstProblem("a fine teh. wrod"), (OBSpellResult{kMisspelledWord, {7, 10}}));
    // Three words were checked but only one sentence start was passed on, the one for the
    // beginning of the search.
    EXPECT_EQ(engine.mSentenceStarts, std::vector<bool>{true});
    // The engine hears the word as written; only the mark leaves the period out.
    EXPECT_EQ(engine.mChecked.back(), "teh.");
    // The search goes on from the end of the mark, at the period, and must not report "teh."
    // again.
    EXPECT_EQ(checker->FindNextProblem(OBRangeSpec(10, 16), 1), (OBSpellResult{kMisspelledWord, {12, 16}}));
    EXPECT_EQ(checker->FindNextProblem(OBRangeSpec(16, 16), 1), OBSpellResult::None());
}

TEST_F(OBSpellCheckTest, NothingIsReportedWithoutASpellerOrForOverlongWords)
{
    engine.problems = {{std::string(101, 'q'), kMisspelledWord}};
    EXPECT_EQ(FirstProblem(std::string(101, 'q')), OBSpellResult::None());
    engine.problems = {{"qq", kMisspelledWord}};
    engine.mAvailable = false;
    EXPECT_EQ(FirstProblem("qq"), OBSpellResult::None());
    checker->LearnWord("qq");
    checker->IgnoreAll("qq");
    EXPECT_TRUE(engine.mDictionary.mWords.empty());
    EXPECT_TRUE(docData.mIgnoredWords.empty());
}

// A check that begins inside the text learns from the text whether a sentence starts there, as a check from the
// top would have: a line's end starts none.
TEST_F(OBSpellCheckTest, ACheckBegunInsideTheTextStartsASentenceOnlyAfterASentencesEnd)
{
    struct Case {
        std::string text;
        bool starts;
    };
    // The bar marks where the check begins and is cut out of the text. Returns and spaces before
    // it are passed over, so the question mark two returns back still starts a sentence, while the
    // comma before a single return does not.
    const Case cases[] = {
        {"Stop. |the", true},
        {"Stop?\r\r|the", true},
        {"Stop!\n |the", true},
        {"   |the", true},
        {"(Name of Project)\r|by", false},
        {"Writers,\r|in", false},
        {"Dogs bark\r|cats", false},
    };
    for (const Case& c : cases) {
        const std::size_t start = c.text.find('|');
        FirstProblem(c.text.substr(0, start) + c.text.substr(start + 1));
        // FirstProblem has already searched from the top and recorded its own start.
        engine.mSentenceStarts.clear();
        checker->FindNextProblem(OBRangeSpec(static_cast<int>(start), text->TextLength()), 1);
        EXPECT_EQ(engine.mSentenceStarts, std::vector<bool>{c.starts}) << c.text;
    }
}

TEST_F(OBSpellCheckTest, ExcusesKeepSmallStartsAndParagraphRepeatsQuiet)
{
    struct Case {
        std::string text;
        std::string word;
        OBSpellProblem problem;
        bool reported;
    };
    // The engine objects to "the" in every row, and the text before it decides whether the checker
    // passes that on: a parenthesis or three periods excuse a small start, a new paragraph or a
    // comma excuses a repeat.
    const Case cases[] = {
        {"Stop. the end", "the", kCapitalization, true},
        {"Stop (the end", "the", kCapitalization, false},
        {"Stop... the end", "the", kCapitalization, false},
        {"Stop.\t the end", "the", kCapitalization, true}, // one period is a sentence end
        {"The the end", "the", kRepeatedWord, true},
        {"The\rthe end", "the", kRepeatedWord, false},
        {"The, the end", "the", kRepeatedWord, false},
        {"The    the end", "the", kRepeatedWord, true}, // too far back to tell
    };
    for (const Case& c : cases) {
        engine.problems = {{c.word, c.problem}};
        const OBSpellResult found = FirstProblem(c.text);
        // The lookup is case-sensitive and skips the capitalised "The": "The the end" gives 4 and
        // the range {4, 7}.
        const int start = static_cast<int>(c.text.find(c.word));
        const OBSpellResult expected{c.problem, {start, start + static_cast<int>(c.word.size())}};
        EXPECT_EQ(found == expected, c.reported) << c.text;
    }
}

TEST_F(OBSpellCheckTest, TheUncapPolicyAndTheOptionsSilenceTheirKinds)
{
    engine.problems = {{"small", kCapitalization}, {"again", kRepeatedWord}, {"wrng", kMisspelledWord}};
    text = std::make_unique<MemoryText>("small again wrng");
    TextSpellCheck withPolicy(*text, &docData, boost::shared_ptr<OBIgnoreUncapPolicy>(new AcceptEverywhere));
    // The policy excuses the capitalization of "small" but not the repeated "again", which
    // therefore comes up first.
    EXPECT_EQ(withPolicy.FindNextProblem(OBDocumentRangeSpec(), 1).mKind, kRepeatedWord);

    engine.SetCheckCapitalization(false);
    engine.SetCheckRepeatedWords(false);
    // This checker has no policy; the two options alone bring the search to 12.
    EXPECT_EQ(FirstProblem("small again wrng"), (OBSpellResult{kMisspelledWord, {12, 16}}));
}

TEST_F(OBSpellCheckTest, AnIgnoredOccurrenceStaysIgnoredUntilTypedIntoOrAtItsEnds)
{
    engine.problems = {{"wrng", kMisspelledWord}};
    EXPECT_EQ(FirstProblem("abc wrng").mRange, (Range{4, 8}));
    checker->IgnoreRange({4, 8});
    EXPECT_EQ(checker->FindNextProblem(OBDocumentRangeSpec(), 1), OBSpellResult::None());

    docData.TextChanged(0, -3); // "abc" deleted: the occurrence moves back, still ignored
    EXPECT_EQ(docData.mIgnoredRanges[0], (Range{1, 5}));
    // Both ends count as touching, and one inserted character is enough. New data for each
    // position is needed because a dropped range does not come back.
    for (const int at : {1, 3, 5}) {
        OBSpellCheckDocData data;
        data.mIgnoredRanges.Add({1, 5});
        data.TextChanged(at, 1);
        EXPECT_TRUE(data.mIgnoredRanges.empty()) << at;
    }
    docData.TextChanged(1, 1);
    EXPECT_TRUE(docData.mIgnoredRanges.empty());
}

TEST_F(OBSpellCheckTest, LearningAndIgnoringAllReachTheEngineAndRecheckTheDocument)
{
    engine.problems = {{"wrng", kMisspelledWord}, {"othr", kMisspelledWord}};
    FirstProblem("wrng othr");
    checker->mInvalidated.clear();
    checker->LearnWord("wrng");
    // An empty word is neither learned nor a reason to recheck, hence the single invalidated range
    // below.
    checker->LearnWord("");
    EXPECT_EQ(engine.mDictionary.mWords, (std::set<std::string>{"wrng"}));
    EXPECT_EQ(checker->mInvalidated, (std::vector<Range>{{0, 9}}));

    RecordingObserver cache;
    checker->AddCacheObserver(&cache);
    engine.mAcceptIgnored = false; // the engine could not keep it: the whole list goes again
    checker->IgnoreAll("othr");
    EXPECT_EQ(docData.mIgnoredWords, (std::set<std::string>{"othr"}));
    // The first entry is the refused word, the second the document's list sent again, which holds
    // just this word.
    EXPECT_EQ(engine.mIgnored, (std::vector<std::string>{"othr", "othr"}));
    EXPECT_EQ(cache.mNames, (std::vector<std::string>{"Update Spelling Cache"}));
    engine.mAcceptIgnored = true;
    EXPECT_EQ(checker->FindNextProblem(OBDocumentRangeSpec(), 1), OBSpellResult::None());

    // Replaces what the engine held, "othr" included, and hands the words over sorted.
    OBSpellCheck::LoadIgnoredWords({"b", "a"});
    EXPECT_EQ(engine.mIgnored, (std::vector<std::string>{"a", "b"}));
}

TEST(OBSpellCheckDocData, StoresItsRangesAndWordsAndAddsReadWords)
{
    OBSpellCheckDocData written;
    written.mIgnoredRanges.Add({3, 7});
    written.mIgnoredWords = {"alpha", "beta"};
    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);

    memory.SetPosition(0);
    OBIStream in(memory);
    OBSpellCheckDocData read;
    read.mIgnoredWords = {"gamma"};
    read.Read(in);
    EXPECT_EQ(read.mIgnoredRanges.GetRanges(), (std::vector<Range>{{3, 7}}));
    // Ranges that were read back must still be dropped by edits, so the mode is checked as well.
    EXPECT_EQ(read.mIgnoredRanges.GetMode(), OBSmartRangesMode::Dropping);
    EXPECT_EQ(read.mIgnoredWords, (std::set<std::string>{"alpha", "beta", "gamma"}));
}
