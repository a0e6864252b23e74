// Proofreading the front script: the five rules and their order, walking to the next problem with wrap-around,
// fixing and ignoring, the batch check before printing, and the options of that check.
#include "tests/Common/ScriptTextFixture.h"
#include "tests/Common/TestDisplayMgr.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/proofreading/OBProofreader.h"
#include "Common/proofreading/OBProofreaderIncrementalActionTaker.h"
#include "Common/proofreading/OBRunFormatAssistantCheck.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <gtest/gtest.h>

namespace {

using Direction = OBProofreader::Direction;
using Rule = OBProofreader::Rule;

// Tests name messages by their index in the Ombrel string list, so a change of wording does not
// break them. A check that finds nothing wrong gives 509, and a walk that comes full circle
// without a problem gives 508.
std::string Ombrel(std::int32_t index)
{
    return OBGetResString({"Ombrel", index});
}

// Puts a script behind a display and makes that display the front one. The proofreader is not
// handed a document; it works on whatever the display manager has in front, so a test changes or
// removes the front document by setting mDisplays->mDisplay.
class OBProofreaderTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        Text().SetFrame({0, 0, 2000, 4000});
        mDisplay = std::make_unique<TestTextDisplay>(Text());
        mDisplay->ObserveText();
        mDisplays = new TestDisplayMgr;
        mDisplays->mDisplay = mDisplay.get();
    }
    void TearDown() override
    {
        // The manager holds a plain pointer to the display, so it goes first, and the display goes
        // before the text it shows.
        delete mDisplays;
        mDisplay.reset();
        ScriptTextFixture::TearDown();
    }

    // The message for the paragraph that starts at the offset.
    std::string CheckAt(OBProofreader& proofreader, std::int32_t offset)
    {
        // CheckParagraph takes no offset and works on the paragraph with the selection, so the
        // caret has to be placed first.
        Caret(offset);
        proofreader.CheckParagraph();
        return proofreader.GetMessage();
    }
    // The selection is stored as a special range value, and RangeOf turns it into real offsets.
    std::int32_t SelectionStart() { return Text().RangeOf(gSelectionRangeSpec).mStart; }

    std::unique_ptr<TestTextDisplay> mDisplay;
    TestDisplayMgr* mDisplays = nullptr;
};

TEST_F(OBProofreaderTest, EachRuleNamesItsProblemInTheOrderTheyAreTested)
{
    struct Case {
        const char* name;
        std::vector<ScriptParagraph> script;
        std::int32_t checked; // offset of the paragraph checked
        std::int32_t message;
    };
    // Offsets count the return after each paragraph: "He runs." and its return take 9, and JOHN,
    // (low) and Hi. with theirs take 5 + 6 + 4 = 15. The first row settles the order of the rules,
    // since three spaces would also count as an initial space but are reported as empty. A cue is
    // compared with the cue before it, without regard to case or to an extension such as (V.O.),
    // even when a parenthetical stands between the cue and its dialogue.
    const Case cases[] = {
        {"three spaces are empty before they are an initial space", {{kAction, "   "}, {kAction, "x"}}, 0, 501},
        {"tabs are empty too", {{kAction, "\t \t"}, {kAction, "x"}}, 0, 501},
        {"an initial space", {{kAction, " He runs."}, {kAction, "x"}}, 0, 499},
        {"dialogue after action", {{kAction, "He runs."}, {kDialogue, "Hi."}}, 9, 506},
        {"dialogue after a parenthetical", {{kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kDialogue, "Hi."}},
         11, 509},
        {"character, parenthetical, dialogue",
         {{kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kDialogue, "Hi."}},
         0, 509},
        {"character, parenthetical, action", {{kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kAction, "He."}}, 0,
         503},
        {"the same speaker again, extension and case aside",
         {{kCharacter, "john"}, {kDialogue, "Hi."}, {kCharacter, "JOHN (V.O.)"}, {kDialogue, "Me."}},
         9, 505},
        {"the same speaker behind a parenthetical",
         {{kCharacter, "JOHN"}, {kParenthetical, "(low)"}, {kDialogue, "Hi."}, {kCharacter, "John"},
          {kDialogue, "Me."}},
         15, 505},
        {"another speaker", {{kCharacter, "MARY"}, {kDialogue, "Hi."}, {kCharacter, "JOHN"}, {kDialogue, "Me."}}, 9,
         509},
        // The neighbours of the first and last paragraphs are not found by wrapping around the script.
        {"the first cue is nobody's repetition", {{kCharacter, "JOHN"}, {kDialogue, "Hi."}}, 0, 509},
        {"a last cue has no dialogue", {{kDialogue, "Hi."}, {kCharacter, "JOHN"}}, 4, 503},
        {"first dialogue has no speaker", {{kDialogue, "Hi."}, {kCharacter, "JOHN"}}, 0, 506},
    };
    for (const Case& c : cases) {
        Fill(c.script);
        // A new proofreader for each case, so no ignored problem or message is carried over from
        // the one before.
        OBProofreader proofreader(OBProofreader::Mode::Interactive);
        EXPECT_EQ(CheckAt(proofreader, c.checked), Ombrel(c.message)) << c.name;
    }
}

TEST_F(OBProofreaderTest, ARuleSwitchedOffPassesAtOnce)
{
    Fill({{kAction, " He runs."}, {kAction, "He."}, {kDialogue, "Hi."}});
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    proofreader.SetNoInitialSpace(false);
    proofreader.SetCharPrecedeDlg(false);
    // Offset 0 has the initial space, and offset 14 (10 + 4) has dialogue that follows action.
    // With both rules switched off, the two checks give the message for no problem.
    EXPECT_EQ(CheckAt(proofreader, 0), Ombrel(509));
    EXPECT_EQ(CheckAt(proofreader, 14), Ombrel(509));
    EXPECT_FALSE(proofreader.IsStoppingProblem());
}

TEST_F(OBProofreaderTest, ACleanScriptIsWalkedOnceFromAfterTheSelectionAndGivesRoundDone)
{
    Fill({{kAction, "One."}, {kAction, "Two."}, {kAction, "Three."}});
    // Offset 6 lies inside "Two.", which covers 5 to 9, so the walk looks at "Three." first, then
    // at "One." and "Two.".
    Caret(6);
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(508));
    EXPECT_TRUE(proofreader.IsRoundDone());
    // The walk began with the paragraph after the selected one and ended when it came back to it.
    EXPECT_EQ(proofreader.GetParagraphRange(), (OBGenericRange<int>{10, 16}));
    EXPECT_EQ(SelectionStart(), 10);
}

TEST_F(OBProofreaderTest, TheWalkWrapsInEitherDirectionAndStopsAtTheProblemSelected)
{
    // The paragraphs start at 0, 6, 11 and 18, and the first and last have an initial space. From
    // the caret in "Two." the walk forward reaches 18, the next one wraps around to 0, and the
    // walk backward from there wraps to 18 again.
    Fill({{kAction, " One."}, {kAction, "Two."}, {kAction, "Three."}, {kAction, " Four."}});
    Caret(7);
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(499));
    // The paragraph with the problem is selected as a whole but without its return; the next walk
    // sets out from that selection.
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{18, 24}));
    EXPECT_FALSE(proofreader.IsRoundDone());
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(499));
    EXPECT_EQ(SelectionStart(), 0);
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Backward), Ombrel(499));
    EXPECT_EQ(SelectionStart(), 18);
}

TEST_F(OBProofreaderTest, AnIgnoredProblemIsPassedOverAtItsParagraphOnly)
{
    Fill({{kAction, " One."}, {kAction, "Two."}, {kAction, " Three."}});
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    ASSERT_EQ(CheckAt(proofreader, 0), Ombrel(499));
    proofreader.Ignore();
    EXPECT_EQ(CheckAt(proofreader, 0), Ombrel(509));
    // After the first round the selection is already on the problem at 11. The second walk passes
    // the ignored paragraph at 0, goes all the way around and must report 11 again instead of
    // calling the round done.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(499));
        EXPECT_EQ(SelectionStart(), 11);
    }
    // Another rule at the ignored paragraph still counts.
    proofreader.SetNoInitialSpace(false);
    // With the rule off, the leading space at 11 no longer counts either, so the walk comes full
    // circle.
    Caret(11);
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(508));
}

TEST_F(OBProofreaderTest, FixAppliesTheCorrectionAsOneUndoStepAndOffersNoneWhereThereIsNone)
{
    struct Case {
        const char* name;
        std::vector<ScriptParagraph> script;
        std::int32_t checked;
        std::int32_t message;
        std::int32_t correction;
        std::string fixed;
    };
    // The correction is a message too: 502, 500 and 504 describe what Fix will do, while 507
    // stands where there is no correction and Fix leaves the script as it is. A cue without
    // dialogue is deleted together with its return, so "He runs." moves up to the start.
    const Case cases[] = {
        {"an empty paragraph goes", {{kAction, "One."}, {kAction, "  "}, {kAction, "Two."}}, 5, 501, 502,
         "One.\rTwo."},
        {"leading spaces go", {{kAction, "One."}, {kAction, "   Two."}}, 5, 499, 500, "One.\rTwo."},
        {"a cue without dialogue goes", {{kCharacter, "JOHN"}, {kAction, "He runs."}}, 0, 503, 504, "He runs."},
        {"dialogue without a speaker stays", {{kAction, "He."}, {kDialogue, "Hi."}}, 4, 506, 507, "He.\rHi."},
        {"the same speaker stays",
         {{kCharacter, "JOHN"}, {kDialogue, "Hi."}, {kCharacter, "JOHN"}, {kDialogue, "Me."}}, 9, 505, 507,
         "JOHN\rHi.\rJOHN\rMe."},
    };
    for (const Case& c : cases) {
        Fill(c.script);
        const std::string before = All();
        OBProofreader proofreader(OBProofreader::Mode::Interactive);
        ASSERT_EQ(CheckAt(proofreader, c.checked), Ombrel(c.message)) << c.name;
        EXPECT_EQ(proofreader.GetFixText(), Ombrel(c.correction)) << c.name;
        proofreader.Fix();
        EXPECT_EQ(All(), c.fixed) << c.name;
        // The message is emptied in both kinds of case, even when Fix had nothing to change.
        EXPECT_TRUE(proofreader.GetMessage().empty()) << c.name;
        // Where Fix changed nothing there is no step of its own to take back. Elsewhere a single
        // Undo has to restore the whole text, which shows that the fix was recorded as one step.
        if (c.fixed != before) {
            mUndo.Undo();
            EXPECT_EQ(All(), before) << c.name;
        }
    }
}

TEST_F(OBProofreaderTest, DeletingTheFirstParagraphLeavesTheCaretAtTheStartAndLaterOnesOneBefore)
{
    Fill({{kAction, " "}, {kAction, "Two."}, {kAction, " "}, {kAction, "Four."}});
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    CheckAt(proofreader, 0);
    proofreader.Fix();
    EXPECT_EQ(SelectionStart(), 0);
    // Counted after the first deletion: "Two." now starts at 0, so the second blank paragraph is
    // at 5. Once that is gone the caret stands at 4, the end of "Two.", one before the place where
    // the paragraph began.
    CheckAt(proofreader, 5);
    proofreader.Fix();
    EXPECT_EQ(All(), "Two.\rFour.");
    EXPECT_EQ(SelectionStart(), 4);
}

TEST_F(OBProofreaderTest, AfterTheFrontTextChangedNothingIsFixedIgnoredOrOffered)
{
    Fill({{kAction, " One."}});
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    ASSERT_EQ(CheckAt(proofreader, 0), Ombrel(499));
    // A second display of the same text. What counts is the display in front, so the problem found
    // a moment ago is no longer offered for fixing, although the words have not changed.
    TestTextDisplay other(Text());
    mDisplays->mDisplay = &other;
    EXPECT_EQ(proofreader.GetFixText(), "");
    // Bringing the first display back does not revive the problem, and Fix leaves the text alone.
    // It also means the manager no longer points at the local display when that goes out of scope.
    mDisplays->mDisplay = mDisplay.get();
    proofreader.Fix();
    EXPECT_EQ(All(), " One.");
}

TEST_F(OBProofreaderTest, WithoutAFrontDocumentTheWalkFindsNothing)
{
    Fill({{kAction, " One."}});
    mDisplays->mDisplay = nullptr;
    OBProofreader proofreader(OBProofreader::Mode::Interactive);
    EXPECT_FALSE(proofreader.HasDocument());
    // The answer is 509 and not 508, and the round is not done, which tells a walk that had
    // nothing to look at from one that went through a whole script without finding a problem.
    EXPECT_EQ(proofreader.FindNextProblem(Direction::Forward), Ombrel(509));
    EXPECT_FALSE(proofreader.IsRoundDone());
}

TEST_F(OBProofreaderTest, TheBatchCountsEachProblemOnceAndKeepsTheTextFromDrawingMeanwhile)
{
    Fill({{kAction, " One."}, {kAction, "Two."}, {kCharacter, "JOHN"}, {kAction, "  "}, {kAction, "Five."}});
    {
        // Drawing is held back for as long as this object lives, so the inner block is needed: the
        // check after it sees the text once the job is gone.
        OBProofreaderIncrementalActionTaker job;
        EXPECT_TRUE(Text().IsDrawingSuppressed());
        EXPECT_EQ(job.GetStepCount(), static_cast<std::uint32_t>(Text().TextLength()));
        std::uint32_t position = 0;
        int steps = 0;
        // Step returns false when the work is done. The limit of ten is more than five paragraphs
        // need and keeps the test from hanging if that false does not come.
        while (job.Step(position) && steps < 10)
            ++steps;
        // The initial space of " One.", the cue JOHN with no dialogue after it, and the blank
        // paragraph.
        EXPECT_EQ(job.GetProblemCount(), 3);
    }
    EXPECT_FALSE(Text().IsDrawingSuppressed());
}

class OBRunFormatAssistantCheckTest : public OBProofreaderTest {
protected:
    bool Check()
    {
        // True lets the printing go on. The function passed in stands for opening the assistant,
        // and here it just counts the calls.
        return OBRunFormatAssistantCheck(Text(), [this] { ++mPanelsOpened; });
    }
    int mPanelsOpened = 0;
};

TEST_F(OBRunFormatAssistantCheckTest, ACleanScriptPrints)
{
    Fill({{kAction, "One."}, {kCharacter, "JOHN"}, {kDialogue, "Hi."}});
    EXPECT_TRUE(Check());
    EXPECT_EQ(mPanelsOpened, 0);
}

TEST_F(OBRunFormatAssistantCheckTest, AScriptWithProblemsOpensTheAssistantWithTheCaretAtTheStart)
{
    Fill({{kAction, "One."}, {kAction, " Two."}});
    // Inside " Two.", so the empty selection at 0 afterwards shows that the check itself moved the
    // caret.
    Caret(7);
    EXPECT_FALSE(Check());
    EXPECT_EQ(mPanelsOpened, 1);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{0, 0}));
}

// Stands in for the options dialog and plays a user who flips both boxes before closing it with
// the given answer. The two values are references to variables of the test, because the dialog is
// handed over and cannot be asked afterwards.
class FakeOptionsDialog : public OBFormatAssistantOptionsDialogImp {
public:
    FakeOptionsDialog(std::int32_t answer, bool& run, bool& ask) : mAnswer(answer), mRun(run), mAsk(ask) {}
    std::int32_t Run() override
    {
        mRun = !mRun;
        mAsk = !mAsk;
        return mAnswer;
    }
    void SetRunFormatAssistant(bool run) override { mRun = run; }
    void SetRunFormatAssistantAsk(bool ask) override { mAsk = ask; }
    bool GetRunFormatAssistant() const override { return mRun; }
    bool GetRunFormatAssistantAsk() const override { return mAsk; }

private:
    std::int32_t mAnswer;
    bool& mRun;
    bool& mAsk;
};

TEST(OBFormatAssistantOptionsTest, TheDialogShowsBothPreferencesAndStoresThemOnlyWhenConfirmed)
{
    TemporaryFolder folder;
    // Swaps the preferences for file-based ones. The new factory is not kept in a variable, since
    // it is reached through Instance, so the old one has to be deleted before it is made.
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    OBPrintOptions::SetRunFormatAssistantAsk(false);
    // Both start as the opposite of the stored preferences. If the dialog were not given the
    // stored values before it runs, the flip would produce true and false, and the first
    // comparison below would fail.
    bool run = false;
    bool ask = true;
    OBEditFormatAssistantOptions(std::make_unique<FakeOptionsDialog>(1, run, ask));
    EXPECT_EQ(std::make_pair(run, ask), std::make_pair(false, true)); // shown true, false, then flipped
    // The answer 1 does not confirm: the flipped values are discarded and both preferences keep
    // what they held.
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistantAsk());

    // The answer 0 confirms. The dialog is again shown true and false, and this time the flipped
    // values are stored.
    OBEditFormatAssistantOptions(std::make_unique<FakeOptionsDialog>(0, run, ask));
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());
    EXPECT_TRUE(OBPrintOptions::GetRunFormatAssistantAsk());
    // Deleted here, while the temporary folder still exists; the folder is removed when the test's
    // scope ends.
    delete OBPreferencesFactory::Instance();
}

} // namespace
