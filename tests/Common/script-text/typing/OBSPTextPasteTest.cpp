// Copy and paste in a script: the speaker and scene runs a copy takes along, the room a paste makes by the elements
// around it, the elements pasted paragraphs get here, and the page labels of a script.
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPScrapText.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <memory>

namespace {

// With a return after each paragraph but the last, these start at 0, 16, 28 and 41, and the text
// ends at 52.
const std::vector<ScriptParagraph> kScene{{OBElement::kSceneHeading, "INT. ROOM - DAY"},
                                          {OBElement::kCharacter, "JOHN (V.O.)"},
                                          {OBElement::kDialogue, "Hello there."},
                                          {OBElement::kAction, "Birds sing."}};

class OBSPTextPasteTest : public ScriptTextFixture {
protected:
    // Adds up the paragraphs before the index, each with one more character for its return:
    // Start(kScene, 2) is 15 + 1 + 11 + 1 = 28. An index equal to the number of paragraphs gives
    // one past the text's end, as the last paragraph has no return.
    static std::int32_t Start(const std::vector<ScriptParagraph>& paragraphs, std::size_t index)
    {
        std::int32_t start = 0;
        for (std::size_t before = 0; before < index; ++before)
            start += static_cast<std::int32_t>(paragraphs[before].mText.size()) + 1;
        return start;
    }
    std::unique_ptr<OBSPScrapText> Copy(std::int32_t start, std::int32_t end)
    {
        std::unique_ptr<OBTxeScrapBase> scrap = Text().CopyToScrap(OBRangeSpec(start, end));
        // Ownership passes from the base pointer to the derived one, so the scrap lives as long as
        // the test keeps the result.
        return std::unique_ptr<OBSPScrapText>(dynamic_cast<OBSPScrapText*>(scrap.release()));
    }
    OBSPParagraphRun* RunAt(std::int32_t offset)
    {
        return dynamic_cast<OBSPParagraphRun*>(Text().ParagraphDataMgr().FindRunAt(offset));
    }
    // The heading of the scene carries a run with every field set.
    void GiveHeadingARun()
    {
        auto* run = dynamic_cast<OBSPParagraphRun*>(Text().ParagraphDataMgr().InsertRunAt(0));
        // Covers the 15 characters of the heading and its return, which is the whole paragraph.
        run->SetRange({0, 16});
        run->SetNumber("12");
        run->SetLabel("A");
        run->SetBookmark("start");
        run->SetSceneTitle("Arrival");
        run->SetSceneSummary("John comes in.");
        run->SetColorIndex(2);
    }
    // The scene, whose heading has a run, and another after it.
    std::vector<ScriptParagraph> FillTwoScenes()
    {
        std::vector<ScriptParagraph> script = kScene;
        script.push_back({kHeading, "EXT. PARK - NIGHT"});
        script.push_back({kAction, "Rain."});
        Fill(script);
        GiveHeadingARun();
        return script;
    }
    static void ExpectCopiedRun(const OBSPParagraphRun* run)
    {
        // A failed ASSERT only leaves this helper, not the test that called it. It is here to keep
        // a null run from being dereferenced below.
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->GetNumber(), "12");
        EXPECT_EQ(run->GetLabel(), "A");
        EXPECT_EQ(run->GetBookmark(), "start");
        EXPECT_EQ(run->GetSceneTitle(), "Arrival");
        EXPECT_EQ(run->GetSceneSummary(), "John comes in.");
        EXPECT_EQ(run->GetColorIndex(), 2);
    }
};

TEST_F(OBSPTextPasteTest, ACopyBegunInsideASpeechTakesItsSpeakerIntoAction)
{
    Fill(kScene);
    // Action has no speaker, so the scrap carries none, although a cue stands earlier in the
    // scene.
    const auto fromAction = Copy(Start(kScene, 3), Start(kScene, 3) + 5);
    EXPECT_EQ(fromAction->SpeakerName(), "");

    // Takes the dialogue with its return but without the cue above it. The scrap finds the speaker
    // itself and drops the "(V.O.)".
    const auto speech = Copy(Start(kScene, 2), Start(kScene, 3));
    EXPECT_EQ(speech->SpeakerName(), "JOHN");
    // The target is the end of an Action paragraph, where a speech can't stand alone, so the paste
    // starts a new paragraph and puts a cue for JOHN before the dialogue.
    Text().ScrapPaste(*speech, OBRangeSpec(Text().TextLength()));
    std::vector<ScriptParagraph> expected = kScene;
    expected.push_back({kCharacter, "JOHN"});
    expected.push_back({kDialogue, "Hello there."});
    EXPECT_EQ(Paragraphs(), expected);
}

TEST_F(OBSPTextPasteTest, DialoguePastedIntoDialogueGoesInAsItIs)
{
    Fill(kScene);
    const auto words = Copy(Start(kScene, 2), Start(kScene, 2) + 5);
    // Pastes "Hello" right before "there.". The target is dialogue already, so no cue or paragraph
    // is added, only the space between the words.
    Text().ScrapPaste(*words, OBRangeSpec(Start(kScene, 2) + 6));
    std::vector<ScriptParagraph> expected = kScene;
    expected[2].mText = "Hello Hello there.";
    EXPECT_EQ(Paragraphs(), expected);
}

TEST_F(OBSPTextPasteTest, InRevisionModeThePastedTextIsStampedWithTheCurrentSet)
{
    Fill(kScene);
    OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
    revisions.SetRevisionMode(true);
    // Read before the paste, so that the stamp is compared with the set that was current when the
    // text went in.
    const std::int32_t current = revisions.CurrentRevision()->GetID();
    const auto words = Copy(Start(kScene, 3), Start(kScene, 3) + 5);
    const OBGenericRange<int> pasted = Text().ScrapPaste(*words, OBRangeSpec(0));
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(pasted.mStart, pasted.mEnd - 1)), current)
        << "the copied word, not the space a paste adds";
    // The paste at the front moved the old text along, so this range now lies over words that were
    // there before; revision mode must not have stamped them.
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(Start(kScene, 3), Start(kScene, 3) + 5)), 0);
}

TEST_F(OBSPTextPasteTest, AWholeSceneHeadingTakesItsRunToEveryPaste)
{
    Fill(kScene);
    GiveHeadingARun();
    // Ends in the middle of the heading. A run goes along only with a whole heading, so this scrap
    // has none.
    const auto half = Copy(0, 7);
    EXPECT_TRUE(half->ScrapExtras().empty());

    const auto scene = Copy(0, Text().TextLength());
    ASSERT_EQ(scene->ScrapExtras().size(), 1u);
    EXPECT_EQ(scene->ScrapExtras()[0].GetRange().mStart, 0);
    const std::int32_t length = Text().TextLength();
    // Adds an empty Action paragraph at the end as the target. The return itself is at length, so
    // the new paragraph starts at length + 1.
    Text().InsertText("\r", OBRangeSpec(length), false, false);
    Text().SetElement(Element(kAction), OBRangeSpec(length + 1), true);
    const OBGenericRange<int> first = Text().ScrapPaste(*scene, OBRangeSpec(length + 1));
    const std::int32_t end = Text().TextLength();
    Text().InsertText("\r", OBRangeSpec(end), false, false);
    // The same scrap goes in a second time, further down, so the first range still holds. A paste
    // must leave the scrap's run in place for the next one.
    const OBGenericRange<int> second = Text().ScrapPaste(*scene, OBRangeSpec(end + 1));
    for (const OBGenericRange<int>& pasted : {first, second}) {
        EXPECT_EQ(mScript->GetElementTypeOfParagraph(OBTextPosition(pasted.mStart)), kHeading);
        ExpectCopiedRun(RunAt(pasted.mStart));
    }
}

TEST_F(OBSPTextPasteTest, AScrapWhoseRunLiesOutsideItsTextIsRefusedAndNothingChanges)
{
    Fill(kScene);
    GiveHeadingARun();
    const auto scene = Copy(0, Text().TextLength());
    OBMemObject block;
    // Holds the run written alone, just to learn how many bytes it takes up.
    OBMemObject run;
    {
        OBOStream output(block);
        output.WriteObject(*scene);
        OBOStream runOutput(run);
        runOutput.WriteObject(scene->ScrapExtras()[0]);
    }
    // The run is the last object; its range's end follows its frame length and start.
    const std::int32_t end = block.GetSize() - run.GetSize() + 8;
    // Changes the high byte of the range's end: 16 becomes 0x7F000010, far beyond the scrap's
    // text.
    block.GetData()[end] = 0x7F;
    block.SetPosition(0);
    const std::string before = All();
    EXPECT_THROW(Text().ScrapMemoryPaste(block, OBRangeSpec(0)), OBException);
    EXPECT_EQ(All(), before);
    // The refusal must come before any element is added, so the list still has its six.
    EXPECT_EQ(mScript->GetElements().GetElements().size(), 6u);
}

TEST_F(OBSPTextPasteTest, CuttingASceneAndPastingItBackGivesTheScriptBack)
{
    const std::vector<ScriptParagraph> script = FillTwoScenes();
    // Kept from before the cut, as the run found at the end must be compared with the old range.
    const OBGenericRange<int> headingRun = RunAt(0)->GetRange();
    // Offset 53, the start of the second heading, so the cut takes the first scene with its last
    // return.
    const std::int32_t sceneEnd = Start(script, 4);
    const auto cut = Copy(0, sceneEnd);
    Text().DeleteText(OBRangeSpec(0, sceneEnd));
    Text().ScrapPaste(*cut, OBRangeSpec(0));
    EXPECT_EQ(Paragraphs(), script);
    ExpectCopiedRun(RunAt(0));
    EXPECT_EQ(RunAt(0)->GetRange(), headingRun);
}

TEST_F(OBSPTextPasteTest, UndoingACutAndItsPasteGivesTheTextElementsAndRunsBack)
{
    const std::vector<ScriptParagraph> script = FillTwoScenes();
    const std::int32_t sceneEnd = Start(script, 4);
    std::unique_ptr<OBSPScrapText> cut;
    {
        // Copy and delete form one step and the paste below another, so two calls of Undo are
        // needed: the first removes the pasted scene, the second puts the cut one back.
        StUndoGroup group(Text(), 2);
        cut = Copy(0, sceneEnd);
        Text().DeleteText(OBRangeSpec(0, sceneEnd));
    }
    {
        StUndoGroup group(Text(), 3);
        // Pastes at the end and not where the scene was, so undoing only one of the steps can't
        // give the old script by chance.
        Text().ScrapPaste(*cut, OBRangeSpec(Text().TextLength()));
    }
    mUndo.Undo();
    mUndo.Undo();
    EXPECT_EQ(Paragraphs(), script);
    ExpectCopiedRun(RunAt(0));
}

TEST_F(OBSPTextPasteTest, AnElementTheTargetLacksIsAddedAndUsed)
{
    OBScript other;
    std::vector<OBElement> elements = mScript->GetElements().GetElements();
    OBElement shot;
    shot.SetName("Shot");
    shot.SetReturnKey("Action");
    shot.GetParagraphSpec().SetLeftIndent(20);
    // Placed at the front, so the elements both scripts share stand at different positions in the
    // two lists. A paste that went by position would give the paragraphs the wrong elements.
    elements.insert(elements.begin(), shot);
    other.SetElements(std::move(elements));
    // Prepares the elements inside the other script, after the vector has been moved into it, and
    // before any of them is set on text.
    for (OBElement& element : other.GetElements().GetElements())
        other.PrepareElement(&element);
    OBSPText& source = *other.GetText();
    source.InsertString("ANGLE ON JOHN\rHe waits.", OBRangeSpec(0));
    source.SetElement(*other.GetElements().FindByName("Shot"), OBRangeSpec(0), true);
    // "ANGLE ON JOHN" has 13 characters and a return, so the second paragraph starts at 14.
    source.SetElement(*other.GetElements().FindByName("Action"), OBRangeSpec(14), true);
    const std::unique_ptr<OBTxeScrapBase> scrap = source.CopyToScrap(OBRangeSpec(0, source.TextLength()));

    // Ends with an empty paragraph, which the first pasted one takes over: the result has three
    // paragraphs, with no empty one left between them.
    Fill({{kAction, "Birds sing."}, {kAction, ""}});
    Text().ScrapPaste(*scrap, OBRangeSpec(Text().TextLength()));
    ASSERT_NE(mScript->GetElements().FindByName("Shot"), nullptr);
    // The script's six elements and Shot; Action exists here already and isn't added again.
    EXPECT_EQ(mScript->GetElements().GetElements().size(), 7u);
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{
                                {kAction, "Birds sing."}, {OBElement::kShot, "ANGLE ON JOHN"}, {kAction, "He waits."}}));
}

TEST_F(OBSPTextPasteTest, PageLabelsWithoutLockedPagesAreNumbersFromTheStartingPage)
{
    std::vector<ScriptParagraph> long_;
    for (int line = 0; line < 200; ++line)
        long_.push_back({kAction, "Line."});
    Fill(long_);
    // An ASSERT because the checks below use page index 2, which needs at least three pages.
    ASSERT_GE(Text().PageCount(true), 3);
    // With no locked pages a label must be a plain number. A letter in it or a page past the end
    // gives -1, while "0" is taken as the first page.
    EXPECT_EQ(Text().PageIndexFromLabel("12A"), -1);
    EXPECT_EQ(Text().PageIndexFromLabel("1"), 0);
    EXPECT_EQ(Text().PageIndexFromLabel("0"), 0);
    EXPECT_EQ(Text().PageIndexFromLabel("999"), -1);
    Text().HeaderMgr().SetPageNumberOffset(4);
    // A label is the index plus 1 plus the offset: 2 + 1 + 4 = 7, and back again 7 - 4 - 1 = 2.
    EXPECT_EQ(Text().PageIndexFromLabel("7"), 2);
    EXPECT_EQ(Text().PageLabel(2), "7");
}

TEST_F(OBSPTextPasteTest, ALabelOfNoLockedPageAnswersMinusOne)
{
    std::vector<ScriptParagraph> long_;
    for (int line = 0; line < 200; ++line)
        long_.push_back({kAction, "Line."});
    Fill(long_);
    OBLockedPageMgr& locked = Text().Data().Data().mLockedPageMgr;
    // From here on a label must belong to a locked page: "2" is the second one, and "2A" is found
    // nowhere, so it gives -1 and not the page of the number it begins with.
    locked.LockPages();
    ASSERT_TRUE(locked.HasLockedPages());
    EXPECT_EQ(Text().PageIndexFromLabel("2"), 1);
    EXPECT_EQ(Text().PageLabel(1), "2");
    EXPECT_EQ(Text().PageIndexFromLabel("2A"), -1);
}

} // namespace
