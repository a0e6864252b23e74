/*
 * Checks that changes to a scene's title, summary and colour can be undone and redone, and that a
 * new script stores its named colours. Most tests go through Edit, which captures the chosen
 * scenes inside an undo group and then changes them, so that the shared undo history gets one step
 * per call. Two tests hold the undo entry themselves, because it finds scenes by index and they
 * insert or delete scenes between capture and execution.
 */
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/scenes/OBScenePropertyUndoObject.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class OBScenePropertyUndoTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        Fill({{kHeading, "INT. ONE"}, {kAction, "First."}, {kHeading, "INT. TWO"}, {kHeading, "INT. THREE"},
              {kAction, "Last."}});
        mScript->SceneListChanged();
        // Drops the steps left by filling the text, so that each Undo in a test takes back one of
        // its own edits.
        mUndo.Clear();
    }

    OBParagraphRef Scene(std::int32_t index) { return mScript->GetScene(index); }
    // One undo step, as the panes and the inspector make it: capture the selection, then edit it.
    void Edit(std::int32_t action, const std::vector<std::int32_t>& indices,
              const std::function<void(OBParagraphRef&)>& change)
    {
        OBScript::SceneList scenes;
        for (const std::int32_t index : indices)
            scenes.push_back(Scene(index));
        // Stays open until the function returns, so the capture and the changes to every listed
        // scene form one step.
        const StUndoGroup group(*mScript, action);
        // Must come before the changes, since the entry records the values the scenes have at this
        // moment.
        mScript->CaptureSceneProperties(action, scenes);
        for (OBParagraphRef& scene : scenes)
            change(scene);
    }
};

TEST_F(OBScenePropertyUndoTest, ATitleChangeUndoesAndRedoesAndTellsTheScript)
{
    // Two edits with the same action on the same scene stay two steps. The first Undo therefore
    // gives "Old", and it takes two in a row to get back to the empty title.
    Edit(1013, {1}, [](OBParagraphRef& scene) { scene.SetSceneTitle("Old"); });
    Edit(1013, {1}, [](OBParagraphRef& scene) { scene.SetSceneTitle("New"); });
    mUndo.Undo();
    EXPECT_EQ(Scene(1).SceneTitle(), "Old");
    mUndo.Redo();
    EXPECT_EQ(Scene(1).SceneTitle(), "New");
    mUndo.Undo();
    mUndo.Undo();
    EXPECT_EQ(Scene(1).SceneTitle(), "");
}

TEST_F(OBScenePropertyUndoTest, EachPropertyIsAStepOfItsOwnNamedForIt)
{
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{1013, 528}, {1014, 529}, {1015, 530}};
    for (const auto& [action, name] : cases) {
        // Every round changes the summary, whatever its action number, so the step's name can come
        // only from the action. Each round appends an x, which is why undoing the later edit gives
        // "xxx".
        Edit(action, {0}, [](OBParagraphRef& scene) { scene.SetSceneSummary(scene.SceneSummary() + "x"); });
        ASSERT_NE(mUndo.TopUndo(), nullptr);
        EXPECT_EQ(mUndo.TopUndo()->GetName(), OBOmbrelString(name)) << action;
    }
    Edit(1014, {0}, [](OBParagraphRef& scene) { scene.SetSceneSummary("second"); });
    mUndo.Undo();
    EXPECT_EQ(Scene(0).SceneSummary(), "xxx");
    EXPECT_EQ(mUndo.TopUndo()->GetName(), OBOmbrelString(530));
}

TEST_F(OBScenePropertyUndoTest, AColourOnThreeScenesUndoesToEachOnesOwn)
{
    Scene(0).Run().SetColorIndex(1);
    Scene(1).Run().SetColorIndex(4);
    // The scenes are captured out of order, and each must still get back its own colour: 1, 4, and
    // 0 for the one that had none set.
    Edit(1015, {2, 0, 1}, [](OBParagraphRef& scene) { scene.SetColorIndex(7); });
    mUndo.Undo();
    EXPECT_EQ(Scene(0).ColorIndex(), 1);
    EXPECT_EQ(Scene(1).ColorIndex(), 4);
    EXPECT_EQ(Scene(2).ColorIndex(), 0);
    mUndo.Redo();
    for (std::int32_t index = 0; index < 3; ++index)
        EXPECT_EQ(Scene(index).ColorIndex(), 7) << index;
}

// Structural edits outside an undo group clear the history, so these hold the entry themselves.
TEST_F(OBScenePropertyUndoTest, AnEntryRestoresTheSceneAtItsIndexAfterHeadingsMoved)
{
    // The entry is filled while scene 1 has no title. After the insertion, index 1 is the former
    // first scene and the one titled "Two" is at index 2, so Execute empties the title at index 1
    // and leaves "Two" alone.
    const auto entry = MakeScenePropertyUndoObject(1013, *mScript);
    entry->Capture(1013, {Scene(1)});
    Scene(1).SetSceneTitle("Two");
    // A new first scene moves every heading; the entry still names the scene at index 1.
    mScript->InsertSceneBefore(0);
    Scene(1).SetSceneTitle("Moved");
    const auto redo = entry->Execute();
    EXPECT_EQ(Scene(1).SceneTitle(), "");
    EXPECT_EQ(Scene(2).SceneTitle(), "Two");
    // The entry returned by Execute holds what was there just before it ran, so it brings back
    // "Moved" and not "Two".
    redo->Execute();
    EXPECT_EQ(Scene(1).SceneTitle(), "Moved");
}

TEST_F(OBScenePropertyUndoTest, AnIndexNamingNoSceneIsSkipped)
{
    const auto entry = MakeScenePropertyUndoObject(1015, *mScript);
    entry->Capture(1015, {Scene(0), Scene(2)});
    Scene(0).SetColorIndex(3);
    Scene(2).SetColorIndex(3);
    // Leaves index 2 of the entry without a scene. Execute restores scene 0, passes over the
    // other, and returns a redo entry with one scene instead of two.
    mScript->DeleteScene(2);
    ASSERT_EQ(mScript->GetSceneCount(), 2);
    const auto redo = entry->Execute();
    EXPECT_EQ(Scene(0).ColorIndex(), 0);
    EXPECT_EQ(mScript->GetSceneCount(), 2);
    EXPECT_EQ(static_cast<OBScenePropertyUndoObject&>(*redo).SceneRefs().size(), 1u);
    redo->Execute();
    EXPECT_EQ(Scene(0).ColorIndex(), 3);
}

// Colour indexes on scenes refer to positions in this list, so its order matters as much as its
// content. Channels are 16 bits wide: 65535 is full and 32896 about half.
TEST_F(OBScenePropertyUndoTest, ANewScriptStoresNoColourThenTheSevenNamed)
{
    const std::vector<OBNamedColor>& colors = Text().Data().Data().mNamedColors;
    ASSERT_EQ(colors.size(), 8u);
    const std::vector<std::string> names = {"None", "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Grey"};
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_EQ(colors[index].GetName(), names[index]);
    EXPECT_EQ(colors[0].GetColor(), OBColor::White());
    EXPECT_EQ(colors[4].GetColor(), OBColor(0, 65535, 0));
    EXPECT_EQ(colors[7].GetColor(), OBColor(32896, 32896, 32896));
}

} // namespace
