/*
 * Exercises an outline pane over the base fixture's six scenes: its context menu, row heights, Tab
 * order and field editing. Menu commands and direct calls drive the pane, and the results are read
 * back from its selection, its editor, the script and the undo stack. The click tests add a clock
 * moved by hand, so a delayed edit starts when a test lets the time pass and not in real time.
 */
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/Common/scene-panes/ChoosingMenus.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"
#include "tests/Common/scene-panes/TestOutlinePane.h"

#include <gtest/gtest.h>

namespace {

// The pane is built on the base fixture's script and graphics, so it is made after the base SetUp
// and released before the base TearDown.
class OBOutlinePaneTest : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        mOutline = std::make_unique<TestOutlinePane>(mScript.get(), Graphics());
        mOutline->ObserveScript(mScript.get());
    }
    void TearDown() override
    {
        mOutline.reset();
        ScenePaneFixture::TearDown();
    }

    // A failed ASSERT here returns from this helper alone; the calling test would carry on with
    // the titles hidden.
    void ShowTitles()
    {
        mOutline->ObeyCommand(kCmdShowSceneTitle);
        ASSERT_TRUE(mOutline->ShowsSceneTitle());
    }
    // Inside the field's frame.
    static OBGenericPoint<int> Inside(const OBGenericRect<int>& frame) { return {frame.Left() + 1, frame.Top() + 1}; }

    std::unique_ptr<TestOutlinePane> mOutline;
};

TEST_F(OBOutlinePaneTest, TheContextMenuOffersTheLinesANewSceneAndTheColours)
{
    std::vector<OBContextMenuItem> items;
    mOutline->GetContextMenuItems(items);
    // Stops the test on a wrong size, because the loop and back() below index the list unchecked.
    ASSERT_EQ(items.size(), 14U);
    const std::vector<std::pair<std::string, int>> expected = {{"Show First Lines of Action", 1708},
                                                               {"Show Scene Titles", 1709},
                                                               {"Show Scene Summaries", 1707},
                                                               {"-", 0},
                                                               {"Insert New Scene  ", 1701},
                                                               {"", 0},
                                                               {"None", 1424}};
    // Checks the first seven entries in full. Of the other seven, the last is checked by its text
    // and the rest by the count of 14.
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(items[index].text, expected[index].first) << index;
        EXPECT_EQ(items[index].command, expected[index].second) << index;
        EXPECT_TRUE(items[index].enabled) << index;
    }
    EXPECT_EQ(items.back().text, " Grey");
    ShowTitles();
    // The vector still holds the first menu. The check on items[1] passes only if the call
    // replaces the old entries; appended ones would leave "Show Scene Titles" in place.
    mOutline->GetContextMenuItems(items);
    EXPECT_EQ(items[1].text, "Hide Scene Titles");
}

// The returned command is 0 in both cases although the effect is there, so the pane has carried
// out the choice itself and leaves the caller nothing to apply.
TEST_F(OBOutlinePaneTest, ItemsThatAreNoColoursAreObeyedFromTheContextMenu)
{
    StChoosingMenus menus;
    menus.Choose(kCmdShowSceneSummary);
    mOutline->SelectSceneAt(2);
    EXPECT_EQ(mOutline->HandleContextMenuChoice({0, 0}).command, 0);
    EXPECT_TRUE(mOutline->ShowsSceneSummary());
    menus.Choose(kCmdInsertNewScene);
    EXPECT_EQ(mOutline->HandleContextMenuChoice({0, 0}).command, 0);
    // Scene 2 was selected, so the new scene goes in after it at index 3, takes the selection and
    // brings six scenes to seven.
    EXPECT_EQ(mScript->GetSceneCount(), 7);
    EXPECT_EQ(mOutline->mSelected, (std::vector<std::int32_t>{3}));
}

TEST_F(OBOutlinePaneTest, TitlesMakeEveryRowALineTallerKeepingTheTopScene)
{
    const std::int32_t bare = mOutline->mRowHeight;
    // Two row heights down puts scene 2 at the top. The offset has to be rescaled when rows grow:
    // with rows going from 20 to 35, for example, it must go from 40 to 70, or another scene would
    // slide to the top.
    mOutline->mTop = 2 * bare;
    ShowTitles();
    const std::int32_t titled = mOutline->mRowHeight;
    EXPECT_GT(titled, bare);
    EXPECT_EQ(titled - bare, mOutline->GetTitleFrame(2).mDimension.mHeight) << "one title line";
    EXPECT_EQ(mOutline->GetRowHeight(), titled);
    EXPECT_EQ(mOutline->mTop, 2 * titled);
}

TEST_F(OBOutlinePaneTest, TabAndShiftTabWalkHeadingsAndTitles)
{
    // Scene 5 is the last of the six, so with the titles hidden no field follows its heading and
    // Tab has nowhere to go.
    mOutline->SelectOnlyScene(5);
    mOutline->BeginHeadingEdit(5, {0, 0});
    mOutline->TabForward();
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Heading) << "the last field with titles hidden";
    // The one click is from BeginHeadingEdit; Tab on the last field did not start the edit again.
    EXPECT_EQ(mOutline->mEditor.mClicks.size(), 1U);

    ShowTitles();
    mOutline->TabForward();
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Title);
    mOutline->TabForward();
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Title) << "the last title";
    EXPECT_EQ(mOutline->mSelected, (std::vector<std::int32_t>{5}));

    // The title gives the editor a text to recognise. Going back from heading 3 must reach title 2
    // first and then heading 2, which shows that a scene's title comes after its heading.
    mScript->GetScene(2).SetSceneTitle("Night");
    mOutline->SelectOnlyScene(3);
    mOutline->BeginHeadingEdit(3, {0, 0});
    mOutline->TabBackward();
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Title);
    EXPECT_EQ(mOutline->mSelected, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(mOutline->mEditor.GetText(), "Night");
    mOutline->TabBackward();
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(mOutline->mEditor.GetText(), "INT. TWO");
}

// Clicks begin their edit one double-click interval later, unless a double click came first.
class OBOutlinePaneClickTest : public OBOutlinePaneTest {
protected:
    void SetUp() override
    {
        OBOutlinePaneTest::SetUp();
        Scheduler::Instance().NoteUserActivity();
        // Runs whatever is already due, so that later waits see just the timers the test itself
        // starts.
        RunLoop::Instance().RunUntilIdle();
        ShowTitles();
    }
    // The application's timers run on the hand clock.
    void Wait(int milliseconds)
    {
        // The clock moves first; the loop then finds the timers that have come due and fires them.
        // Advancing alone would run nothing.
        mClock.Advance(OBClock::Time(milliseconds));
        RunLoop::Instance().RunUntilIdle();
    }

    // Declared before the substitute that refers to it, so it is built first and destroyed last.
    OBHandClock mClock;
    StClockSubstitute mClockInstalled{mClock};
};

TEST_F(OBOutlinePaneClickTest, AClickEditsItsFieldAfterTheDoubleClickInterval)
{
    const OBGenericPoint<int> point = Inside(mOutline->GetHeadingFrame(1));
    mOutline->SelectOnlyScene(1);
    mOutline->BeginEditAfterDelay(1, point);
    // Brackets the interval: nothing at 499 ms, the edit at 499 + 1 = 500 ms.
    Wait(499);
    EXPECT_TRUE(mOutline->mEditor.mClicks.empty());
    Wait(1);
    EXPECT_EQ(mOutline->mEditor.mClicks, (std::vector<OBGenericPoint<int>>{point}));
    EXPECT_EQ(mOutline->GetAreaKind(), OBSceneField::Heading);
    Wait(2000);
    EXPECT_EQ(mOutline->mEditor.mClicks.size(), 1U) << "the edit begins once";
}

TEST_F(OBOutlinePaneClickTest, ADoubleClickWithinTheIntervalStartsNoEdit)
{
    mOutline->SelectOnlyScene(1);
    mOutline->BeginEditAfterDelay(1, Inside(mOutline->GetHeadingFrame(1)));
    Wait(300);
    // Arrives at 300 ms, before the 500 ms are up, and has to drop the waiting edit; the further
    // 2000 ms would otherwise let it begin.
    mOutline->HandleDoubleClick();
    Wait(2000);
    EXPECT_TRUE(mOutline->mEditor.mClicks.empty());
}

TEST_F(OBOutlinePaneClickTest, AnOmittedScenesHeadingIsNotEditedButItsTitleIs)
{
    Text().OmitScene(mScript->GetScene(2).Range());
    // The scene list has to be marked stale and rebuilt before GetScene(2) reports the omission.
    mScript->SceneListChanged();
    mScript->UpdateSceneListNow();
    ASSERT_TRUE(mScript->GetScene(2).IsOmitted());
    const struct {
        const char* name;
        std::int32_t scene;
        bool title;
        OBSceneField edited;
    } cases[] = {{"OmittedHeading", 2, false, OBSceneField::None},
                 {"OmittedTitle", 2, true, OBSceneField::Title},
                 {"Heading", 1, false, OBSceneField::Heading},
                 {"PastTheLastScene", 9, false, OBSceneField::None}};
    for (const auto& test : cases) {
        // Scene 9 does not exist among six and so has no frame to ask for; a fixed point stands in
        // for it.
        const OBGenericPoint<int> point =
            test.scene < mScript->GetSceneCount()
                ? Inside(test.title ? mOutline->GetTitleFrame(test.scene) : mOutline->GetHeadingFrame(test.scene))
                : OBGenericPoint<int>{1, 1};
        mOutline->BeginEditAfterDelay(test.scene, point);
        Wait(500);
        EXPECT_EQ(mOutline->GetAreaKind(), test.edited) << test.name;
        // Closes the field so that the next case starts from None. Without this, the title opened
        // for one case could be taken for the result of the next.
        mOutline->EndEditing();
    }
}

TEST_F(OBOutlinePaneClickTest, ATitleEditIsOneUndoStepAndAnUnchangedFieldNone)
{
    // Opens and closes both fields without typing. The empty undo stack then also makes a clean
    // start for counting the steps of the real change.
    mOutline->SelectOnlyScene(3);
    mOutline->BeginEditAfterDelay(3, Inside(mOutline->GetTitleFrame(3)));
    Wait(500);
    mOutline->EndEditing();
    mOutline->BeginHeadingEdit(3, {0, 0});
    mOutline->EndEditing();
    EXPECT_EQ(mUndo.TopUndo(), nullptr) << "nothing changed";

    mOutline->BeginEditAfterDelay(3, Inside(mOutline->GetTitleFrame(3)));
    Wait(500);
    mOutline->mEditor.SetText("Dawn");
    // Ending the edit is what writes the editor's text to the scene.
    mOutline->EndEditing();
    EXPECT_EQ(mScript->GetScene(3).SceneTitle(), "Dawn");
    mUndo.Undo();
    EXPECT_EQ(mScript->GetScene(3).SceneTitle(), "");
    // With one Undo the stack is empty again, so the title change was recorded as a single step.
    EXPECT_EQ(mUndo.TopUndo(), nullptr);
}

} // namespace
