#include "Common/scene-panes/OBPaneNavigator.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Common/script-window/OBSPWindow.h"
#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBView.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/Common/scene-panes/TestScenePane.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ties a panel type to a pane. The pane is held by plain pointer and not owned, so it has to
// outlive the view.
class PaneView : public OBView {
public:
    PaneView(int type, OBDisplayPane* pane) : mType(type), mPane(pane) {}
    int GetPanelType() override { return mType; }
    OBDisplayPane* GetDisplayPane() override { return mPane; }
    void Refresh() override {}

private:
    int mType;
    OBDisplayPane* mPane;
};

// A script panel and a cards panel side by side.
class TwoPanels : public OBSplitView {
public:
    TwoPanels(OBDisplayPane& script, OBDisplayPane& cards)
        : mScript(OBView::kScriptPanel, &script), mCards(OBView::kIndexCardsPanel, &cards)
    {
    }
    OBView* GetFirstPanel() override { return &mScript; }
    OBView* GetSecondPanel() override { return &mCards; }
    // The cards are the active panel throughout, so the window has to reach the script pane while
    // it is not the active one.
    OBView* GetActivePanel() override { return &mCards; }
    void SetActivePanel(OBView*) override {}
    OBPanel GetActivePanelIndex() override { return OBPanel::kSecond; }
    bool SetPanel(OBPanel, int, int) override { return false; }
    std::int16_t GetSplitMode() override { return kSideBySide; }
    void SetSplitMode(std::int16_t) override {}
    void SwapPanels() override {}
    std::int16_t GetSplitterPosition() override { return 0; }

private:
    PaneView mScript;
    PaneView mCards;
};

class SplitWindow : public OBSPWindow {
public:
    // Both arguments are borrowed: the document is kept by reference and the split view is handed
    // on by address, so they must outlive the window.
    SplitWindow(OBSPDocument& document, OBSplitView& view) : mDocument(document) { SetSplitView(&view); }
    OBSPDocument* GetSPDocument() override { return &mDocument; }

private:
    OBSPDocument& mDocument;
};

class OBSPWindowSceneDropTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        OBScript& script = mDocument->GetScript();
        // Five scenes result, with indexes 0 to 4 for A to E; the action paragraph belongs to
        // scene 0.
        SetScriptParagraphs(script, {{kHeading, "INT. A"}, {kAction, "One."}, {kHeading, "INT. B"},
                                     {kHeading, "INT. C"}, {kHeading, "INT. D"}, {kHeading, "INT. E"}});
        script.SceneListChanged();
        mDisplay = std::make_unique<TestTextDisplay>(*mDocument->GetSPText());
        // The cast is unchecked and relies on the base fixture having made its surfaces as a
        // MeasuringGraphicsFactory.
        mCards = std::make_unique<TestScenePane>(&script, static_cast<MeasuringGraphicsFactory&>(*mSurfaces));
        mCards->ObserveScript(&script);
        mPanels = std::make_unique<TwoPanels>(*mDisplay, *mCards);
        mWindow = std::make_unique<SplitWindow>(*mDocument, *mPanels);
        // Observing starts once both panes are in place, so setting up the script does not pass
        // through the window.
        mWindow->StartObserving();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building: the window points at the panels and the
        // panels point at the panes, so each goes before what it refers to. The document goes
        // last, with the base fixture.
        mWindow.reset();
        mPanels.reset();
        mCards.reset();
        mDisplay.reset();
        SPDocumentFixture::TearDown();
    }

    std::unique_ptr<TestTextDisplay> mDisplay;
    std::unique_ptr<TestScenePane> mCards;
    std::unique_ptr<TwoPanels> mPanels;
    std::unique_ptr<SplitWindow> mWindow;
};

TEST_F(OBSPWindowSceneDropTest, ScenesDroppedOnTheCardsPutTheScriptCaretAtTheFirst)
{
    OBScript& script = mDocument->GetScript();
    // The end is exclusive, so the scrap holds scenes 1 and 2, which are B and C.
    OBSceneCopyScrap scrap(script, script.ScenesBegin() + 1, script.ScenesBegin() + 3);
    // Index 4 is the place before E, counted while B and C are still where they were. The drop
    // moves them, giving A, D, B, C, E, so they end up at 2 and 3.
    mCards->mDropIndex = 4;
    mCards->DropScenes(scrap);
    ASSERT_EQ(mCards->mSelected, (std::vector<std::int32_t>{2, 3}));
    const std::int32_t start = script.GetSceneStart(2);
    EXPECT_EQ(script.GetScene(2).Text(), "INT. B");
    // The caret is an empty range at the start of scene 2, the first of the two dropped scenes,
    // and not a selection over both.
    EXPECT_EQ(mDisplay->GetSelectionPair(), OBGenericRange<int>(start, start));
}

TEST_F(OBSPWindowSceneDropTest, NavigatorsMoveEachKindOfPaneAndIgnoreOthers)
{
    OBScript& script = mDocument->GetScript();
    MakePaneNavigator(mDisplay.get())->GoToScene(0);
    EXPECT_EQ(mDisplay->GetSelectionPair(), OBGenericRange<int>(0, 0));
    const OBGenericRange<int> before = mDisplay->GetSelectionPair();
    // Scene indexes end at the count less one, so the count itself is the first index out of
    // range, and the selection has to stay as it was.
    MakePaneNavigator(mDisplay.get())->GoToScene(script.GetSceneCount());
    EXPECT_EQ(mDisplay->GetSelectionPair(), before) << "past the last scene";

    MakePaneNavigator(mCards.get())->GoToScene(3);
    EXPECT_EQ(mCards->mSelected, std::vector<std::int32_t>{3});
    // The cards scroll as well as select: scene 3 comes to the top, three rows down.
    EXPECT_EQ(mCards->mTop, 3 * TestScenePane::kRowHeight);

    // A pane of neither kind, or no pane at all, gets a navigator that does nothing instead of a
    // null pointer, so callers can use the result without a check.
    OBDisplayPane other;
    EXPECT_NE(dynamic_cast<OBNullPaneNavigator*>(MakePaneNavigator(&other).get()), nullptr);
    EXPECT_NE(dynamic_cast<OBNullPaneNavigator*>(MakePaneNavigator(nullptr).get()), nullptr);
}

} // namespace
