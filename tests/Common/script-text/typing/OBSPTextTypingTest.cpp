// The typing aids of a script: the scene-heading and transition aids, Return, guarded deletion and the element keys;
// and where typed lines break.
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/typing/OBMacroObject.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Core/Common/values/OBFontDesc.h"
#include "text-engine/txeMemory.h"

namespace {

// Carets and ranges in these tests are offsets into the whole text, and the return between two
// paragraphs counts as one character. With "JOHN" first, the next paragraph therefore starts at 5.
// Changing a sample text means working out the offsets after it again.
class OBSPTextTypingTest : public ScriptTextFixture {};

// The stop is what triggers the conversion, and it stays in the heading. The paragraph has to hold
// nothing but the scene intro, which is why an empty action paragraph is filled in last.
TEST_F(OBSPTextTypingTest, IntAndAFullStopInActionMakeASceneHeadingKeepingTheStop)
{
    Fill({{kAction, "Birds sing."}, {kAction, ""}});
    CaretAtEnd();
    Type("int.");
    const ScriptParagraph converted = Paragraphs().back();
    EXPECT_EQ(converted.mType, kHeading);
    // Whatever case the sentence start took.
    EXPECT_TRUE(converted.mText == "int." || converted.mText == "Int.") << converted.mText;

    // Here the typed stop follows "in.", which is not a scene intro, so both stops stay in a plain
    // action paragraph.
    Fill({{kAction, "in."}});
    CaretAtEnd();
    Type(".");
    EXPECT_EQ(Paragraphs().back(), (ScriptParagraph{kAction, "in.."})) << "only the three scene intros convert";
}

// The colon does two things at once: it turns the action into a transition and opens the paragraph
// that follows a transition, a scene heading here.
TEST_F(OBSPTextTypingTest, AColonAfterATransitionEndingAppliesTransitionAndStartsItsReturnElement)
{
    Fill({{kAction, "CUT TO"}});
    CaretAtEnd();
    Type(":");
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kTransition, "CUT TO:"}, {kHeading, ""}}));
    // "CUT TO:" has 7 characters and its return is the eighth, so offset 8 is the start of the new
    // heading. The typing that follows shows that the caret really is in that paragraph.
    EXPECT_EQ(CaretOffset(), 8);
    Type("EXT");
    EXPECT_EQ(Paragraphs().back(), (ScriptParagraph{kHeading, "EXT"}));
}

// "FADE IN:" is the exception among the transition endings: the paragraph keeps the action element
// and takes over just the font style of the transition element, while the empty heading still
// follows.
TEST_F(OBSPTextTypingTest, FadeInStaysActionInTheTransitionsFontStyle)
{
    // The style is set on the transition element so that it can be told apart from the action's
    // own, and the element is prepared again before any text is filled in with it.
    Element(kTransition).GetFontSpec().SetStyle(1);
    mScript->PrepareElement(&Element(kTransition));
    Fill({{kAction, "FADE IN"}});
    CaretAtEnd();
    Type(":");
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "FADE IN:"}, {kHeading, ""}}));
    // The range 0 to 8 takes in the colon as well, so the typed character must carry the style
    // along with the seven before it.
    EXPECT_EQ(Text().GetFontDesc(OBRangeSpec(0, 8)).GetStyle(), 1u);
}

// Both the ending and the length decide. Before the colon, "THEY ALL WENT TO" has 16 characters
// and converts, while "THE GIRLS WENT TO" has 17 and does not; "GO TO" with 5 is too short, though
// "CUT TO" with 6 converts in the test above. "HE WALKS IN AT" has a fitting length of 14 but does
// not end in "TO".
TEST_F(OBSPTextTypingTest, TheTransitionAidHoldsOnlyWithinItsLengthBounds)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"DISSOLVE TO", true}, {"SLOW FADE TO", true}, {"SMASH CUT TO", true}, {"HE WALKS IN AT", false},
        {"HE RUNS OVER TO", true}, {"THEY ALL WENT TO", true}, {"THE GIRLS WENT TO", false}, {"GO TO", false}};
    for (const auto& [paragraph, converts] : cases) {
        SCOPED_TRACE(paragraph);
        Fill({{kAction, paragraph}});
        CaretAtEnd();
        Type(":");
        // A paragraph that does not convert also gets no new paragraph after it, so its expected
        // list has a single entry.
        const std::vector<ScriptParagraph> expected =
            converts ? std::vector<ScriptParagraph>{{kTransition, paragraph + ":"}, {kHeading, ""}}
                     : std::vector<ScriptParagraph>{{kAction, paragraph + ":"}};
        EXPECT_EQ(Paragraphs(), expected);
    }
}

TEST_F(OBSPTextTypingTest, WithoutATransitionElementTheColonIsTypedPlainly)
{
    std::vector<OBElement> elements = mScript->GetElements().GetElements();
    // This takes the transition element away, which relies on it being the last in the list. A
    // sample script with another element at the end would need a different removal here.
    elements.pop_back();
    mScript->SetElements(std::move(elements));
    Fill({{kAction, "CUT TO"}});
    CaretAtEnd();
    Type(":");
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "CUT TO:"}}));
}

TEST_F(OBSPTextTypingTest, BackspaceInsideAnEmptyParenthesisRemovesTheParenthetical)
{
    Fill({{kCharacter, "JOHN"}, {kParenthetical, "()"}, {kDialogue, "Hello."}});
    // "JOHN" and its return take offsets 0 to 4 and the opening parenthesis is at 5, so 6 is
    // between the two parentheses. Backspace there takes the whole paragraph and its return, not
    // just the parenthesis before the caret.
    Caret(6);
    Press(Key(OBKey::kDelete));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kCharacter, "JOHN"}, {kDialogue, "Hello."}}));
}

TEST_F(OBSPTextTypingTest, OptionCommandDeleteDeletesTheWholeParagraph)
{
    Fill({{kAction, "One."}, {kAction, "Two words here."}, {kAction, "Three."}});
    // The second paragraph starts at 5, so 8 is just after "Two". The caret is put inside the
    // paragraph to show that the text on both sides of it goes, together with one return.
    Caret(8);
    Press(Key(OBKey::kDelete, true, true));
    EXPECT_EQ(All(), "One.\rThree.");
}

// Each range runs from a paragraph's start to another's, so the paragraph after it once had an element of its own.
TEST_F(OBSPTextTypingTest, UndoingADeleteOfWholeParagraphsGivesBackEachElement)
{
    const std::vector<ScriptParagraph> script{{kHeading, "INT. ROOM"}, {kAction, "Rain."},     {kCharacter, "JOHN"},
                                              {kDialogue, "Hello."},   {kHeading, "EXT. PARK"}, {kAction, "Dark."}};
    // The paragraphs start at 0, 10, 16, 21, 28 and 38, and the text ends at 43. The range 10 to
    // 28, for example, takes out the action, the cue and the dialogue, leaving the two headings
    // next to each other. The last range runs to the end of the text.
    for (const auto& [start, end] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {0, 16}, {10, 28}, {16, 38}, {28, 38}, {21, 43}}) {
        SCOPED_TRACE(std::to_string(start) + "-" + std::to_string(end));
        Fill(script);
        Text().SetSelection(OBRangeSpec(start, end), 0);
        Press(Key(OBKey::kDelete));
        const std::vector<ScriptParagraph> deleted = Paragraphs();
        // Without this check, a delete that did nothing would pass every comparison below.
        ASSERT_NE(deleted, script);
        mUndo.Undo();
        EXPECT_EQ(Paragraphs(), script);
        mUndo.Redo();
        EXPECT_EQ(Paragraphs(), deleted);
        // The second undo follows a redo, so it shows that redoing the delete records the elements
        // again and does not lose them.
        mUndo.Undo();
        EXPECT_EQ(Paragraphs(), script);
    }
}

TEST_F(OBSPTextTypingTest, JoiningParagraphsOfDifferentElementsKeepsTheFirstOnesElement)
{
    struct Case {
        const char* name;
        std::int32_t caret;
        std::int32_t key;
        std::vector<ScriptParagraph> joined;
    };
    // The paragraphs start at 0, 5, 11 and 15. Backspace at 11 or 15 takes the return just before
    // the caret, and a forward delete at 4 takes the return after "JOHN". In each case two
    // paragraphs of different elements become one.
    const std::vector<ScriptParagraph> script{
        {kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kDialogue, "Hi."}, {kAction, "Rain."}};
    for (const Case& join :
         {Case{"backspace into the parenthetical", 11, OBKey::kDelete,
               {{kCharacter, "JOHN"}, {kParenthetical, "(low)Hi."}, {kAction, "Rain."}}},
          Case{"backspace into the dialogue", 15, OBKey::kDelete,
               {{kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kDialogue, "Hi.Rain."}}},
          Case{"forward delete from the cue", 4, OBKey::kForwardDelete,
               {{kCharacter, "JOHN(low)"}, {kDialogue, "Hi."}, {kAction, "Rain."}}}}) {
        SCOPED_TRACE(join.name);
        Fill(script);
        Caret(join.caret);
        Press(Key(join.key));
        EXPECT_EQ(Paragraphs(), join.joined);
        // The joined paragraph takes the element whole, its indents too.
        const std::int32_t caret = CaretOffset();
        // The left indent is compared with that of the element found at the caret, so a join that
        // changed the element but left the old paragraph's indents in place would fail here.
        EXPECT_EQ(Text().GetParagraphDesc(OBRangeSpec(caret, caret)).GetLeftIndent(),
                  Element(Text().ElementTypeAt(OBRangeSpec(caret))).GetParagraphSpec().GetLeftIndent());
    }
}

TEST_F(OBSPTextTypingTest, RefusedKeysBeepAndChangeNothing)
{
    struct Case {
        const char* name;
        std::int32_t caret;
        std::int32_t key;
    };
    // The caret at 12 is in the empty action paragraph, after "JOHN" with its return (5) and
    // "Hello." with its return (7). The cases are a table, so another refused key needs just one
    // more entry.
    for (const Case& refused : {Case{"return in an empty paragraph", 12, OBKey::kEnter}}) {
        SCOPED_TRACE(refused.name);
        Fill({{kCharacter, "JOHN"}, {kDialogue, "Hello."}, {kAction, ""}});
        // The count is taken before the key and compared as a difference, because the responder is
        // shared by the cases of the loop.
        const int beeps = mResponder.Beeps();
        Caret(refused.caret);
        Press(Key(refused.key));
        EXPECT_EQ(mResponder.Beeps(), beeps + 1);
        EXPECT_EQ(Paragraphs(),
                  (std::vector<ScriptParagraph>{{kCharacter, "JOHN"}, {kDialogue, "Hello."}, {kAction, ""}}));
    }
}

TEST_F(OBSPTextTypingTest, DeletingALockedPageBreakShowsTheAlertAndKeepsTheText)
{
    Fill({{kAction, "Page one."}, {kAction, "Page two."}});
    // The second locked page starts at 10, the first character of "Page two.", since "Page one."
    // and its return fill 0 to 9. Backspace at 10 would take the return that ends the locked first
    // page.
    Text().Data().Data().mLockedPageMgr.SetRuns({OBPageRun(0, 1, 0, ""), OBPageRun(10, 2, 0, "")});
    // The answer has to be lined up before the key is pressed, since the alert comes up while the
    // key is being handled.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Caret(10);
    Press(Key(OBKey::kDelete));
    EXPECT_EQ(All(), "Page one.\rPage two.");
}

// What follows the caret decides. Real text is split off, whereas trailing spaces or a closing
// parenthesis count as nothing, so the paragraph stays whole and the next element starts after it.
TEST_F(OBSPTextTypingTest, ReturnSplitsBeforeTextAndElseStartsTheNextElement)
{
    Fill({{kCharacter, "JOHN"}});
    Caret(2);
    Press(Key(OBKey::kEnter));
    EXPECT_EQ(All(), "JO\rHN") << "text after the caret is split off";

    Fill({{kCharacter, "JOHN  "}});
    Caret(4);
    Press(Key(OBKey::kEnter));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kCharacter, "JOHN  "}, {kDialogue, ""}}));
    // The two trailing spaces stay in the cue, so the dialogue starts at 7: six characters and a
    // return. The caret moves past the spaces and does not split them off.
    EXPECT_EQ(CaretOffset(), 7);

    Fill({{kParenthetical, "(softly)"}});
    Caret(7);
    Press(Key(OBKey::kEnter));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kParenthetical, "(softly)"}, {kDialogue, ""}}))
        << "a caret before the closing parenthesis counts as the end";
}

TEST_F(OBSPTextTypingTest, AnElementKeyMidParagraphLeavesAnEmptyParagraphOfTheElementBetweenTheHalves)
{
    Fill({{kAction, "Birds sing loudly."}});
    // Offset 10 is just after "sing", so the space before "loudly" goes to the second half and
    // stays at its start.
    Caret(10);
    // Element keys count up from F1: two further gives the character element, and one further
    // gives action in the test below.
    Press(Key(OBKey::kF1 + 2));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "Birds sing"}, {kCharacter, ""},
                                                          {kAction, " loudly."}}));
    EXPECT_EQ(CaretOffset(), 11);

    Fill({{kAction, "Birds sing."}});
    CaretAtEnd();
    Press(Key(OBKey::kF1 + 2));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "Birds sing."}, {kCharacter, ""}}))
        << "at the end the new paragraph follows";
}

// Breaking into a speech would leave its second half without a speaker, so the cue is repeated in
// front of it. The repeated cue drops the extension "(V.O.)" and takes the continued mark in its
// place.
TEST_F(OBSPTextTypingTest, AnElementKeyInsideDialogueRepeatsTheCueAfterTheNewParagraph)
{
    OBMoreContinued marks = mScript->GetMoreContinued();
    // The mark is set on the script so that the expected cue does not depend on the script's
    // default.
    marks.SetContinuedMarkText("(CONT'D)");
    mScript->SetMoreContinued(marks);
    Fill({{kCharacter, "JOHN (V.O.)"}, {kDialogue, "Hello. Goodbye."}});
    // The dialogue starts at 12 and "Hello." is six characters long, so 18 is right after its full
    // stop.
    Caret(18);
    Press(Key(OBKey::kF1 + 1));
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kCharacter, "JOHN (V.O.)"}, {kDialogue, "Hello."},
                                                          {kAction, ""}, {kCharacter, "JOHN (CONT'D)"},
                                                          {kDialogue, " Goodbye."}}));
}

TEST_F(OBSPTextTypingTest, ALockedTextTakesNoKeysAndCountsThemAsTyping)
{
    Fill({{kAction, "Fixed."}});
    int locked = 1;
    // A document value that is not null locks the text, and setting it back to null unlocks it.
    Text().SetDocumentValue(&locked);
    Type("x");
    EXPECT_EQ(All(), "Fixed.");
    EXPECT_TRUE(Text().IsLetterOrLockedKey(Character('x')));
    // The lock does not turn everything into typing: a key that just moves the caret is still told
    // apart.
    EXPECT_FALSE(Text().IsLetterOrLockedKey(Key(OBKey::kDownArrow)));
    Text().SetDocumentValue(nullptr);
    EXPECT_TRUE(Text().IsLetterOrLockedKey(Character('x')));
    // Once unlocked, a letter still counts but a full stop does not.
    EXPECT_FALSE(Text().IsLetterOrLockedKey(Character('.')));
}

} // namespace

namespace {

class OBSPTextMacroTest : public ScriptTextFixture {
protected:
    // Puts the macros straight into the text's stored data, replacing the whole list.
    void StoreMacros(std::vector<OBMacroObject> macros) { Text().Data().Data().mMacros = std::move(macros); }
    static OBMacroObject Macro(const std::string& text, const std::string& element, const std::string& transition,
                               const std::string& key)
    {
        return OBMacroObject("", text, element, transition, key);
    }
    static OBKeyEvent OptionCharacter(char character)
    {
        return OBKeyEvent(false, false, true, OBClock::Time{}, OBKey(character, 0));
    }
};

TEST_F(OBSPTextMacroTest, AStoredMacroMatchingTheKeyInsertsItsTextWithItsElements)
{
    // The matching macro stands second, so the search has to go by the key and not take the first
    // entry. Its element applies to the inserted text, and its transition element opens the empty
    // paragraph after it.
    StoreMacros({Macro("unused", "", "", "0012"), Macro("Hi there.", "Dialogue", "Action", "0011")});
    Fill({{kCharacter, "JOHN"}});
    CaretAtEnd();
    Press(OptionCharacter('1'));
    EXPECT_EQ(Paragraphs(),
              (std::vector<ScriptParagraph>{{kCharacter, "JOHN"}, {kDialogue, "Hi there."}, {kAction, ""}}));

    Fill({{kAction, "Plain"}});
    CaretAtEnd();
    Press(OptionCharacter('3'));
    EXPECT_EQ(All(), "Plain3") << "a key no macro has is typed";
}

// No typed letters leave the macro's case alone, one leading capital capitalises the word, and
// capitals throughout make it upper case: "Hw" gives "Hello" and "HW" gives "HELLO".
TEST_F(OBSPTextMacroTest, SmartReplaceFollowsTheCaseOfWhatWasTyped)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", " hello"}, {"Hw", " Hello"}, {"HW", " HELLO"}};
    for (const auto& [typed, inserted] : cases) {
        SCOPED_TRACE(typed);
        Fill({{kAction, "Say "}});
        CaretAtEnd();
        Text().InsertMacroText(Macro(" hello", "", "", ""), typed);
        // The paragraph already ends in a space and the macro begins with one, so one of them is
        // dropped. That is why the expected text leaves out the first character of the insertion.
        EXPECT_EQ(All(), "Say " + inserted.substr(1));
    }
}

} // namespace

namespace {

// In the script font's 7.2-point characters, action lines 432 points wide.
class OBSPTextTypedLinesTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, as it makes the text. Laying out again comes
        // last, so that the lines are broken with the new character width and the new frame.
        ScriptTextFixture::SetUp();
        mGraphics.advance = 7.2;
        Text().SetFrame({0, 0, 504, 720});
        Text().LayOutAgain();
    }

    std::vector<std::int32_t> LineStarts()
    {
        Text().PageCount(true);
        // The memory use is a temporary that lasts until the return expression is done, so the
        // document pointer is used while that object still exists.
        return txeLineStarts(txeMemoryUse<txeDocument>(Text().EngineDocument()).get());
    }
};

// "mat" ends on the margin of the 432-point action column, so it moves down however the line came to be.
TEST_F(OBSPTextTypedLinesTest, ALineTypedFullToTheMarginBreaksAsWhenReadAgain)
{
    // At 7.2 points a character, 432 points hold 60 characters. "mat" takes offsets 57 to 59 and
    // so ends exactly at 432, yet the second line is expected to start at 57.
    Fill({{kAction, ""}});
    Type("Rain drums on the tin roof and the old dog sleeps by the mat while we wait.");
    EXPECT_EQ(LineStarts(), (std::vector<std::int32_t>{0, 57}));
    // Typing breaks the line piece by piece, while reading breaks the finished text, and both have
    // to arrive at the same line starts.
    SaveAndReadAgain(Text());
    EXPECT_EQ(LineStarts(), (std::vector<std::int32_t>{0, 57}));
}

} // namespace
