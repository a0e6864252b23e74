/*
 * Drives a scene pane through keys, tabs, inserts, deletes and drops over the fixture's six
 * scenes, then checks the pane, the script and the undo stack. The table of cases shares one body:
 * it selects scenes, runs the case's action and compares the selection and headings that are left.
 * The single tests after it check what that comparison cannot show, such as notifications, undo,
 * scrolling and the colour menu. Observers go into a shared notification centre, so each test that
 * adds one takes it out before the local object ends.
 */
#include "Common/scene-panes/OBScenePaneNotices.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBEvent.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "tests/Common/scene-panes/NoticeCounter.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The fixture's headings by scene index, so scene 2 is INT. TWO. Cases that leave the script alone
// compare with this list, so it has to follow the paragraphs the fixture fills in.
const std::vector<std::string> kHeadings = {"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR", "INT. FIVE"};

OBKeyEvent Key(std::int32_t key)
{
    return OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(key));
}

// Throws on the given "Script Changed", as a failing step inside a drop would.
class FailingObserver : public OBObserver {
public:
    explicit FailingObserver(int failOn) : mFailOn(failOn) {}
    void Notify(const OBNotification&) override
    {
        // Counts before it compares, so failOn starts at 1: with 2 the first notification passes,
        // the second throws and later ones pass again.
        if (++mSeen == mFailOn)
            throw std::runtime_error("failed");
    }

private:
    int mFailOn;
    int mSeen = 0;
};

// One row of the table. Selections are made and compared in order, so {3, 1} and {1, 3} are
// different results.
struct PaneCase {
    const char* name;
    std::vector<std::int32_t> selected;
    std::function<void(TestScenePane&, OBScript&)> act;
    std::vector<std::int32_t> selectedAfter;
    std::vector<std::string> headingsAfter;
};

// A failed ASSERT returns from this helper only; the calling test still runs on.
void Enter(TestScenePane& pane)
{
    ASSERT_TRUE(pane.HandleKeyPress(Key(OBKey::kEnter)));
}

void Tab(TestScenePane& pane, OBTabDirection direction)
{
    OBTabKeyMessage message(direction);
    pane.mEditor.Dispatch(message);
}

// Drops the scenes from..to of the script before the index.
void Drop(TestScenePane& pane, OBScript& script, std::int32_t from, std::int32_t to, std::int32_t before)
{
    // The end scene is included, but the scrap takes an end iterator, hence the + 1: 2 to 3
    // carries scenes 2 and 3.
    OBSceneCopyScrap scrap(script, script.ScenesBegin() + from, script.ScenesBegin() + to + 1);
    // The index counts the scenes as they stand before the dragged ones leave. With 2 and 3
    // dropped before 5, scene 4 moves up and they land at 5 - 2 = 3 and at 4.
    pane.mDropIndex = before;
    pane.DropScenes(scrap);
}

const PaneCase kPaneCases[] = {
    {"EnterWithNothingSelectedIsNotHandled", {},
     [](TestScenePane& pane, OBScript&) {
         EXPECT_FALSE(pane.HandleKeyPress(Key(OBKey::kEnter)));
         EXPECT_TRUE(pane.mEditor.mClicks.empty());
     },
     {}, kHeadings},
    {"EnterEditsTheFirstSelectedHeadingClickedAtTheOrigin", {3, 1},
     [](TestScenePane& pane, OBScript&) {
         Enter(pane);
         // Scene 3 was selected first, so its heading is the one edited, although scene 1 stands
         // above it.
         EXPECT_EQ(pane.mEditor.mClicks, (std::vector<OBGenericPoint<int>>{{0, 0}}));
         EXPECT_EQ(pane.mEditor.GetText(), "INT. THREE");
         EXPECT_EQ(pane.GetAreaKind(), OBSceneField::Heading);
     },
     {3, 1}, kHeadings},
    {"DeleteRemovesEverySelectedScene", {4, 1},
     [](TestScenePane& pane, OBScript&) { EXPECT_TRUE(pane.HandleKeyPress(Key(OBKey::kDelete))); },
     {3}, {"INT. ZERO", "INT. TWO", "INT. THREE", "INT. FIVE"}},
    {"DeleteWithNothingSelectedIsNotHandled", {},
     [](TestScenePane& pane, OBScript&) { EXPECT_FALSE(pane.HandleKeyPress(Key(OBKey::kForwardDelete))); },
     {}, kHeadings},
    {"ShiftTabInTheFirstHeadingDoesNothing", {0},
     [](TestScenePane& pane, OBScript&) {
         Enter(pane);
         Tab(pane, OBTabDirection::Backward);
         // The test pane records each move it is asked for, so an empty list shows that none was
         // asked for.
         EXPECT_TRUE(pane.mFieldMoves.empty());
         EXPECT_TRUE(pane.IsEditing());
     },
     {0}, kHeadings},
    {"TabInTheLastFieldOfTheLastSceneDoesNothing", {5},
     [](TestScenePane& pane, OBScript&) {
         Enter(pane);
         Tab(pane, OBTabDirection::Forward);
         EXPECT_TRUE(pane.mFieldMoves.empty());
     },
     {5}, kHeadings},
    {"TabMovesTheEditToTheNextScene", {1},
     [](TestScenePane& pane, OBScript&) {
         Enter(pane);
         Tab(pane, OBTabDirection::Forward);
         // The pane hands over the scene being left, 1, and the test pane moves to 1 + 1 and
         // selects that scene alone.
         EXPECT_EQ(pane.mFieldMoves, std::vector<std::int32_t>{2});
         EXPECT_EQ(pane.mEditor.GetText(), "INT. TWO");
     },
     {2}, kHeadings},
    {"InsertNewSceneAfterACurrentSceneSelectsOnlyTheNewOne", {2, 4},
     [](TestScenePane& pane, OBScript&) { pane.InsertNewScene(); },
     {3}, {"INT. ZERO", "INT. ONE", "INT. TWO", "", "INT. THREE", "INT. FOUR", "INT. FIVE"}},
    {"InsertNewSceneWithTheLastCurrentAppends", {5},
     [](TestScenePane& pane, OBScript&) { pane.InsertNewScene(); },
     {6}, {"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR", "INT. FIVE", ""}},
    {"InsertNewSceneWithNothingCurrentAppends", {},
     [](TestScenePane& pane, OBScript&) { pane.InsertNewScene(); },
     {6}, {"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR", "INT. FIVE", ""}},
    {"ScenesDroppedBeforeALaterSceneLandSelectedInItsPlace", {0},
     [](TestScenePane& pane, OBScript& script) { Drop(pane, script, 2, 3, 5); },
     {3, 4}, {"INT. ZERO", "INT. ONE", "INT. FOUR", "INT. TWO", "INT. THREE", "INT. FIVE"}},
    {"ScenesDroppedOnThemselvesAreRefused", {0},
     [](TestScenePane& pane, OBScript& script) {
         // Before 3 lies inside the dragged block and before 4 is the place right behind it, so
         // neither drop would change the order.
         Drop(pane, script, 2, 3, 3);
         Drop(pane, script, 2, 3, 4);
     },
     {0}, kHeadings},
    {"AScriptChangeThatRemovesScenesClampsTheSavedSelection", {5, 1},
     [](TestScenePane&, OBScript& script) {
         // The later scene goes first, so index 4 still means INT. FOUR. Four scenes are left: the
         // selected 5 comes down to the last index, 3, while 1 still fits.
         script.DeleteScene(5);
         script.DeleteScene(4);
     },
     {3, 1}, {"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE"}},
};

class OBScenePaneCaseTest : public ScenePaneFixture, public testing::WithParamInterface<PaneCase> {};

TEST_P(OBScenePaneCaseTest, Acts)
{
    const PaneCase& c = GetParam();
    for (const std::int32_t scene : c.selected)
        mPane->SelectSceneAt(scene);
    c.act(*mPane, *mScript);
    EXPECT_EQ(mPane->mSelected, c.selectedAfter);
    EXPECT_EQ(Headings(), c.headingsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, OBScenePaneCaseTest, testing::ValuesIn(kPaneCases),
                         [](const testing::TestParamInfo<PaneCase>& info) { return info.param.name; });

using OBScenePaneTest = ScenePaneFixture;

TEST_F(OBScenePaneTest, ADropIsAnnouncedByThePane)
{
    NoticeCounter drops;
    // Registered with a null sender instead of the pane, so that the sender check below has
    // something to tell.
    OBNotificationCenter::Instance().AddObserver(&drops, kDragAndDropScene, nullptr);
    Drop(*mPane, *mScript, 2, 3, 5);
    OBNotificationCenter::Instance().RemoveObserver(&drops, "");
    EXPECT_EQ(drops.count, 1);
    // The cast gives the address of the pane's subject base, which need not equal the address of
    // the pane itself.
    EXPECT_EQ(drops.sender, static_cast<const OBSubject*>(mPane.get()));
}

TEST_F(OBScenePaneTest, ADeleteIsOneUndoStepGivingBackTheScenesAndTheirElements)
{
    const Paragraphs before = Contents();
    const std::vector<std::string> headings = Headings();
    mPane->SelectSceneAt(4);
    // Scenes 1 and 4 are not neighbours, so two separate pieces of text have to go and come back
    // in a single step.
    mPane->SelectSceneAt(1);
    ASSERT_TRUE(mPane->HandleKeyPress(Key(OBKey::kDelete)));
    EXPECT_NE(Contents(), before);
    mUndo.Undo();
    // The scene list lags behind the text, so it is brought up to date before the headings are
    // read.
    mScript->UpdateSceneListNow();
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Headings(), headings);
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBScenePaneTest, ADropThatFailsAfterTheDeleteLosesNoScene)
{
    const Paragraphs before = Contents();
    const std::vector<std::string> headings = Headings();
    // The first Script Changed passes and the second throws, so the drop fails when the script has
    // already been altered.
    FailingObserver failing(2);
    OBNotificationCenter::Instance().AddObserver(&failing, kScriptChanged, mScript.get());
    EXPECT_THROW(Drop(*mPane, *mScript, 2, 3, 5), std::runtime_error);
    OBNotificationCenter::Instance().RemoveObserver(&failing, "");
    EXPECT_EQ(Contents(), before) << "the dragged scenes were deleted, then put back";
    mScript->UpdateSceneListNow();
    EXPECT_EQ(Headings(), headings);
    // Neither undo nor redo may offer a drop that was taken back.
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_FALSE(mUndo.CanRedo());
}

TEST_F(OBScenePaneTest, AllScenesGoneLeavesNothingSelected)
{
    mPane->SelectSceneAt(2);
    mScript->DeleteScenes(OBScript::SceneList(mScript->ScenesBegin(), mScript->ScenesEnd()));
    EXPECT_EQ(mScript->GetSceneCount(), 0);
    EXPECT_TRUE(mPane->mSelected.empty());
}

TEST_F(OBScenePaneTest, RevealingScrollsAboveToTheTopAndBelowToTheBottom)
{
    mPane->RevealScene(5);
    // Scene 5 ends at 6 * 30 = 180, and 180 - 90 = 90 puts that end on the lower edge of the view.
    EXPECT_EQ(mPane->mTop, 6 * TestScenePane::kRowHeight - TestScenePane::kViewHeight);
    // Scene 4 spans 120 to 150, already inside the view of 90 to 180, so nothing scrolls.
    mPane->RevealScene(4);
    EXPECT_EQ(mPane->mTop, 6 * TestScenePane::kRowHeight - TestScenePane::kViewHeight);
    mPane->RevealScene(0);
    EXPECT_EQ(mPane->mTop, 0);
}

TEST_F(OBScenePaneTest, RangesFromAnotherPaneSelectTheirScenes)
{
    const std::int32_t two = mScript->GetSceneStart(2);
    const std::int32_t four = mScript->GetSceneStart(4);
    // The first range lies inside scene 4; the second starts scene 2 and reaches one character
    // into scene 3, which is enough to select it. The order of the ranges is kept.
    mPane->SetSelectedRanges({{four + 1, four + 2}, {two, mScript->GetSceneStart(3) + 1}});
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{4, 2, 3}));
    // A selected scene is given back as an empty range at its start, not as the range that
    // selected it.
    EXPECT_EQ(mPane->GetSelectedRanges().front(), OBGenericRange<int>(four, four));
}

TEST_F(OBScenePaneTest, ColourItemsCheckTheCurrentScenesColour)
{
    std::vector<OBContextMenuItem> items;
    mPane->BuildSceneColorItems(items);
    ASSERT_EQ(items.size(), 8u);
    const std::vector<std::pair<std::string, int>> expected = {{"None", -1},      {" Red", 1432},   {" Orange", 1433},
                                                               {" Yellow", 1434}, {" Green", 1435}, {" Blue", 1436},
                                                               {" Purple", 1437}, {" Grey", 1438}};
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(items[index].text, expected[index].first);
        EXPECT_EQ(items[index].command, 1424 + static_cast<int>(index));
        EXPECT_EQ(items[index].icon, expected[index].second);
        EXPECT_TRUE(items[index].enabled);
        EXPECT_FALSE(items[index].checked) << "nothing selected";
    }

    // None is item 0, so a scene's colour index is also the index of its item: 7 checks Grey.
    mScript->GetScene(1).SetColorIndex(7);
    mPane->SelectSceneAt(1);
    items.clear();
    mPane->BuildSceneColorItems(items);
    EXPECT_TRUE(items[7].checked);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item.checked; }), 1);

    Text().Data().Data().mNamedColors.emplace_back("Teal", OBColor(0, 32768, 32768));
    // The fixed items end at index 7, so colour 8 leaves all of them unchecked.
    mScript->GetScene(1).SetColorIndex(8);
    items.clear();
    mPane->BuildSceneColorItems(items);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item.checked; }), 0);
}

TEST_F(OBScenePaneTest, AnEditLeftChangedIsStoredInCapitalsAsOneStep)
{
    const Paragraphs before = Contents();
    const std::vector<std::string> headings = Headings();
    mPane->SelectSceneAt(1);
    Enter(*mPane);
    mPane->mEditor.SetText("int. porch");
    mPane->EndEditing();
    EXPECT_EQ(mScript->GetScene(1).Text(), "INT. PORCH");
    EXPECT_FALSE(mPane->IsEditing());
    mUndo.Undo();
    mScript->UpdateSceneListNow();
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Headings(), headings);
}

TEST_F(OBScenePaneTest, AnEditWhoseSceneWentIsDroppedWithoutStoring)
{
    mPane->SelectSceneAt(5);
    Enter(*mPane);
    mPane->mEditor.SetText("int. gone");
    // The scene goes while its edit is open. The pane has to close the edit and let the typed
    // words go, as there is no heading left to take them.
    mScript->DeleteScene(5);
    EXPECT_FALSE(mPane->IsEditing());
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR"}));
}

TEST_F(OBScenePaneTest, ARebuildAsksForTheNewSceneListAtOnce)
{
    // The return splits off an empty paragraph at the start of scene 1. Made a heading, it is a
    // seventh scene that the list does not show until it is updated.
    Text().InsertText("\r", OBRangeSpec(mScript->GetSceneStart(1)), true, false);
    SetType(mScript->GetSceneStart(1), kHeading);
    ASSERT_EQ(mScript->GetSceneCount(), 6) << "until the writer pauses";
    RebuildSceneList(*mPane);
    EXPECT_EQ(mScript->GetSceneCount(), 7);
}

TEST_F(OBScenePaneTest, SelectedSceneChangesAreSentByThePane)
{
    NoticeCounter changes;
    OBNotificationCenter::Instance().AddObserver(&changes, kSelectedSceneChanged, nullptr);
    PostSelectedSceneChanged(*mPane);
    OBNotificationCenter::Instance().RemoveObserver(&changes, "");
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.sender, static_cast<const OBSubject*>(mPane.get()));
}

} // namespace
