/*
 * Drives the scene inspector over a real script with its fields held in memory. A test selects
 * scenes in the fixture's pane and posts the change, upon which the inspector fills its title,
 * heading and colour. The test then alters those fields as a writer would, lets the inspector
 * store them, and reads the result from the scenes and the undo stack. The final test turns to the
 * navigator, which moves the active pane when a message asks for a scene.
 */
#include "tests/Common/scene-navigator/NavigatorPaneFixture.h"
#include "tests/support/MemoryPaletteWindow.h"

#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/scene-navigator/OBNavigator.h"
#include "Common/scene-navigator/OBSPIWindow.h"
#include "Common/scene-navigator/OBSPIWindowFactory.h"
#include "Common/scene-panes/OBPaneNavigator.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResource.h"

#include <gtest/gtest.h>

namespace {

// The inspector's fields kept in memory.
class MemoryInspector : public OBSPIWindow {
public:
    MemoryInspector() : OBSPIWindow(std::make_unique<MemoryPaletteWindow>(OBGenericRect<int>{0, 0, 100, 100}, OBGenericRect<int>{0, 0, 800, 600})) {}

    // Tests assign title directly to stand for typing. Nothing tells the inspector about it, so it
    // has to find the change in the field when it commits.
    std::string GetTitle() override { return title; }
    void SetTitle(const std::string& text) override { title = text; }
    std::int32_t GetColor() override { return color; }
    void SetColor(std::int32_t index) override { color = index; }
    // There is no summary editor here, so the summary stays outside these tests.
    OBTxeTextEdit* GetSummaryEditor() override { return nullptr; }
    void TabKey(bool) override {}
    void SetTitleEnabled(bool enabled) override { titleEnabled = enabled; }
    void SetHeadingEnabled(bool enabled) override { headingEnabled = enabled; }
    void SetSummaryEnabled(bool) override {}
    void SetColorEnabled(bool enabled) override { colorEnabled = enabled; }
    std::string GetHeading() override { return heading; }
    void SetHeading(const std::string& text) override { heading = text; }
    // Another window takes the keys; the palette stays on screen.
    void LoseKeys() { static_cast<MemoryPaletteWindow&>(GetImp()).mKey = false; }

    std::string title;
    std::string heading;
    std::int32_t color = 0;
    bool titleEnabled = false;
    bool headingEnabled = false;
    bool colorEnabled = false;
};

class MemoryInspectorFactory : public OBSPIWindowFactory {
public:
    std::unique_ptr<OBSPIWindow> Create() override { return std::make_unique<MemoryInspector>(); }
};

class OBSPIWindowTest : public NavigatorPaneFixture {
protected:
    // The factory must exist before Instance() is first called, because that call builds the
    // window through it. The cast is unchecked and holds only while this factory makes the window.
    void SetUp() override
    {
        NavigatorPaneFixture::SetUp();
        mFactory = std::make_unique<MemoryInspectorFactory>();
        mInspector = static_cast<MemoryInspector*>(OBSPIWindow::Instance());
    }
    // Takes things down in reverse: the inspector first, while the pane, display manager and
    // settings it works with still exist, then the factory.
    void TearDown() override
    {
        OBSPIWindow::DestroyInstance();
        mFactory.reset();
        NavigatorPaneFixture::TearDown();
    }

    // The selection is set before the post, since observers read it from the pane. The cast hands
    // over the pane's OBSubject part, so the sender has the address observers know it by.
    void Select(std::vector<std::int32_t> scenes)
    {
        mPane->mSelected = std::move(scenes);
        OBNotificationCenter::Instance().Post(kSelectedSceneChanged, static_cast<OBSubject*>(mPane.get()));
    }
    OBParagraphRef Scene(std::int32_t index) const { return mScript->GetScene(index); }
    std::string TopUndoName() const { return mUndo.TopUndo() != nullptr ? mUndo.TopUndo()->GetName() : ""; }

    std::unique_ptr<MemoryInspectorFactory> mFactory;
    MemoryInspector* mInspector = nullptr;
};

} // namespace

TEST_F(OBSPIWindowTest, ShowsTheOneSelectedSceneAndSetsItsTitleInOneUndoStep)
{
    // Set before the selection, because the inspector fills its fields when the selection changes.
    Scene(2).SetSceneTitle("Kitchen");
    Scene(2).SetColorIndex(4);
    Select({2});
    EXPECT_EQ(mInspector->title, "Kitchen");
    EXPECT_EQ(mInspector->color, 4);
    EXPECT_EQ(mInspector->heading, "INT. TWO");
    EXPECT_TRUE(mInspector->titleEnabled && mInspector->colorEnabled && mInspector->headingEnabled);

    mInspector->title = "Fight";
    mInspector->CommitEdits();
    EXPECT_EQ(Scene(2).SceneTitle(), "Fight");
    EXPECT_EQ(TopUndoName(), OBOmbrelString(528));
    // One undo brings the old title back and empties the stack, so the commit made exactly one
    // step and the direct setters above made none.
    mUndo.Undo();
    EXPECT_EQ(Scene(2).SceneTitle(), "Kitchen");
    EXPECT_FALSE(mUndo.CanUndo());

    // An unchanged title adds no step.
    mInspector->title = "Kitchen";
    mInspector->CommitEdits();
    EXPECT_FALSE(mUndo.CanUndo());
}

// What is typed goes to the scene shown while it was typed, and only what is typed: fields filled again after an
// undo store nothing, and a scene that has since taken the place of the one shown gets nothing.
TEST_F(OBSPIWindowTest, ATitleTypedGoesOnlyToTheSceneItWasTypedFor)
{
    Select({2});
    mInspector->title = "Fight";
    // Changing the selection commits the typed title first, to scene 2, and only then fills the
    // fields from scene 3.
    Select({3});
    EXPECT_EQ(Scene(2).SceneTitle(), "Fight");
    EXPECT_EQ(Scene(3).SceneTitle(), "");
    EXPECT_EQ(mInspector->title, "");

    mUndo.Undo();
    Select({2});
    Select({3});
    EXPECT_EQ(Scene(2).SceneTitle(), "");
    // A new edit would have dropped the redo step, so its survival shows that selecting back and
    // forth stored nothing.
    EXPECT_TRUE(mUndo.CanRedo());

    mInspector->title = "Stairs";
    // The new heading goes in where scene 3 starts, so index 3 now names the new scene and the one
    // shown becomes scene 4. A commit that trusted the index would title the wrong scene, hence
    // the check of every scene below.
    Text().InsertText("INT. NEW\r", OBRangeSpec(Scene(3).Offset()), false, false);
    mInspector->CommitEdits();
    for (std::int32_t scene = 0; scene < mScript->GetSceneCount(); ++scene)
        EXPECT_EQ(Scene(scene).SceneTitle(), "") << scene;
}

TEST_F(OBSPIWindowTest, SeveralScenesShareOnlyTheirColour)
{
    Scene(1).SetColorIndex(3);
    Scene(3).SetColorIndex(3);
    Select({1, 3});
    EXPECT_FALSE(mInspector->titleEnabled);
    EXPECT_FALSE(mInspector->headingEnabled);
    EXPECT_TRUE(mInspector->colorEnabled);
    EXPECT_EQ(mInspector->color, 3);
    EXPECT_EQ(mInspector->heading, OBStringResource(42839).GetString());

    mInspector->color = 6;
    // Takes the colour from the field and gives it to both selected scenes.
    mInspector->ApplyColor(*mPane);
    EXPECT_EQ(Scene(1).ColorIndex(), 6);
    EXPECT_EQ(Scene(3).ColorIndex(), 6);
    // The same colour again is still a step of its own.
    mInspector->ApplyColor(*mPane);
    // Undoes only the second application: the colour is still 6 and the first step can still be
    // undone.
    mUndo.Undo();
    EXPECT_EQ(Scene(1).ColorIndex(), 6);
    EXPECT_TRUE(mUndo.CanUndo());

    // With nothing selected there is no colour to show, so the field uses the same value as for
    // mixed colours.
    Select({});
    EXPECT_FALSE(mInspector->colorEnabled);
    EXPECT_EQ(mInspector->color, OBSPIWindow::kMixedColors);
    EXPECT_EQ(mInspector->heading, "");
}

TEST_F(OBSPIWindowTest, SavingOverMixedColoursKeepsThemAndStoresATypedTitle)
{
    Scene(1).SetColorIndex(2);
    Scene(3).SetColorIndex(5);
    Select({1, 3});
    EXPECT_EQ(mInspector->color, OBSPIWindow::kMixedColors);
    // The save notice makes the inspector commit. The mixed marker in the colour field must not be
    // written to the scenes, so 2 and 5 have to remain.
    OBNotificationCenter::Instance().Post("document is being saved", nullptr);
    EXPECT_EQ(Scene(1).ColorIndex(), 2);
    EXPECT_EQ(Scene(3).ColorIndex(), 5);

    Select({4});
    mInspector->title = "Typed, not yet entered";
    // A click on the document window's close box takes the keys from the palette first.
    mInspector->LoseKeys();
    // The title must be stored although the palette no longer has the keys; being on screen is
    // enough.
    OBSPIWindow::CommitIfActive();
    EXPECT_EQ(Scene(4).SceneTitle(), "Typed, not yet entered");
}

TEST_F(OBSPIWindowTest, TheColourCommandsOfTheScenePanesGoThroughTheInspector)
{
    Select({0});
    EXPECT_TRUE(mInspector->IsShown());
    EXPECT_EQ(&OBSceneInspector::Instance(), static_cast<OBSceneInspector*>(mInspector));
    // Only fills the inspector's field; the scene changes with the ApplyColor call that follows.
    OBSceneInspector::Instance().SetCurrentColor(7);
    EXPECT_EQ(mInspector->color, 7);
    OBSceneInspector::Instance().ApplyColor(*mPane);
    EXPECT_EQ(Scene(0).ColorIndex(), 7);
}

TEST_F(OBSPIWindowTest, NavigateSceneMovesTheActivePane)
{
    // Fetched before the first dispatch, so that the navigator exists to receive the message.
    OBNavigator& navigator = OBNavigator::Instance();
    const OBNavigateSceneMessage message(4);
    OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{4}));
    // With no active pane the next message has nothing to move, so the selection stays at 4
    // instead of going to 1.
    mDisplays->mPane = nullptr;
    const OBNavigateSceneMessage elsewhere(1);
    OBNotificationCenter::Instance().Dispatch(OBNotification(&elsewhere, nullptr));
    EXPECT_EQ(mPane->mSelected, (std::vector<std::int32_t>{4}));
    // Following messages must not bring up a navigator window.
    EXPECT_EQ(navigator.GetNavigatorWindow(), nullptr);
}
