/*
 * Runs the scene pane's commands and checks their enabled state, the selection they leave, the
 * clipboard and the undo steps. A test usually sets the selection, sends a command through
 * ObeyCommand and reads the script back. The clipboard is shared by the whole process, so it is
 * emptied before and after each test; otherwise Paste could find scenes from an earlier one.
 */
#include "Common/scene-panes/OBSceneInspector.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBEvent.h"
#include "tests/Common/scene-panes/NoticeCounter.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"
#include "tests/Common/scene-panes/TestOutlinePane.h"
#include "tests/support/EnabledStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class OBScenePaneCommandsTest : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        OBClipboard::Clear();
    }
    void TearDown() override
    {
        OBClipboard::Clear();
        ScenePaneFixture::TearDown();
    }

    // Empty when the command is not the pane's.
    static std::optional<bool> Enabled(OBScenePane& pane, std::int32_t command)
    {
        // Starts as false, so there are three answers: no value when the pane does not claim the
        // command, false when it claims but does not enable it, and true.
        bool enabled = false;
        OBCommandUIObject target(std::make_unique<EnabledStatus>(enabled, command));
        if (!pane.FindCommandStatus(target))
            return std::nullopt;
        return enabled;
    }
    void Select(const std::vector<std::int32_t>& scenes)
    {
        // Clears first because SelectSceneAt adds to the selection.
        mPane->ClearSelection();
        for (const std::int32_t scene : scenes)
            mPane->SelectSceneAt(scene);
    }
    std::vector<std::int32_t> ClipboardScenes()
    {
        // Call this after a copy or cut of scenes, as the scrap is used at once.
        const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap();
        // A set runs in ascending order, so the result can be compared whatever order the scenes
        // were selected in.
        const std::set<std::int32_t> indices = scrap->SceneIndices();
        return {indices.begin(), indices.end()};
    }
};

TEST_F(OBScenePaneCommandsTest, StatusOverAPaneAndALockedScript)
{
    TestOutlinePane outline(mScript.get(), Graphics());
    // Cut, Copy and Clear need a selected scene to be enabled. Paste stays disabled because SetUp
    // emptied the clipboard.
    outline.SelectSceneAt(2);
    const struct {
        std::int32_t command;
        std::optional<bool> enabled;
    } cases[] = {
        {402, false},
        {kCmdSelectAll, true},
        {9999, std::nullopt},
        {7501, false},
        {OBMenuItemCommand(140, 9), false},
        {OBMenuItemCommand(143, 6), false},
        {OBMenuItemCommand(163, 1), false},
        {OBMenuItemCommand(163, 5), std::nullopt},
        {kCmdCut, true},
        {kCmdCopy, true},
        {kCmdClear, true},
        {kCmdPaste, false},
        {kCmdInsertNewScene, true},
        {kCmdSceneFont, true},
        {kFirstSceneColorCommand, true},
        {kLastSceneColorCommand, true},
        {kCmdShowSceneTitle, true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Enabled(outline, test.command), test.enabled) << test.command;

    int locked = 1;
    // Hands over the address of a local variable, which is why the value is set back to nullptr
    // before the test ends.
    Text().SetDocumentValue(&locked);
    for (const std::int32_t command :
         {kCmdSelectAll, kCmdCut, kCmdCopy, kCmdPaste, kCmdClear, kCmdInsertNewScene, kFirstSceneColorCommand,
          kLastSceneColorCommand, kCmdSceneFont})
        EXPECT_EQ(Enabled(outline, command), false) << command;
    EXPECT_EQ(Enabled(outline, kCmdSave), std::nullopt) << "the window's commands are left to the window";
    // Clear and the Delete key both count as handled on a locked script, yet remove nothing; they
    // are not passed on as unknown.
    EXPECT_TRUE(outline.ObeyCommand(kCmdClear));
    EXPECT_TRUE(outline.HandleKeyPress(OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(OBKey::kDelete))));
    EXPECT_EQ(mScript->GetSceneCount(), 6) << "a locked script keeps its scenes";
    Text().SetDocumentValue(nullptr);
}

TEST_F(OBScenePaneCommandsTest, CopyPutsTheScenesInScriptOrderAndPasteSelectsThem)
{
    Select({4, 2});
    // Scenes are selected, so it is the empty clipboard that disables Paste here.
    EXPECT_FALSE(Enabled(*mPane, kCmdPaste).value());
    ASSERT_TRUE(mPane->ObeyCommand(kCmdCopy));
    EXPECT_EQ(ClipboardScenes(), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(mScript->GetSceneCount(), 6);

    Select({1, 2, 3});
    mPane->ObeyCommand(kCmdCopy);
    Select({4});
    EXPECT_TRUE(Enabled(*mPane, kCmdPaste).value());
    ASSERT_TRUE(mPane->ObeyCommand(kCmdPaste));
    // Pasted after the selected scene 4, the three copies take indexes 5 to 7 and "INT. FIVE"
    // moves from 5 to 8.
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR",
                                                    "INT. ONE", "INT. TWO", "INT. THREE", "INT. FIVE"}));
    mUndo.Undo();
    // The undo changes the script; the scene list must be brought up to date before the scenes are
    // counted.
    mScript->UpdateSceneListNow();
    EXPECT_EQ(mScript->GetSceneCount(), 6) << "one undo step";
    mPane->ClearSelection();
    EXPECT_FALSE(Enabled(*mPane, kCmdPaste).value()) << "scenes but none selected";
}

TEST_F(OBScenePaneCommandsTest, PasteIntoAScriptWithoutScenesSelectsThePastedScenes)
{
    Select({0, 1});
    mPane->ObeyCommand(kCmdCopy);
    mPane->SelectAllScenes();
    // Clear removes the scenes without touching the clipboard, so the two copied before are still
    // there to paste.
    mPane->ObeyCommand(kCmdClear);
    ASSERT_EQ(mScript->GetSceneCount(), 0);
    // No selection is possible in an empty script, so Paste asks for one only when there are
    // scenes.
    EXPECT_TRUE(Enabled(*mPane, kCmdPaste).value());
    ASSERT_TRUE(mPane->ObeyCommand(kCmdPaste));
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. ONE"}));
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(OBScenePaneCommandsTest, CutSelectsTheSceneThatTookThePlaceOrTheNewLast)
{
    Select({5});
    ASSERT_TRUE(mPane->ObeyCommand(kCmdCut));
    // Scene 5 was the last, so nothing moves up into its place and the selection falls back to the
    // new last, 4.
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(ClipboardScenes(), (std::vector<std::int32_t>{5}));
    Select({2});
    ASSERT_TRUE(mPane->ObeyCommand(kCmdCut));
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. ONE", "INT. THREE", "INT. FOUR"}));
    // "INT. THREE" has moved up from 3 to 2, so the selection keeps its index but names another
    // scene.
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{2}));
}

TEST_F(OBScenePaneCommandsTest, NoneClearsEveryColouredSelectedSceneAsOneStep)
{
    // Scene 2 keeps no colour, so the selection mixes scenes to be changed with one that needs no
    // change.
    mScript->GetScene(1).SetColorIndex(2);
    mScript->GetScene(3).SetColorIndex(5);
    Select({1, 2, 3});
    NoticeCounter changes;
    OBNotificationCenter::Instance().AddObserver(&changes, kScenePropertiesChanged, mScript.get());
    ASSERT_TRUE(mPane->ObeyCommand(kFirstSceneColorCommand));
    // One notice covers the whole selection, not one for each scene.
    EXPECT_EQ(changes.count, 1);
    for (const std::int32_t scene : {1, 2, 3})
        EXPECT_EQ(mScript->GetScene(scene).ColorIndex(), 0) << scene;
    mUndo.Undo();
    EXPECT_EQ(mScript->GetScene(1).ColorIndex(), 2);
    EXPECT_EQ(mScript->GetScene(3).ColorIndex(), 5);

    Select({1});
    // The undo gave scene 1 colour 2 again, and the first command plus 2 asks for that same
    // colour.
    mPane->ObeyCommand(kFirstSceneColorCommand + 2);
    EXPECT_EQ(changes.count, 1) << "the colour it had: nothing announced";
    // The counter is a local variable and must leave the notification centre before it is
    // destroyed.
    OBNotificationCenter::Instance().RemoveObserver(&changes, "");
}

// An inspector installed in the base's place receives the colour and the pane.
TEST_F(OBScenePaneCommandsTest, TheColourGoesThroughTheInstalledInspector)
{
    struct Inspector : OBSceneInspector {
        void ApplyColor(OBScriptPaneInterface& pane) override
        {
            applied = CurrentColor();
            scenes = pane.GetSelectedSceneRefs().size();
        }
        // Starts at a value that is no colour index, so an inspector that was not called cannot
        // pass for one that received 0.
        std::int32_t applied = -1;
        std::size_t scenes = 0;
    } inspector;
    OBSceneInspector::Install(&inspector);
    Select({0, 4});
    mPane->ObeyCommand(kLastSceneColorCommand);
    // Puts the base inspector back before the checks, because the installed one is local to this
    // test.
    OBSceneInspector::Install(nullptr);
    EXPECT_EQ(inspector.applied, 7);
    EXPECT_EQ(inspector.scenes, 2U);
    // The override colours nothing, so an unchanged scene shows that the pane did not apply the
    // colour by itself.
    EXPECT_EQ(mScript->GetScene(0).ColorIndex(), 0);
}

} // namespace
