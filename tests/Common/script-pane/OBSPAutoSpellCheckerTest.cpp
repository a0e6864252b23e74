// Spelling as one types in a script: the names smart type knows and the cues' names pass once the spelling cache is
// updated, and a parenthetical may open with a small letter.
#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"
#include "Common/script-pane/OBSPAutoSpellChecker.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "tests/Common/ScriptParagraphsFixture.h"
#include "tests/Core/Common/FakeSpelling.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace {

// Tests read in the fake engine what a sync has passed on; neither the manager nor the checker is
// handed the engine directly.
class OBSPAutoSpellCheckerTest : public ScriptParagraphsFixture {
protected:
    bool Ignores(const std::string& word) const
    {
        // The match is exact, case included, so "OKAFOR" and "Okafor" need an entry each.
        return std::find(mEngine.mIgnored.begin(), mEngine.mIgnored.end(), word) != mEngine.mIgnored.end();
    }

    FakeSpellingEngine mEngine;
};

} // namespace

TEST_F(OBSPAutoSpellCheckerTest, UpdatingTheSpellingCacheIgnoresTheNamesSmartTypeKnowsWhileEnabled)
{
    Fill({{OBElement::kCharacter, "ZORBEK"}});
    Text().Data().Data().mSmartTypeCharacters = {OBCharacter("ZORBEK")};
    auto manager = boost::make_shared<OBTxeTextSpellMgr>(&Text(), boost::shared_ptr<OBIgnoreUncapPolicy>());
    OBSPAutoSpellChecker checker(&Text(), manager);
    ASSERT_EQ(checker.GetSPText(), &Text());

    // The disabled state is tried before any enabled sync has run, so the list cannot already hold
    // the name from one.
    checker.SetEnabled(false);
    manager->SyncIgnoredWords();
    EXPECT_FALSE(Ignores("ZORBEK"));

    checker.SetEnabled(true);
    manager->SyncIgnoredWords();
    EXPECT_TRUE(Ignores("ZORBEK"));
}

TEST_F(OBSPAutoSpellCheckerTest, TheNamesOfCuesTheCharacterListLacksAreIgnoredAndReadAgainAfterAnEdit)
{
    Fill({{OBElement::kCharacter, "DR. OKAFOR"}, {OBElement::kDialogue, "Hello."}});
    // With the character list empty, the cue paragraph is the source left for the names.
    Text().Data().Data().mSmartTypeCharacters.clear();
    auto manager = boost::make_shared<OBTxeTextSpellMgr>(&Text(), boost::shared_ptr<OBIgnoreUncapPolicy>());
    OBSPAutoSpellChecker checker(&Text(), manager);
    manager->SyncIgnoredWords();
    // The cue is taken apart into words, and the surname counts both in capitals and with a
    // capital first letter.
    EXPECT_TRUE(Ignores("OKAFOR"));
    EXPECT_TRUE(Ignores("Okafor"));

    // The cue now reads "ZORBEK DR. OKAFOR", so the second sync must read it anew and not reuse
    // the names of the first.
    Text().InsertText("ZORBEK ", OBRangeSpec(0), false, false);
    manager->SyncIgnoredWords();
    EXPECT_TRUE(Ignores("ZORBEK"));
}

TEST_F(OBSPAutoSpellCheckerTest, ASmallLetterOpeningAParentheticalIsNoCapitalisationProblem)
{
    // Both paragraphs hold the same six-letter word, so the element type alone can make the
    // answers differ.
    const auto at = Fill({{OBElement::kParenthetical, "softly"}, {OBElement::kAction, "softly"}});
    mEngine.problems = {{"softly", kCapitalization}};
    OBIgnoreUncapInParentheticals policy(Text());
    EXPECT_TRUE(policy.ShouldIgnore({at[0], at[0] + 6}));
    EXPECT_FALSE(policy.ShouldIgnore({at[1], at[1] + 6}));

    // The search covers the whole text, yet must pass over the parenthetical at 0 and report the
    // action at 7.
    OBTxeTextSpellMgr manager(&Text(), boost::make_shared<OBIgnoreUncapInParentheticals>(Text()));
    const OBSpellResult found = manager.FindNextProblem(OBRangeSpec(0, Text().TextLength()), 0);
    EXPECT_EQ(found.mKind, kCapitalization);
    EXPECT_EQ(found.mRange.mStart, at[1]);
}
