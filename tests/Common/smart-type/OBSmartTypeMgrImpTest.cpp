// Smart type as one types in a script: completions, the keys that accept, cycle and cancel them, the element chooser
// and the guessed speaker, driven through the text's own key handling.
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"

namespace {

// Keeps mManager installed as the one manager the typed text talks to, with a small set of names
// in known order. The tests press keys on the text and then read the manager's state, its rows and
// the paragraphs.
class OBSmartTypeMgrImpTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as mScript and Text() are used from here on.
        ScriptTextFixture::SetUp();
        for (const char* name : {"Shot", "Cast List"}) {
            OBElement element;
            element.SetName(name);
            std::vector<OBElement>& elements = mScript->GetElements().GetElements();
            elements.push_back(element);
            // PrepareElement gets the copy held in the script's list, not the local one, and its
            // address is taken only after push_back, which may move the elements.
            mScript->PrepareElement(&elements.back());
        }
        // The preferences are shared by the whole program, so each test puts them back to their
        // defaults before it starts.
        OBSmartTypeMgr::Prefs() = OBSmartTypePrefs();
        OBSmartTypeMgr::Install(&mManager);
        // Smart type serves the text one types in.
        Text().Activate(true);
        OBSPTextData::Stored& lists = Text().Data().Data();
        // The order counts: JOHN stands before JANE, and the cycling test expects them offered in
        // that order.
        lists.mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("JANE"), OBCharacter("BOB"), OBCharacter("ANN")};
        lists.mSmartTypeExtensions = {OBNameObject("(V.O.)")};
        lists.mSmartTypeSceneIntros = {OBNameObject("INT"), OBNameObject("EXT")};
        lists.mSmartTypeLocations = {OBNameObject("KITCHEN")};
        lists.mSmartTypeTimesOfDay = {OBNameObject("DAY")};
    }
    void TearDown() override
    {
        // Reset comes while the script still exists, and the manager is taken out before the
        // fixture destroys it, so no pointer to a dead manager stays installed.
        mManager.Reset();
        OBSmartTypeMgr::Install(nullptr);
        ScriptTextFixture::TearDown();
    }

    // Only the part not yet typed: "OHN" after a typed "J", and empty when nothing is offered.
    std::string Suggestion() { return mManager.GetCompletionRemainder(); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const OBSmartTypeListItem& item : mManager.GetWindow().GetItems())
            rows.push_back(item.GetDisplayText());
        return rows;
    }
    // The last paragraph, which may be a new one after a key that splits the text. Tests of such
    // keys look at front() instead.
    std::string Last() { return Paragraphs().back().mText; }

    OBSmartTypeMgrImp mManager{std::make_unique<OBSmartTypeWindow>()};
};

} // namespace

// A second "J" is not written but moves the choice from JOHN to JANE. The third, though lower
// case, wraps round to JOHN, since only two of the four names begin with that letter.
TEST_F(OBSmartTypeMgrImpTest, TheRepeatedFirstLetterCyclesThroughTheCandidates)
{
    Fill({{kCharacter, ""}});
    Type("J");
    EXPECT_EQ(mManager.GetState(), 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"JOHN", "JANE"}));
    EXPECT_TRUE(mManager.GetWindow().IsVisible());
    EXPECT_EQ(Suggestion(), "OHN");
    Type("J");
    EXPECT_EQ(Last(), "J");
    EXPECT_EQ(Suggestion(), "ANE");
    Type("j");
    EXPECT_EQ(Suggestion(), "OHN");
}

// The letter still arrives in the paragraph; only the completion stays away, so state 0 is not the
// result of a lost key.
TEST_F(OBSmartTypeMgrImpTest, AnInactiveTextIsNotCompleted)
{
    Text().Activate(false);
    Fill({{kCharacter, ""}});
    Type("J");
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_EQ(Suggestion(), "");
    EXPECT_EQ(Last(), "J");
}

// Accepting adds the missing "HN" in the list's own capitals and leaves the typed letters alone,
// instead of replacing "jo" by "JOHN".
TEST_F(OBSmartTypeMgrImpTest, ReturnAcceptsTheRestInTheCaseItWasTyped)
{
    Fill({{kCharacter, ""}});
    Type("jo");
    Press(Key(OBKey::kEnter));
    // The text may have capitalised the first letter; the typed "o" stays as it was typed.
    EXPECT_EQ(Paragraphs().front().mText.substr(1), "oHN");
    EXPECT_EQ(mManager.GetState(), 0);
}

// Both keys drop the suggestion but answer differently. Escape is used up and returns true, while
// the left arrow returns false, so its caller can tell that the key still has to do its own work.
TEST_F(OBSmartTypeMgrImpTest, EscapeAndLeftArrowEndTheCompletionWithoutInserting)
{
    Fill({{kCharacter, ""}});
    Type("JO");
    OBKeyEvent escape = Key(OBKey::kEsc);
    EXPECT_TRUE(mManager.HandleTextKey(escape, Text()));
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_FALSE(mManager.GetWindow().IsVisible());
    EXPECT_EQ(Last(), "JO");

    Fill({{kCharacter, ""}});
    Type("JO");
    EXPECT_FALSE(mManager.HandleWindowKey(Key(OBKey::kLeftArrow)));
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_EQ(Last(), "JO");
}

// Were the key to act first, the cue would stay at "JO". The expected order leaves a finished
// "JOHN" and then a dialogue paragraph below it.
TEST_F(OBSmartTypeMgrImpTest, AnElementKeyInsertsTheSuggestionBeforeItActs)
{
    Fill({{kCharacter, ""}});
    Type("JO");
    Press(Key(OBKey::kF1 + 4));
    EXPECT_EQ(Paragraphs().front(), (ScriptParagraph{kCharacter, "JOHN"}));
    EXPECT_EQ(Paragraphs().back().mType, kDialogue);
}

// The registry is one shared object, so each way of closing the window has to switch it on again.
// Both Escape and Reset are tried; a missed one would leave the processors off for whatever runs
// next.
TEST_F(OBSmartTypeMgrImpTest, TheWindowTurnsTheTextProcessorsOffWhileItShows)
{
    Fill({{kCharacter, ""}});
    Type("J");
    EXPECT_FALSE(OBTextProcessorRegistry::Instance().IsEnabled());
    Press(Key(OBKey::kEsc));
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    Type("J");
    mManager.Reset();
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
}

// The manager still shows a completion for the text when the script is destroyed. It has to hide
// the window, enable the processors and return to state 0 without any key or Reset call.
TEST_F(OBSmartTypeMgrImpTest, AScriptThatGoesAwayTakesItsCompletionAlong)
{
    Fill({{kCharacter, ""}});
    Type("J");
    ASSERT_TRUE(mManager.GetWindow().IsVisible());
    // The undo steps are emptied first, so none of them outlives the script it was made for.
    mUndo.Clear();
    mScript.reset();
    EXPECT_FALSE(mManager.GetWindow().IsVisible());
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    EXPECT_EQ(mManager.GetState(), 0);
}

// State 2 is the element chooser, as state 1 is a completion. Return opens it because the
// paragraph is empty, and a letter then picks a row instead of being typed.
TEST_F(OBSmartTypeMgrImpTest, ReturnInAnEmptyParagraphLetsALetterChooseTheElement)
{
    Fill({{kAction, "Birds sing."}, {kAction, ""}});
    CaretAtEnd();
    Press(Key(OBKey::kEnter));
    ASSERT_EQ(mManager.GetState(), 2);
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows.front(), "[S] Scene Heading");
    // The bracketed key need not be the first letter: S already belongs to Scene Heading, and Shot
    // is reached by H.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[H] Shot"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[L] Cast List"), rows.end());
    // The chooser starts on the element the paragraph already has.
    EXPECT_EQ(mManager.GetWindow().GetSelected().GetName(), "Action");

    Type("h");
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "Birds sing."}, {OBElement::kShot, ""}}));
    // One undo takes back the whole change of element, and the paragraph is an empty action again.
    mUndo.Undo();
    EXPECT_EQ(Paragraphs().back(), (ScriptParagraph{kAction, ""}));

    // The paragraph is empty as before, but the flag set in this Return keeps the chooser from
    // opening.
    Press(Key(OBKey::kEnter, false, true));
    EXPECT_EQ(mManager.GetState(), 0);
}

// From "I", Tab adds both the missing "NT" and the separator ". ". From a complete "INT" it adds
// the separator alone.
TEST_F(OBSmartTypeMgrImpTest, TabAfterAnIntroAddsItsSeparatorAndOffersTheLocations)
{
    Fill({{kHeading, ""}});
    Type("I");
    EXPECT_EQ(Suggestion(), "NT");
    Press(Key(OBKey::kTab));
    EXPECT_EQ(Last(), "INT. ");

    Fill({{kHeading, ""}});
    Type("INT");
    Press(Key(OBKey::kTab));
    EXPECT_EQ(Last(), "INT. ");
    EXPECT_EQ(Rows(), std::vector<std::string>{"KITCHEN"});
    // Nothing of the location has been typed yet, so the whole name is the remainder.
    EXPECT_EQ(Suggestion(), "KITCHEN");
    // The right arrow accepts without a separator. The Tab after it adds " - " and moves on to the
    // times of day.
    Press(Key(OBKey::kRightArrow));
    EXPECT_EQ(Last(), "INT. KITCHEN");
    Press(Key(OBKey::kTab));
    EXPECT_EQ(Last(), "INT. KITCHEN - ");
    EXPECT_EQ(Suggestion(), "DAY");
}

// The caret stands inside "MARY", yet the parenthesis goes after the name and a space. The new
// caret is 4 letters + 1 space + 1 parenthesis = 6, ready for an extension to be typed before the
// mark.
TEST_F(OBSmartTypeMgrImpTest, AnOpeningParenthesisGoesBeforeTheContinuedMark)
{
    OBMoreContinued marks = mScript->GetMoreContinued();
    marks.SetContinuedMarkText("(CONT'D)");
    mScript->SetMoreContinued(marks);
    Fill({{kCharacter, "MARY (CONT'D)"}});
    Caret(2);
    Type("(");
    EXPECT_EQ(Last(), "MARY ( (CONT'D)");
    EXPECT_EQ(CaretOffset(), 6);
}

// The cues run BOB, ANN, BOB, so the guess is the speaker before the latest one. Fill changes no
// element by key, hence the direct call to AfterElementChange.
TEST_F(OBSmartTypeMgrImpTest, AnEmptyCueIsOfferedTheOtherSpeaker)
{
    Fill({{kCharacter, "BOB"}, {kDialogue, "Hi."}, {kCharacter, "ANN"}, {kDialogue, "Hello."},
          {kCharacter, "BOB"}, {kDialogue, "Well."}, {kCharacter, ""}});
    CaretAtEnd();
    mManager.AfterElementChange(Text());
    Press(Key(OBKey::kRightArrow));
    EXPECT_EQ(Last(), "ANN");
}

// BOB is the only cue so far, and he is not offered as an answer to himself. With nothing
// suggested, the right arrow inserts nothing.
TEST_F(OBSmartTypeMgrImpTest, NoSpeakerIsGuessedWithoutAnEarlierCue)
{
    Fill({{kAction, "Rain."}, {kCharacter, "BOB"}, {kDialogue, "Well."}, {kCharacter, ""}});
    CaretAtEnd();
    mManager.AfterElementChange(Text());
    Press(Key(OBKey::kRightArrow));
    EXPECT_EQ(Last(), "");
}

// "J" alone would match JOHN and JANE. The direct AfterTextKey call asks the manager even if the
// locked text drops the key.
TEST_F(OBSmartTypeMgrImpTest, ALockedTextGetsNoCompletion)
{
    Fill({{kCharacter, "J"}});
    CaretAtEnd();
    int lock = 0;
    // Any pointer other than null locks the text, so the address of a local will do. It is cleared
    // again before that local goes out of scope.
    Text().SetDocumentValue(&lock);
    Type("O");
    mManager.AfterTextKey(Character('O'), Text());
    EXPECT_EQ(mManager.GetState(), 0);
    EXPECT_EQ(Last(), "J");
    Text().SetDocumentValue(nullptr);
}
