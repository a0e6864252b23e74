/*
 * Checks how deletions and copies behave when a range crosses the paragraphs of a screenplay. Each
 * test fills the script with typed paragraphs, then selects a range and presses Delete, copies it
 * to a scrap, or puts questions to an OBScriptRange directly. Ranges are character offsets with
 * the end excluded, and the mark between two paragraphs takes one offset.
 */
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/OBSPScrapText.h"
#include "Common/script-text/OBScriptRange.h"

namespace {

class OBScriptRangeTest : public ScriptTextFixture {
protected:
    // A selection, then the Delete key.
    void DeleteSelection(std::int32_t start, std::int32_t end)
    {
        Text().SetSelection(OBRangeSpec(start, end), 0);
        Press(Key(OBKey::kDelete));
    }
    std::unique_ptr<OBSPScrapText> Copy(std::int32_t start, std::int32_t end)
    {
        std::unique_ptr<OBTxeScrapBase> scrap = Text().CopyToScrap(OBRangeSpec(start, end));
        return std::unique_ptr<OBSPScrapText>(dynamic_cast<OBSPScrapText*>(scrap.release()));
    }
    bool IsDialogueBlock(std::int32_t start, std::int32_t end)
    {
        return Copy(start, end)->IsDialogueBlock(OBScriptRange(*mScript, OBRangeSpec(start, end)));
    }
};

// The cue covers 0-4 with its mark at 4, the parenthetical 5-11 with its mark at 11, and the
// dialogue 12-24.
const std::vector<ScriptParagraph> kSpeech{
    {OBElement::kCharacter, "JOHN"}, {OBElement::kParenthetical, "(beat)"}, {OBElement::kDialogue, "Hello there."}};

TEST_F(OBScriptRangeTest, DeletingFromInsideACueIntoItsDialogueCutsBackToTheCueInOneUndoStep)
{
    Fill({{kCharacter, "JOHN"}, {kDialogue, "Hello there."}});
    // The selection ends inside Hello, which covers 5-10, so the cut runs on to 10. The mark at 4
    // stays, which keeps the two paragraphs apart.
    DeleteSelection(2, 7);
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kCharacter, "JO"}, {kDialogue, " there."}}))
        << "the dialogue's part up to the end of its word goes; the rest stays a paragraph of its own";
    EXPECT_EQ(CaretOffset(), 2);
    mUndo.Undo();
    EXPECT_EQ(All(), "JOHN\rHello there.");
}

TEST_F(OBScriptRangeTest, DeletingInsideAParentheticalKeepsItsBrackets)
{
    struct Case {
        std::int32_t start;
        std::int32_t end;
        const char* left;
    };
    // 6-11 takes in the closing bracket and 5-8 the opening one, yet both survive; only 5-11, the
    // whole paragraph, loses them and leaves an empty paragraph.
    for (const Case& test : {Case{6, 11, "JOHN\r()\rHello there."}, Case{5, 8, "JOHN\r(at)\rHello there."},
                             Case{5, 11, "JOHN\r\rHello there."}}) {
        Fill(kSpeech);
        DeleteSelection(test.start, test.end);
        EXPECT_EQ(All(), test.left) << test.start << "-" << test.end;
    }
}

TEST_F(OBScriptRangeTest, TheQuestionsJudgeARangeEndingWithAMarkByTheParagraphItCloses)
{
    Fill({{kHeading, "INT. ROOM"}, {kAction, "Rain."}, {kCharacter, "JOHN"}, {kDialogue, "Hi."}});
    // The action covers 10-15 and its mark is at 15, so the end, 16, is already the first offset
    // of the cue. The element at the end is still the action, but the one after it is counted from
    // the cue.
    const OBScriptRange action(*mScript, OBRangeSpec(10, 16));
    EXPECT_EQ(OBElement::GetTypeCode(action.ElementAtEnd()), kAction);
    EXPECT_EQ(OBElement::GetTypeCode(action.ElementAfterEnd()), kDialogue) << "after the paragraph holding the end";
    EXPECT_FALSE(action.ContainsSceneHeading());
    EXPECT_TRUE(OBScriptRange(*mScript, OBRangeSpec(5, 12)).ContainsSceneHeading());
    EXPECT_TRUE(OBScriptRange(*mScript, OBRangeSpec(18, 22)).StartsInCueOrParenthetical());
    EXPECT_FALSE(OBScriptRange(*mScript, OBRangeSpec(20, 23)).StartsInCueOrParenthetical())
        << "entered by the cue's mark";
    EXPECT_EQ(OBScriptRange(*mScript, OBRangeSpec(21, 25)).ElementAfterEnd(), nullptr);
}

TEST_F(OBScriptRangeTest, ACopyIsADialogueBlockWhenItsSpeakerMustTravelWithIt)
{
    Fill(kSpeech);
    EXPECT_TRUE(IsDialogueBlock(2, 15)) << "a cue with its dialogue";
    EXPECT_TRUE(IsDialogueBlock(5, 20)) << "a parenthetical and the dialogue after it";
    EXPECT_FALSE(IsDialogueBlock(12, 17)) << "a word of one dialogue paragraph";
    EXPECT_TRUE(IsDialogueBlock(12, 24)) << "one whole dialogue paragraph";
    EXPECT_FALSE(IsDialogueBlock(0, 4)) << "a cue alone";
}

} // namespace
