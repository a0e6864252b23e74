/*
 * Drives the as-you-type checker over a marked text, with a fake engine that knows a few wrong
 * words. Edits, option changes and ignored words show in the marks once Perform has run, which the
 * tests call themselves. HasPendingWork tells beforehand whether there is anything to do, and the
 * word at the caret does not count.
 */
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"

#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Core/Common/MarkedText.h"

#include <gtest/gtest.h>

namespace {

using WordList = std::vector<std::string>;

// The engine is declared first because the checkers work through it, and the text and document
// data come before the checkers that are given pointers to them. Destruction then runs the other
// way round.
class OBAutoSpellCheckerTest : public testing::Test {
protected:
    explicit OBAutoSpellCheckerTest(const std::string& contents = "A wrng word and\rothr text.")
        : text(contents)
    {
        engine.problems = {{"wrng", kMisspelledWord}, {"othr", kMisspelledWord}, {"nwe", kMisspelledWord}};
        text.SelectWithoutAnchor(0, 0);
    }

    FakeSpellingEngine engine;
    OBSpellCheckDocData docData;
    MarkedText text;
    boost::shared_ptr<TextSpellCheck> spellCheck{new TextSpellCheck(text, &docData)};
    OBAutoSpellChecker checker{&text, spellCheck};
};

} // namespace

TEST_F(OBAutoSpellCheckerTest, MarksMisspeltWordsAndClearsCorrectedOnes)
{
    EXPECT_TRUE(checker.HasPendingWork());
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"wrng", "othr"}));
    EXPECT_GT(text.InvalidationCount(), 0);
    EXPECT_FALSE(checker.HasPendingWork());

    text.ReplaceText("wrong", OBRangeSpec(2, 6), false, false);
    // The word at the caret is left out of the check, so the caret is moved away from the
    // corrected one.
    text.SelectWithoutAnchor(0, 0);
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"othr"}));
}

TEST_F(OBAutoSpellCheckerTest, TheWordBeingTypedIsMarkedOnlyOnceTheCaretLeavesIt)
{
    checker.Perform();
    // The new word lands at 12 to 15, between the two marked ones, and the final list follows text
    // order.
    text.ReplaceText(" nwe", OBRangeSpec(11), false, false);
    text.SetVisible({0, text.TextLength()});
    // The caret's own word alone is no work yet.
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"wrng", "othr"}));
    EXPECT_FALSE(checker.HasPendingWork());

    text.SelectWithoutAnchor(0, 0);
    EXPECT_TRUE(checker.HasPendingWork());
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"wrng", "nwe", "othr"}));
}

TEST_F(OBAutoSpellCheckerTest, TurningTheOptionOffClearsTheMarksAndOnRestoresThem)
{
    checker.Perform();
    engine.SetCheckAsYouType(false);
    checker.Perform();
    EXPECT_TRUE(text.MarkedWords().empty());
    engine.SetCheckAsYouType(true);
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"wrng", "othr"}));
}

TEST_F(OBAutoSpellCheckerTest, IgnoringFromTheMenuUnmarksOnTheNextTick)
{
    checker.Perform();
    // The range spans the whole text, so the first problem in it is the answer.
    EXPECT_EQ(checker.ProblemAt({0, 26}), (OBSpellResult{kMisspelledWord, {2, 6}}));
    checker.IgnoreAllAt({16, 20});
    EXPECT_TRUE(checker.HasPendingWork());
    checker.Perform();
    EXPECT_EQ(text.MarkedWords(), (WordList{"wrng"}));
    EXPECT_EQ(engine.mIgnored.back(), "othr");

    checker.IgnoreOccurrence({2, 6});
    checker.Perform();
    EXPECT_TRUE(text.MarkedWords().empty());
}

TEST_F(OBAutoSpellCheckerTest, OnlyBroadcastingCheckersOfThisTextQueueWork)
{
    checker.Perform();
    const int changes = text.mFontChanges;
    // The order matters: 0 must come first, because once -1 has marked "text." the count would
    // stay at 3.
    for (const int broadcast : {0, -1}) {
        TextSpellCheck other(text, &docData);
        other.SetBroadcastInvalidations(broadcast);
        engine.problems["text."] = kMisspelledWord;
        other.InvalidateRange(OBRangeSpec(21, 26), false);
        checker.Perform();
        EXPECT_EQ(text.MarkedWords().size(), broadcast == 0 ? 2u : 3u) << broadcast;
    }
    EXPECT_GT(text.mFontChanges, changes);
}
