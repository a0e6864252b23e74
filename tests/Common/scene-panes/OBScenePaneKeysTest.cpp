/*
 * Sends single key presses to the scene pane's key navigators and checks whether they are handled,
 * which scenes end up selected and how far the view has scrolled. A table holds the cases and one
 * loop plays them, setting the whole starting state again for each. The outcome depends on the
 * number of columns, the modifiers and the preference for Word's navigation keys.
 */
#include "Common/scene-panes/OBScenePaneKeyNavigators.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"

#include <gtest/gtest.h>

namespace {

// Twelve scenes; the view shows three rows of 30 and scrolls from mTop.
class OBScenePaneKeysTest : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        // The base fixture brings scenes 0 to 5; these six make twelve, which is three full rows
        // of four columns.
        for (int scene = 6; scene < 12; ++scene)
            mScript->AddSceneAtEnd();
        // Drops any steps left by building the script.
        mUndo.Clear();
    }
    void TearDown() override
    {
        // The preference is shared by the process and the cases switch it off and on, so it is set
        // back for the tests that follow.
        OBAppPrefs::SetNavigationKeysMimicWord(true);
        ScenePaneFixture::TearDown();
    }
};

struct PaneKeyMods {
    bool command = false;
    bool shift = false;
};
constexpr PaneKeyMods kPaneNoMods{};
constexpr PaneKeyMods kPaneCommand{true, false};
constexpr PaneKeyMods kPaneShift{false, true};
constexpr PaneKeyMods kPaneShiftCommand{true, true};

// One key press: the state before it, with a single scene selected, and what is expected after.
// The selected list is compared in order, starting scene first, so extending upwards from 2 gives
// {2, 1, 0}.
struct PaneKeyCase {
    const char* name;
    bool mimicWord;
    std::int32_t columns;
    std::int32_t key;
    PaneKeyMods mods;
    std::int32_t from;
    std::int32_t topBefore;
    bool handled;
    std::vector<std::int32_t> selected;
    std::int32_t topAfter;
};

// With four columns scene 5 lies in row 1, so Up gives 5 - 4 = 1 and Down 5 + 4 = 9. Revealing
// scrolls no further than needed: in one column scene 3 covers 90 to 120, and the 90 high view
// must start at 30 to show it. A page is three rows, so Page Down from scene 2 in one column
// reaches 5 and moves the top by 90.
const PaneKeyCase kPaneKeyCases[] = {
    {"UpMovesARow", true, 4, OBKey::kUpArrow, kPaneNoMods, 5, 0, true, {1}, 0},
    {"DownMovesARow", true, 4, OBKey::kDownArrow, kPaneNoMods, 5, 0, true, {9}, 0},
    {"UpInTheFirstRowDoesNothing", true, 4, OBKey::kUpArrow, kPaneNoMods, 2, 0, true, {2}, 0},
    {"ShiftUpInTheFirstRowExtendsToTheFirst", true, 4, OBKey::kUpArrow, kPaneShift, 2, 0, true, {2, 1, 0}, 0},
    {"CommandUpWithTheWordLayoutIsUp", true, 4, OBKey::kUpArrow, kPaneCommand, 5, 0, true, {1}, 0},
    {"CommandUpOtherwiseSelectsTheFirst", false, 4, OBKey::kUpArrow, kPaneCommand, 5, 30, true, {0}, 0},
    {"CommandDownOtherwiseSelectsTheLast", false, 4, OBKey::kDownArrow, kPaneCommand, 5, 0, true, {11}, 0},
    {"DownRevealsItsTarget", true, 1, OBKey::kDownArrow, kPaneNoMods, 2, 0, true, {3}, 30},
    {"RightOnTheLastOnlyReveals", true, 4, OBKey::kRightArrow, kPaneNoMods, 11, 90, true, {11}, 60},
    {"ShiftLeftOnTheFirstOnlyReveals", true, 4, OBKey::kLeftArrow, kPaneShift, 0, 30, true, {0}, 0},
    {"CommandRightOtherwiseGoesToTheRowEnd", false, 4, OBKey::kRightArrow, kPaneCommand, 9, 0, true, {11}, 0},
    {"LeftInOneColumnIsUp", true, 1, OBKey::kLeftArrow, kPaneNoMods, 3, 0, true, {2}, 0},
    {"RightInOneColumnIsDown", true, 1, OBKey::kRightArrow, kPaneNoMods, 3, 0, true, {4}, 60},
    {"PageDownNearTheEndSelectsTheLast", true, 4, OBKey::kPageDown, kPaneNoMods, 5, 0, true, {11}, 90},
    {"PageUpNearTheStartSelectsTheFirst", true, 4, OBKey::kPageUp, kPaneNoMods, 5, 90, true, {0}, 0},
    {"ShiftPageDownExtends", true, 1, OBKey::kPageDown, kPaneShift, 2, 0, true, {2, 3, 4, 5}, 90},
    {"PageKeysOtherwiseOnlyScroll", false, 4, OBKey::kPageDown, kPaneNoMods, 5, 0, true, {5}, 90},
    {"HomeSelectsTheRowStart", true, 4, OBKey::kHome, kPaneNoMods, 6, 0, true, {4}, 0},
    {"EndSelectsTheRowEnd", true, 4, OBKey::kEnd, kPaneNoMods, 5, 0, true, {7}, 0},
    {"CommandHomeSelectsTheFirst", true, 4, OBKey::kHome, kPaneCommand, 6, 0, true, {0}, 0},
    {"ShiftCommandEndExtendsToTheLast", true, 4, OBKey::kEnd, kPaneShiftCommand, 9, 0, true, {9, 10, 11}, 0},
    {"HomeInOneColumnIsTheSceneItself", true, 1, OBKey::kHome, kPaneNoMods, 3, 0, true, {3}, 30},
    {"HomeOtherwiseScrollsTheFirstToTheTop", false, 4, OBKey::kHome, kPaneNoMods, 6, 60, true, {6}, 0},
    {"EndOtherwiseScrollsTheLastToTheTop", false, 4, OBKey::kEnd, kPaneNoMods, 6, 0, true, {6}, 60},
    {"OtherKeysAreLeftAlone", true, 4, OBKey::kTab, kPaneNoMods, 6, 0, false, {6}, 0},
};

TEST_F(OBScenePaneKeysTest, KeysMoveTheSelectionThroughRowsAndColumns)
{
    for (const PaneKeyCase& test : kPaneKeyCases) {
        // Set before the navigator is made, since the preference decides what the same key does.
        OBAppPrefs::SetNavigationKeysMimicWord(test.mimicWord);
        mPane->mColumns = test.columns;
        mPane->mTop = test.topBefore;
        mPane->SelectOnlyScene(test.from);
        const OBKeyEvent event(test.mods.command, test.mods.shift, false, OBClock::Time{}, OBKey(test.key));
        // Each event gets a navigator of its own, so nothing carries over between cases except the
        // pane, whose columns, top and selection are reset above.
        EXPECT_EQ(MakeScenePaneNavigator(*mPane, event)->Handle(), test.handled) << test.name;
        EXPECT_EQ(mPane->mSelected, test.selected) << test.name;
        EXPECT_EQ(mPane->mTop, test.topAfter) << test.name;
    }
}

TEST_F(OBScenePaneKeysTest, PageKeysOverScenesWithoutHeightAreLeftToThePane)
{
    // Rows without height give no number of rows to a page, so the key is reported as not handled
    // and the selection stays where it was.
    mPane->mRowHeight = 0;
    mPane->SelectOnlyScene(5);
    const OBKeyEvent event(false, false, false, OBClock::Time{}, OBKey(OBKey::kPageDown));
    EXPECT_FALSE(MakeScenePaneNavigator(*mPane, event)->Handle());
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{5}));
}

} // namespace
