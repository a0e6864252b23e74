/*
 * Checks when a character cue gains or loses its continued mark, and what that does to the caret,
 * undo, revisions and character styles. A test sets the mark first, then fills the script with
 * typed paragraphs, runs the processor and reads the text back. The processor is run in three
 * ways: by a pending pass that respects the caret, by a whole-text pass for output, or by the run
 * loop once a hand-driven clock has moved far enough. The script, its undo history and that clock
 * are shared by the helpers, so tests that count undo steps clear the history after filling.
 */
#include "Common/script-text/pagination/OBAutoContinuedsProcessor.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {


// The marks as the writer reads them, whichever quotes the preferences chose.
std::string Straight(std::string text)
{
    for (char& character : text) {
        // Where char is signed, a byte such as 0xD4 is negative and would never equal the
        // constant, so it is compared as unsigned.
        const auto code = static_cast<unsigned char>(character);
        if (code == 0xD4 || code == 0xD5)
            character = '\'';
    }
    return text;
}

class OBAutoContinuedsProcessorTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        // Every test's text is in view.
        Text().SetVisibleArea({0, 0, 2000, 20000});
        Scheduler::Instance().NoteUserActivity();
    }
    // The caret in the first paragraph, which never changes.
    void Pass()
    {
        // A pending pass leaves the cue holding the caret alone, so the caret is parked at offset
        // 0, away from the later cues.
        Text().SetSelection(OBRangeSpec(0), 0);
        mScript->GetAutoContinuedsProcessor().ProcessPending(0);
    }
    // The cues' characters after one pass.
    std::vector<std::string> CuesAfterPass(const Paragraphs& paragraphs)
    {
        const auto at = Fill(paragraphs);
        Pass();
        std::vector<std::string> cues;
        // Walks the text by searching again from the end of the last cue found. A cue starting
        // right at the offset counts, which is how the one at 0 is found. The walk ends when the
        // search answers a negative number or the cue's paragraph reaches the end of the text.
        for (std::int32_t offset = 0;;) {
            const std::int32_t cue = mScript->FindNextParagraphOfType(OBElement::kCharacter, OBTextPosition(offset));
            if (cue < 0)
                return cues;
            const OBGenericRange<int> paragraph = Text().GetParagraphRange(cue);
            cues.push_back(Straight(Text().GetText(
                OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(cue)), false, false)));
            if (paragraph.mEnd >= Text().TextLength())
                return cues;
            offset = paragraph.mEnd;
        }
    }
    void SetMark(const std::string& mark, bool automatic)
    {
        // Works on a copy, and handing it back is what puts the change into effect.
        // SetMoreContinued itself takes the outgoing mark off the cues, with no pass needed.
        OBMoreContinued settings = mScript->GetMoreContinued();
        settings.SetContinuedMarkText(mark);
        settings.SetAutomaticCharacterContinueds(automatic ? 1 : 0);
        mScript->SetMoreContinued(settings);
    }

    // Must stay declared before mSubstitute, which is built from it. Members are destroyed in
    // reverse order, so the substitute goes before its clock does.
    OBHandClock mClock;
    StClockSubstitute mSubstitute{mClock};
};

TEST_F(OBAutoContinuedsProcessorTest, MarksAreFixedOnceTheWriterIsIdleForHalfASecond)
{
    SetMark("(CONT'D)", true);
    Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}});
    Text().SetSelection(OBRangeSpec(0), 0);

    // At 400 ms the run loop has nothing due and the text stays as it was. The next 100 ms bring
    // the idle time to exactly 500 ms, which is enough.
    mClock.Advance(400ms);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(All(), "BOB\rWaits.\rBOB");
    mClock.Advance(100ms);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Straight(All()), "BOB\rWaits.\rBOB (CONT'D)");
}

TEST_F(OBAutoContinuedsProcessorTest, ACueSpeakingAgainAfterOnlyActionGetsTheMark)
{
    SetMark("(CONT'D)", true);
    struct Case {
        const char* name;
        Paragraphs paragraphs;
        std::vector<std::string> cues;
    };
    // Names are compared without regard to case, trailing blanks or an (O.S.) note. Action and
    // dialogue between two cues keep the speech going, while a heading breaks it. A (V.O.) on
    // either cue prevents the mark. A mark that no longer applies is taken out even from the
    // middle, so "BOB (CONT'D) (O.S.)" becomes "BOB (O.S.)".
    const std::vector<Case> cases{
        {"action between", {{OBElement::kCharacter, "BOB"}, {OBElement::kDialogue, "Hi."}, {kAction, "He waits."}, {OBElement::kCharacter, "BOB"}},
         {"BOB", "BOB (CONT'D)"}},
        {"other case", {{OBElement::kCharacter, "BOB"}, {kAction, "He waits."}, {OBElement::kCharacter, "bob"}}, {"BOB", "bob (CONT'D)"}},
        {"off screen before", {{OBElement::kCharacter, "BOB (O.S.)"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}},
         {"BOB (O.S.)", "BOB (CONT'D)"}},
        {"blank at the end", {{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB "}}, {"BOB", "BOB (CONT'D)"}},
        {"heading between", {{OBElement::kCharacter, "BOB"}, {kHeading, "INT. HALL"}, {OBElement::kCharacter, "BOB"}}, {"BOB", "BOB"}},
        {"old mark, heading between", {{OBElement::kCharacter, "BOB"}, {kHeading, "INT. HALL"}, {OBElement::kCharacter, "BOB (CONT'D) (O.S.)"}},
         {"BOB", "BOB (O.S.)"}},
        {"voice over after", {{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB (V.O.)"}}, {"BOB", "BOB (V.O.)"}},
        {"voice over before", {{OBElement::kCharacter, "BOB (v.o.)"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}}, {"BOB (v.o.)", "BOB"}},
        {"another speaker", {{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "ANN"}}, {"BOB", "ANN"}},
        // Marks added earlier in the pass push the last cues past where the text ended when it began.
        {"last cue at the end",
         {{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}},
         {"BOB", "BOB (CONT'D)", "BOB (CONT'D)"}},
        {"removed, then added, then last",
         {{OBElement::kCharacter, "BOB"}, {kHeading, "INT. HALL"}, {OBElement::kCharacter, "BOB (CONT'D)"}, {kAction, "Waits."},
          {OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}},
         {"BOB", "BOB", "BOB (CONT'D)", "BOB (CONT'D)", "BOB (CONT'D)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one script, so the text of the case before is cleared first.
        Text().DeleteRange(OBDocumentRangeSpec());
        EXPECT_EQ(CuesAfterPass(c.paragraphs), c.cues);
        // One pass leaves every cue right: a second changes nothing.
        const std::string once = All();
        Pass();
        EXPECT_EQ(All(), once);
    }
}

TEST_F(OBAutoContinuedsProcessorTest, TheFirstParagraphNeverGetsTheMark)
{
    SetMark("(CONT'D)", true);
    EXPECT_EQ(CuesAfterPass({{OBElement::kCharacter, "BOB"}}), std::vector<std::string>{"BOB"});
}

TEST_F(OBAutoContinuedsProcessorTest, TheCueHoldingTheCaretChangesOnlyAfterTheCaretLeaves)
{
    SetMark("(CONT'D)", true);
    const auto at = Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}, {OBElement::kDialogue, "Again."}});
    // The paragraphs start at 0, 4, 11 and 15, so this puts the caret at 14, right after the last
    // letter of the second BOB. A caret at the very end of a cue still counts as being in it.
    Text().SetSelection(OBRangeSpec(at[2] + 3), 0);
    mScript->GetAutoContinuedsProcessor().ProcessPending(0);
    EXPECT_EQ(Text().GetText(OBRangeSpec(at[2], at[3] - 1), false, false), "BOB");

    Text().SetSelection(OBRangeSpec(at[3] + 1), 0);
    mScript->GetAutoContinuedsProcessor().ProcessPending(0);
    // Twelve characters are the three of the name, a space and the eight of the mark.
    EXPECT_EQ(Straight(Text().GetText(OBRangeSpec(at[2], at[2] + 12), false, false)), "BOB (CONT'D)");
    // The caret stays in the speech, after the mark.
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, at[3] + 10);
}

TEST_F(OBAutoContinuedsProcessorTest, ForOutputEveryCueIsFixedAtOnceTheCaretsToo)
{
    SetMark("(CONT'D)", true);
    const auto at = Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}});
    Text().SetSelection(OBRangeSpec(at[2] + 1), 0);
    // With the view shrunk to almost nothing and the caret inside the second cue, the result shows
    // that neither holds the whole-text pass back.
    Text().SetVisibleArea({0, 0, 1, 1});
    mScript->GetAutoContinuedsProcessor().ProcessWholeText();
    EXPECT_EQ(Straight(All()), "BOB\rWaits.\rBOB (CONT'D)\rWaits.\rBOB (CONT'D)");
}

TEST_F(OBAutoContinuedsProcessorTest, OutputAgainFollowsEveryChangeSinceTheLastOutputUndoneOnesToo)
{
    SetMark("(CONT'D)", true);
    const auto at = Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}});
    // Clearing the history after Fill makes the mark the step that the later Undo takes back.
    mUndo.Clear();
    OBAutoContinuedsProcessor& processor = mScript->GetAutoContinuedsProcessor();
    processor.ProcessWholeText();
    // A repeated run must leave the single mark alone and not add a second one.
    processor.ProcessWholeText();
    EXPECT_EQ(Straight(All()), "BOB\rWaits.\rBOB (CONT'D)");

    // The pass's mark undone and then another edit: the text has seen as many changes as the pass left it with.
    mUndo.Undo();
    Text().InsertText("Still ", OBRangeSpec(at[1]), false, true);
    // Comparing the number of changes alone would take this text for finished. The mark has to
    // come back all the same.
    processor.ProcessWholeText();
    EXPECT_EQ(Straight(All()), "BOB\rStill Waits.\rBOB (CONT'D)");

    // No text changes, only what a cue is.
    SetType(at[0], kAction);
    // With the first cue turned into action, the last cue has no earlier speech to continue and
    // loses its mark. The characters are the same as before, so the processor must also notice
    // changes of paragraph type.
    processor.ProcessWholeText();
    EXPECT_EQ(Straight(All()), "BOB\rStill Waits.\rBOB");
}

TEST_F(OBAutoContinuedsProcessorTest, EachChangeIsOneUndoStepAndNoRevision)
{
    SetMark("(CONT'D)", true);
    OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
    revisions.AddDefaultRevision();
    // Revision mode is on while the text is filled and during the pass, so a change made as an
    // ordinary edit would be recorded.
    revisions.SetRevisionMode(true);
    Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}, {kHeading, "INT. HALL"}, {OBElement::kCharacter, "BOB (CONT'D)"}});
    mUndo.Clear();
    const std::string before = All();

    // One pass reaches the last cue, past the mark it added before it.
    Pass();
    EXPECT_EQ(Straight(All()), "BOB\rWaits.\rBOB (CONT'D)\rINT. HALL\rBOB");
    EXPECT_TRUE(revisions.GetRevisionMode());
    // The pass took the mark off the last cue. An empty list of runs shows that this removal was
    // not kept as a revision's deletion.
    EXPECT_TRUE(mScript->GetDeletionMgr().GetRuns().empty());

    // Undo goes backwards. The first step restores the mark removed from the last cue, the second
    // takes away the one added to the middle cue.
    mUndo.Undo();
    EXPECT_EQ(Straight(All()), "BOB\rWaits.\rBOB (CONT'D)\rINT. HALL\rBOB (CONT'D)");
    mUndo.Undo();
    EXPECT_EQ(All(), before);
}

TEST_F(OBAutoContinuedsProcessorTest, ALowerCaseMarkKeepsItsCaseWhileTheCuesEndStaysInCapitals)
{
    SetMark("(cont)", true);
    const auto at = Fill({{OBElement::kCharacter, "BOB"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB"}});
    // Puts capitals on the whole second cue, up to the end of the text, so a mark that simply took
    // over the style beside it would show in capitals.
    Text().SetFontDesc(OBFontDescAddStyle(OBFontStyle::AllCaps), OBRangeSpec(at[2], Text().TextLength()), false);
    Pass();

    const std::int32_t end = Text().TextLength();
    ASSERT_EQ(Text().GetText(OBRangeSpec(at[2], end), false, false), "BOB (cont)");
    const auto capitals = [&](std::int32_t start, std::int32_t stop) {
        return (Text().GetFontDesc(OBRangeSpec(start, stop)).GetStyle() & OBFontStyle::AllCaps) != 0;
    };
    EXPECT_TRUE(capitals(at[2], at[2] + 3));
    // The cue runs from 11 to 21. Offsets 16 to 20 hold "cont", which must not be in capitals,
    // while the closing bracket at 20 keeps them.
    EXPECT_FALSE(capitals(end - 5, end - 1));
    EXPECT_TRUE(capitals(end - 1, end));
}

TEST_F(OBAutoContinuedsProcessorTest, SwitchingOffOrChangingTheMarkRemovesEveryMarkAsOneUndoStep)
{
    SetMark("(CONT'D)", true);
    Fill({{OBElement::kCharacter, "BOB (CONT'D)"}, {kAction, "Waits."}, {OBElement::kCharacter, "BOB (CONT'D)"}, {kAction, "x"}, {OBElement::kCharacter, "ANN"}});
    mUndo.Clear();

    // Changing the mark removes the old ones at once, the first paragraph's too, but adds none of
    // the new kind before a pass runs. A single Undo brings both back.
    SetMark("(MORE)", true);
    EXPECT_EQ(All(), "BOB\rWaits.\rBOB\rx\rANN");
    mUndo.Undo();
    EXPECT_EQ(All(), "BOB (CONT'D)\rWaits.\rBOB (CONT'D)\rx\rANN");

    // Removal looks for the mark of the setting being replaced. Undo restored the text but not the
    // setting, so that is (MORE) for both of these calls. The text holds none, and the (CONT'D)
    // marks stay until the setting that names them is switched off.
    SetMark("(MORE)", false);
    SetMark("(CONT'D)", true);
    EXPECT_EQ(All(), "BOB (CONT'D)\rWaits.\rBOB (CONT'D)\rx\rANN");
    SetMark("(CONT'D)", false);
    EXPECT_EQ(All(), "BOB\rWaits.\rBOB\rx\rANN");
    // With automatic marks off, a pass adds nothing even though the cue would qualify.
    Pass();
    EXPECT_EQ(All(), "BOB\rWaits.\rBOB\rx\rANN");
}

} // namespace
