// The split view's face to the rest of the program: what a window's arrangement stores as, and the View menu's
// panel, split and swap commands.
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBPageRun.h"
#include "TxeText/Common/editing/OBDisplayPane.h"
#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/Common/OBScriptFixture.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RecordingStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Holds the display mode as a plain field, so a test can set it directly and read back what a
// command asked for.
class ModePane : public OBDisplayPane {
public:
    int GetDisplayMode() override { return mode; }
    void SetDisplayMode(int newMode) override { mode = newMode; }
    int mode = 0;
};

class Panel : public OBView {
public:
    Panel(int panelType, int mode) : type(panelType) { pane.mode = mode; }
    int GetPanelType() override { return type; }
    OBDisplayPane* GetDisplayPane() override { return &pane; }
    void Refresh() override {}
    int type;
    ModePane pane;
};

// Panels change as asked; the active panel is the one the test names.
class FakeSplitView : public OBSplitView {
public:
    // Starts with one script panel in mode 0, which leaves panels[0] filled from the start; the
    // getters dereference the list without checking it.
    FakeSplitView() { panels.push_back(std::make_unique<Panel>(OBView::kScriptPanel, 0)); }

    OBView* GetFirstPanel() override { return panels[0].get(); }
    // Null while unsplit, because the list then has one entry. A captured state and the inactive
    // panel both take this as "no second panel".
    OBView* GetSecondPanel() override { return panels.size() > 1 ? panels[1].get() : nullptr; }
    // The test sets `active` by hand, so it must be kFirst while there is one panel; kSecond would
    // index past the end of the list.
    OBView* GetActivePanel() override { return panels[active == OBPanel::kSecond ? 1 : 0].get(); }
    void SetActivePanel(OBView*) override {}
    OBPanel GetActivePanelIndex() override { return active; }
    // Builds a new Panel instead of changing the old one, so a pointer taken earlier no longer
    // holds afterwards. Asking for the second panel needs a split first.
    bool SetPanel(OBPanel which, int type, int mode) override
    {
        auto& panel = panels[which == OBPanel::kSecond ? 1 : 0];
        panel = std::make_unique<Panel>(type, mode);
        return true;
    }
    std::int16_t GetSplitMode() override { return splitMode; }
    void SetSplitMode(std::int16_t mode) override
    {
        splitMode = mode;
        // Growing to two adds a null entry, which is then filled with a panel of the first one's
        // type in mode 0. Going from one split to the other keeps the second panel, and going back
        // to kNotSplit destroys it. With one entry left, the last entry is panels[0], so the null
        // test fails and nothing is made.
        panels.resize(mode == kNotSplit ? 1 : 2);
        if (!panels[panels.size() - 1])
            panels[1] = std::make_unique<Panel>(panels[0]->type, 0);
    }
    // Needs a split, since panels[1] does not exist without one. The panel objects change places
    // with their modes, while `active` stays on the same position.
    void SwapPanels() override { std::swap(panels[0], panels[1]); }
    std::int16_t GetSplitterPosition() override { return position; }

    std::vector<std::unique_ptr<Panel>> panels;
    std::int16_t splitMode = kNotSplit;
    std::int16_t position = 0;
    OBPanel active = OBPanel::kFirst;
};

// Makes the command for one menu number and returns what it reports about itself. The target is
// built over the local status, so the answer can be read from there after UpdateStatus.
Status StatusOf(FakeSplitView& view, std::int32_t number)
{
    Status status;
    OBCommandUIObject target(std::make_unique<RecordingStatus>(status));
    EXPECT_TRUE(view.GetCommandFactory().MakeCommand(number, view).UpdateStatus(target)) << number;
    return status;
}

// The bytes a state writes, as a string so that two states can be compared in full. The length is
// passed along because the data holds zero bytes, where a plain C string would end.
std::string Written(const OBSplitViewState& state)
{
    OBMemObject memory;
    OBOStream out(memory);
    state.Write(out);
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

constexpr std::int32_t kPanelAndSplitNumbers[] = {kCmdPageView,         kCmdSpeedView,  kCmdNormalView,
                                                  kCmdSummaryCards,     kCmdScriptCards, kCmdOutline,
                                                  kCmdSplitHorizontally, kCmdSplitVertically, kCmdUnsplit,
                                                  kCmdSwapPanels};

// Arguments of a state: splitter, split mode, first type, second type, active, first mode, second mode.
TEST(OBSplitViewTest, ACapturedArrangementStoresItsPanelsModesAndActivePanel)
{
    FakeSplitView view;
    // Unsplit, the second type is stored as 0 for "none", while the active panel counts from 1.
    // The first type is 1, the script panel.
    EXPECT_EQ(Written(OBSplitViewState(view)), Written({0, 0, 1, 0, 1, 0, 0}));

    view.SetSplitMode(OBSplitView::kSideBySide);
    view.position = 300;
    view.panels[1]->pane.mode = 1;
    view.active = OBPanel::kSecond;
    // Read in order: splitter at 300, 2 for side by side, two script panels of type 1, 2 for the
    // second panel being active, then modes 0 and 1.
    EXPECT_EQ(Written(OBSplitViewState(view)), Written({300, 2, 1, 1, 2, 0, 1}));
}

TEST(OBSplitViewTest, TheInactivePanelIsTheOtherOneAndOnlyAPlatformViewPlacesTheSplitter)
{
    FakeSplitView view;
    // With a single panel there is no other one, so the answer is null and callers have to check
    // for it.
    EXPECT_EQ(view.GetInactivePanel(), nullptr);
    view.SetSplitMode(OBSplitView::kStacked);
    EXPECT_EQ(view.GetInactivePanel(), view.GetSecondPanel());
    view.active = OBPanel::kSecond;
    EXPECT_EQ(view.GetInactivePanel(), view.GetFirstPanel());
    // The fake overrides only the getter of the splitter position, so this call reaches the base
    // class, which throws.
    EXPECT_THROW(view.SetSplitterPosition(10, true), std::logic_error);
}

TEST(OBSplitViewTest, TheItemsOfTheCurrentPanelAndSplitAreCheckedAndSwapNeedsASplit)
{
    FakeSplitView view;
    // Mode 2 of a script panel is the one the Normal View item stands for, so that item is checked
    // below and Page View is not.
    view.panels[0]->pane.mode = 2;
    for (const std::int32_t number : kPanelAndSplitNumbers) {
        const Status status = StatusOf(view, number);
        EXPECT_EQ(status.enabled, number != kCmdSwapPanels) << number;
        EXPECT_EQ(status.checked, number == kCmdNormalView || number == kCmdUnsplit) << number;
    }
    view.SetSplitMode(OBSplitView::kSideBySide);
    EXPECT_TRUE(StatusOf(view, kCmdSwapPanels).enabled);
    EXPECT_TRUE(StatusOf(view, kCmdSplitVertically).checked);
    // A number that is no panel or split command gives an empty command, not a disabled one, so a
    // caller can tell that it has to look elsewhere.
    EXPECT_TRUE(view.GetCommandFactory().MakeCommand(kCmdFind, view).IsEmpty());
}

TEST(OBSplitViewTest, ALockedArrangementDisablesEveryItemButKeepsTheCurrentOnesChecked)
{
    FakeSplitView view;
    view.SetSplitMode(OBSplitView::kStacked);
    view.SetCommandsLocked(true);
    for (const std::int32_t number : kPanelAndSplitNumbers) {
        const Status status = StatusOf(view, number);
        EXPECT_FALSE(status.enabled) << number;
        // The checks still follow the arrangement: a script panel in mode 0 is Page View, and a
        // stacked split is the horizontal one.
        EXPECT_EQ(status.checked, number == kCmdPageView || number == kCmdSplitHorizontally) << number;
    }
    view.SetCommandsLocked(false);
    // Unlocking brings back the usual rule, and the view is still split, so there are two panels
    // to swap.
    EXPECT_TRUE(StatusOf(view, kCmdSwapPanels).enabled);
}

TEST(OBSplitViewTest, ChoosingTheCurrentPanelOrSplitAgainChangesAndPostsNothing)
{
    FakeSplitView view;
    // Comparing addresses is enough to show that nothing was replaced: SetPanel makes the new
    // panel before it lets go of the old one, so the two cannot share an address.
    const OBView* before = view.GetFirstPanel();
    NotificationRecorder recorder{kSplitViewChanged};
    // Execute still answers true when there is nothing to change, so the command counts as
    // handled.
    for (const std::int32_t number : {kCmdPageView, kCmdUnsplit})
        EXPECT_TRUE(view.GetCommandFactory().MakeCommand(number, view).Execute());
    EXPECT_TRUE(recorder.Posts().empty());
    EXPECT_EQ(view.GetFirstPanel(), before);
}

TEST(OBSplitViewTest, EachChangeOfTheArrangementPostsOnceWithTheSplitViewAsSender)
{
    FakeSplitView view;
    // An outline panel makes Page View a real change. It is put in place directly and before the
    // recorder exists, so it adds no post to the count.
    view.panels[0] = std::make_unique<Panel>(OBView::kOutlinePanel, 0);
    NotificationRecorder recorder{kSplitViewChanged};
    // Posts carry the sender as an address without a type. The cast gives the address of the
    // OBSubject part, which need not equal the address of the whole view.
    const void* sender = static_cast<const OBSubject*>(&view);

    view.GetCommandFactory().MakeCommand(kCmdPageView, view).Execute();
    EXPECT_EQ(view.panels[0]->type, OBView::kScriptPanel);
    EXPECT_EQ(view.panels[0]->pane.mode, 0);
    // Stops the test here if the post is absent, because the next line reads the first entry.
    ASSERT_EQ(recorder.Posts().size(), 1u);
    EXPECT_EQ(recorder.Posts()[0].second, sender);

    view.GetCommandFactory().MakeCommand(kCmdSplitVertically, view).Execute();
    // Summary Cards acts on the active panel, so the second one changes. Setting the field
    // directly posts nothing.
    view.active = OBPanel::kSecond;
    view.GetCommandFactory().MakeCommand(kCmdSummaryCards, view).Execute();
    EXPECT_EQ(view.panels[1]->type, OBView::kIndexCardsPanel);
    view.GetCommandFactory().MakeCommand(kCmdSwapPanels, view).Execute();
    EXPECT_EQ(view.panels[0]->type, OBView::kIndexCardsPanel);
    // One post each for Page View, the split, Summary Cards and the swap.
    EXPECT_EQ(recorder.Posts().size(), 4u);
}

class OBSplitViewScriptTest : public OBScriptFixture {};

TEST_F(OBSplitViewScriptTest, LockedPagesOfItsOwnScriptKeepSpeedViewDisabled)
{
    FakeSplitView view;
    view.SetScript(mScript.get());
    EXPECT_TRUE(StatusOf(view, kCmdSpeedView).enabled);
    // A single run of locked pages is enough to disable Speed View; Normal View stays open.
    mScript->GetText()->Data().Data().mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1")});
    EXPECT_FALSE(StatusOf(view, kCmdSpeedView).enabled);
    EXPECT_TRUE(StatusOf(view, kCmdNormalView).enabled);

    // A view that was given no script is not affected by the locked pages of another window's
    // script.
    FakeSplitView otherWindow;
    EXPECT_TRUE(StatusOf(otherWindow, kCmdSpeedView).enabled);
}

} // namespace
