/*
 * Checks which document window counts as the front one and when a change of active document is
 * announced. Small windows of a chosen pane ID stand in for real document windows, each tied to
 * the document it is given. Activating or selecting them reaches the display manager as
 * notifications, and a counter tallies the changes the manager posts in turn. The manager has to
 * be observing before a window activates, or the count misses it.
 */
#include "Macintosh/app/OMDisplayMgr.h"

#include "Core/Macintosh/documents/OMDocument.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "tests/support/PostCount.h"
#include "tests/support/TestDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

WindowRef NewWindow()
{
    WindowRef window = nullptr;
    CreateNewWindow(kWindowInWindowMenuAttribute, Rect{100, 100, 300, 400}, &window);
    return window;
}

// A document window of a pane ID showing a document, whoever owns the window.
class TestWindow : public OMDocumentWindow {
public:
    TestWindow(PaneIDT paneID, OBDocument* document) : OMDocumentWindow(NewWindow(), nullptr), mDocument(document)
    {
        SetPaneID(paneID);
        FinishCreate();
        Show();
    }

    OBDocument* GetDocument() const override { return mDocument; }
    OMTxeTextPP* GetTextPane() override { return nullptr; }
    OBTextDisplay* GetTextDisplay() override { return nullptr; }
    OMTextView* GetTextView() override { return nullptr; }
    OBTxeText* GetText() override { return nullptr; }
    OMRuler* GetRuler() override { return nullptr; }
    void SetRulerVisible(bool) override {}

private:
    // Borrowed from a document of the fixture, which outlives the windows that a test declares
    // locally.
    OBDocument* mDocument;
};

class OMDisplayMgrTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the counter exists already when observing
    // starts.
    OMDisplayMgrTest() { mManager->StartObserving(); }

    std::unique_ptr<OMDisplayMgr> mManager = std::make_unique<OMDisplayMgr>();
    TestDocument mFirst;
    TestDocument mSecond;
    PostCount mChanges{OMDocument::kActiveDocumentChanged, nullptr};
};

TEST_F(OMDisplayMgrTest, SwitchingBetweenWindowsOfOneDocumentTellsOfTheChangeOnce)
{
    TestWindow one(OMDisplayMgr::kScriptWindowID, mFirst.GetDocument());
    TestWindow two(OMDisplayMgr::kScriptWindowID, mFirst.GetDocument());
    one.Activate();
    two.Select();
    one.Select();
    // Three activations give one post, because all of them show the first document.
    EXPECT_EQ(mChanges.count, 1);

    TestWindow other(OMDisplayMgr::kRichTextWindowID, mSecond.GetDocument());
    other.Activate();
    EXPECT_EQ(mChanges.count, 2);
}

TEST_F(OMDisplayMgrTest, AnActivationFromSomethingElseMakesTheNextDocumentWindowTellAgain)
{
    TestWindow window(OMDisplayMgr::kScriptWindowID, mFirst.GetDocument());
    window.Activate();
    // The address of a plain int serves as a sender that is no document window, and the null below
    // as no sender at all. Either way the remembered document is dropped, so activating the same
    // window again raises the count from 1 to 2.
    const int stranger = 0;
    OBNotificationCenter::Instance().Post(OMDocumentWindow::kDocumentWindowActivated, &stranger);
    OBNotificationCenter::Instance().Post(OMDocumentWindow::kDocumentWindowActivated, nullptr);
    window.Activate();
    EXPECT_EQ(mChanges.count, 2);
}

TEST_F(OMDisplayMgrTest, TheQueriesAnswerForTheFrontVisibleDocumentWindowBehindDialogsAndPalettes)
{
    EXPECT_EQ(OMDisplayMgr::GetFrontDocumentWindow(), nullptr);
    EXPECT_EQ(mManager->GetActiveDocument(), nullptr);

    TestWindow back(OMDisplayMgr::kTitlePageWindowID, mSecond.GetDocument());
    TestWindow front(OMDisplayMgr::kRichTextWindowID, mFirst.GetDocument());
    TestWindow hidden(OMDisplayMgr::kScriptWindowID, mSecond.GetDocument());
    hidden.Hide();
    // This one shows a document like the others; only its pane ID tells it apart from a document
    // window.
    TestWindow palette(1200, mSecond.GetDocument());
    LWindow dialog(NewWindow(), nullptr);
    dialog.Show();
    // Selected in this order, the dialog ends in front, then the palette, then the window that the
    // queries should find.
    front.Select();
    palette.Select();
    dialog.Select();

    EXPECT_EQ(OMDisplayMgr::GetFrontDocumentWindow(), &front);
    EXPECT_EQ(OMDisplayMgr::GetFrontMacDocument(), &mFirst);
    EXPECT_EQ(mManager->GetActiveDocument(), mFirst.GetDocument());
    EXPECT_EQ(mManager->GetActiveSplitView(), nullptr);
    // With this one hidden too, the search passes the dialog, the palette and both hidden windows
    // and reaches the last visible document window.
    front.Hide();
    EXPECT_EQ(OMDisplayMgr::GetFrontDocumentWindow(), &back);
}

} // namespace
