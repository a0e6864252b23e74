// The outline panel of a script window beside its script panel, clicked, typed into, dragged in and printed as Qt
// delivers the user's mouse and keys.
#include "Macintosh/scene-panes/OMOutlinePane.h"

#include "Common/elements/OBElement.h"
#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "tests/Common/scene-panes/ChoosingMenus.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Core/Macintosh/DragSubstitutes.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/support/PanePixels.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Each test opens a document and then calls ShowOutline with the number of scenes it needs, which
// puts the outline beside the script. Clicks and keys go in through Qt events, while drags, menus
// and the print dialog are answered by substitutes that must be set up before the action that uses
// them. Results are read from the pane, from the script's scene list and from the pixels or the
// PDF that come out.
class OMOutlinePaneTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        OpenDocument();
    }

    // The script's scenes, "INT. ROOM 0" onwards, beside the outline.
    void ShowOutline(int scenes)
    {
        ScriptParagraphList paragraphs;
        for (int scene = 0; scene < scenes; ++scene)
            paragraphs.push_back({OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene)});
        // A script with no scenes still gets a paragraph; an action opens no scene, so the scene
        // list stays empty.
        if (scenes == 0)
            paragraphs.push_back({OBElement::kAction, "Nothing happens."});
        Paragraphs(paragraphs);
        // The outline takes its rows from the scene list, which is brought up to date before the
        // panel is shown.
        Text().Script().UpdateSceneListNow();
        Split().SetSplitMode(OBSplitView::kSideBySide);
        Split().SetPanel(OBPanel::kSecond, OBView::kOutlinePanel, 0);
        RunLoop::Instance().RunUntilIdle();
        ASSERT_NE(Outline(), nullptr);
    }

    OMSplitView& Split() const { return *mDocument->GetSPWindow()->GetSplitView(); }
    OMIndexCardsView* View() const { return dynamic_cast<OMIndexCardsView*>(Split().GetSecondPanel()); }
    // Null when the second panel is not a cards view or when its scene pane is of another kind;
    // ShowOutline checks this once for the tests.
    OMOutlinePane* Outline() const
    {
        return View() != nullptr ? dynamic_cast<OMOutlinePane*>(View()->GetScenePane()) : nullptr;
    }
    OBScript& Script() const { return Text().Script(); }
    std::string Heading(std::int32_t scene) const { return Script().GetScene(scene).Text(); }
    // A press and release at a point of the outline's image.
    void Click(const OBGenericPoint<int>& image, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        // Takes the scroll position off y, since the point is given in the whole image and the
        // pane shows only a part of it.
        const OBGenericPoint<int> port =
            Outline()->LocalToPort({image.mX, image.mY - Outline()->GetScrollPosition()});
        const QPointF at(port.mX, port.mY);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, ScriptWidget()->mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, modifiers);
            QApplication::sendEvent(ScriptWidget(), &event);
            RunLoop::Instance().RunUntilIdle();
        }
        // Past the double-click time, so that the next click is a click of its own.
        mClock.Advance(std::chrono::seconds(1));
        RunLoop::Instance().RunUntilIdle();
    }
    // A point near the row's lower right corner: for the first row, 300 wide and 40 high, it is
    // {280, 37}.
    OBGenericPoint<int> InRow(std::int32_t scene) const
    {
        const OBGenericRect<int> row = Outline()->GetSceneFrame(scene);
        return {row.Left() + row.mDimension.mWidth - 20, row.Top() + row.mDimension.mHeight - 3};
    }
    std::vector<std::int32_t> Selected() const
    {
        std::vector<std::int32_t> scenes;
        Outline()->GetSelectedScenes(scenes);
        return scenes;
    }
    // Printed through the print dialog into a file; the lines of its first page.
    QString PrintToPdf()
    {
        const std::string pdf = mTemporary.Path() + "Outline.pdf";
        OBAnswer toFile;
        toFile.mChoice = OBAnswer::kOK;
        toFile.mPrint.mOutputFile = pdf;
        // The answer is queued before the command, because the print dialog asks for it while
        // ObeyCommand is running.
        mResponder.Then(OBQuestion::Kind::Print, toFile);
        // EXPECT and not ASSERT, since gtest allows a fatal assertion only in a function that
        // returns void.
        EXPECT_TRUE(Outline()->ObeyCommand(kCmdPrint, nullptr));
        const QStringList pages = PdfPages(QString::fromStdString(pdf));
        // Without any page the text is empty, so a caller's search for a line fails plainly and
        // front() is not called on an empty list.
        return pages.isEmpty() ? QString() : pages.front();
    }

    // The clock comes before the substitute that refers to it, so it is made first and destroyed
    // last.
    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
    TemporaryFolder mTemporary;
};

TEST_F(OMOutlinePaneTest, NoScenesGiveOneColumnAndNoRows)
{
    ShowOutline(0);
    EXPECT_EQ(Outline()->GetColCount(), 1U);
    EXPECT_EQ(Outline()->GetRowCount(), 0U);
    // With no scenes there is no first visible one, hence -1, while a drop still has a place, the
    // very start.
    EXPECT_EQ(Outline()->GetFirstVisibleScene(), -1);
    EXPECT_EQ(Outline()->GetDropIndex(), 0);
}

TEST_F(OMOutlinePaneTest, TheColumnIsThePanesWidthAndEachRowOneSceneHigh)
{
    ShowOutline(7);
    EXPECT_EQ(Outline()->GetColCount(), 1U);
    EXPECT_EQ(Outline()->GetRowCount(), 7U);
    // An odd change of width, to show that the column follows the pane and does not keep its first
    // size.
    Outline()->ResizeFrameBy(-37, 0, false);
    const int width = Outline()->GetFrame().Width();
    EXPECT_EQ(Outline()->GetColWidth(), width);
    Outline()->SetRowHeight(40);
    // Rows lie one under another without gaps: scene 3 at 40 a row runs from 3 * 40 = 120 to 160.
    EXPECT_EQ(Outline()->GetSceneFrame(3), OBGenericRect<int>(0, 120, width, 160));
}

TEST_F(OMOutlinePaneTest, ClicksSelectAndReturnEditsTheHeadingInCapitalsThenTabTheTitle)
{
    ShowOutline(7);
    Click(InRow(1));
    EXPECT_EQ(Selected(), std::vector<std::int32_t>{1});
    // Shift extends from the row clicked before, so 1 and 3 take 2 in with them.
    Click(InRow(3), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1, 2, 3}));

    // A plain click drops the three selected rows, so that Return edits one scene only.
    Click(InRow(4));
    ASSERT_EQ(Selected(), std::vector<std::int32_t>{4});
    SendKey(Qt::Key_Return, "\r");
    ASSERT_EQ(Outline()->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(Outline()->GetSummaryEdit()->GetTextInset(), OMSceneSummaryEdit::kHeadingInset);
    Type("int. ");
    SendKey(Qt::Key_Tab, "\t");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // heading begins with the capitals. The next check fails if the typed letters were kept small
    // anywhere.
    EXPECT_EQ(Heading(4).rfind("INT. ", 0), 0u) << Heading(4);
    EXPECT_EQ(Heading(4).find("int."), std::string::npos) << Heading(4);
    EXPECT_EQ(Outline()->GetAreaKind(), OBSceneField::Title);
    SendKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Outline()->GetAreaKind(), OBSceneField::None);
}

TEST_F(OMOutlinePaneTest, RowsDraggedBelowAnotherMoveAndOneUndoPutsThemBack)
{
    ShowOutline(7);
    DragMgrSubstitute substitute;
    // With this tracker the press in Click turns into a drag, which runs the drop function set
    // below.
    Outline()->SetMouseTracker(std::make_shared<MovedMouse>());
    const int rowHeight = Outline()->GetSceneFrame(0).mDimension.mHeight;
    substitute.manager->drop = [&](DragRef drag) {
        Outline()->EnterDropArea(drag);
        // Two pixels above the bottom of the fifth row, in the lower part of scene 4, so the rows
        // go after it. With rows 40 high that is y 198 in a row from 160 to 200.
        const OBGenericPoint<int> global = Outline()->PortToGlobal(Outline()->LocalToPort({20, 5 * rowHeight - 2}));
        SetDragMouse(drag, {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)});
        Outline()->InsideDropArea(drag);
        ASSERT_TRUE(Outline()->ItemIsAcceptable(drag, 1));
        Outline()->ReceiveDragItem(drag, 1);
    };
    // Both rows are selected before the click; pressing on a row that is already selected takes
    // the whole selection along.
    Outline()->SelectOnlyScene(1);
    Outline()->ExtendSelectionTo(2);
    Click(InRow(1));
    Script().UpdateSceneListNow();
    // Scenes 1 and 2 are taken out and put back after scene 4, keeping their own order: 0, 3, 4,
    // 1, 2, 5, 6.
    const std::vector<std::string> moved{"INT. ROOM 0", "INT. ROOM 3", "INT. ROOM 4", "INT. ROOM 1",
                                         "INT. ROOM 2", "INT. ROOM 5", "INT. ROOM 6"};
    // Checked first, so that the loop does not ask for a scene that is not there.
    ASSERT_EQ(Script().GetSceneCount(), 7);
    for (std::int32_t scene = 0; scene < 7; ++scene)
        EXPECT_EQ(Heading(scene), moved[static_cast<std::size_t>(scene)]) << scene;

    // Taking the rows out and putting them in elsewhere is one step, so a single undo restores the
    // first order.
    Script().GetUndoMgr()->Undo();
    Script().UpdateSceneListNow();
    for (std::int32_t scene = 0; scene < 7; ++scene)
        EXPECT_EQ(Heading(scene), "INT. ROOM " + std::to_string(scene));
}

TEST_F(OMOutlinePaneTest, ALockedScriptStartsNoDragAndTakesNoDrop)
{
    ShowOutline(4);
    DragMgrSubstitute substitute;
    // The same tracker as in the test that drags rows, so it is the lock that keeps a drag from
    // starting here.
    Outline()->SetMouseTracker(std::make_shared<MovedMouse>());
    int drags = 0;
    substitute.manager->drop = [&](DragRef) { ++drags; };
    int lock = 0;
    // The script is locked by giving it the address of a local variable.
    Text().SetDocumentValue(&lock);
    Click(InRow(1));
    EXPECT_EQ(drags, 0);
    DragRef drag = nullptr;
    NewDrag(&drag);
    // The item carries the outline's own kind of data, so a refusal is due to the lock and not to
    // a foreign flavour.
    AddDragItemFlavor(drag, 1, OMScenePane::kScenesFlavor, "x", 1, 0);
    EXPECT_FALSE(Outline()->ItemIsAcceptable(drag, 1));
    DisposeDrag(drag);
    // Takes the local's address back before the variable goes out of scope and the window is
    // closed.
    Text().SetDocumentValue(nullptr);
}

TEST_F(OMOutlinePaneTest, ARightClickSelectsOnlyItsRowAndRedColoursIt)
{
    ShowOutline(5);
    // Rows 0 and 1 are selected first, so the test can tell whether the right click replaces the
    // selection or adds to it.
    Outline()->SelectOnlyScene(0);
    Outline()->ExtendSelectionTo(1);
    StChoosingMenus menus;
    // Chosen ahead of time, since the menu comes up during the click. The colour commands follow
    // one another from index 0, so the first plus 1 gives colour index 1.
    menus.Choose(kFirstSceneColorCommand + 1);
    Click(InRow(3), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Selected(), std::vector<std::int32_t>{3});
    EXPECT_EQ(Script().GetScene(3).ColorIndex(), 1);
    // Scene 0 was selected until the click; had the selection stayed, it would have been coloured
    // too.
    EXPECT_NE(Script().GetScene(0).ColorIndex(), 1);
    mDocument->GetSPWindow()->DrawPanes();
    // The row is painted in a face colour derived from the scene's colour, so the test derives it
    // in the same way and cuts it to Qt's 8 bits a channel.
    const RGBColor red = OBSceneItemFonts::CardFaceColor(Script().GetScene(3).Color().GetColor()).ToRGBColor();
    const QRgb face = qRgb(red.red >> 8, red.green >> 8, red.blue >> 8);
    EXPECT_GT(PanePixels(*Outline(), face, Outline()->GetSceneFrame(3)), 100);
    // The row above must have none of it, so the colour stays within its own row.
    EXPECT_EQ(PanePixels(*Outline(), face, Outline()->GetSceneFrame(2)), 0);
}

TEST_F(OMOutlinePaneTest, TheSummaryLineGrowsEveryRowAndKeepsTheTopScene)
{
    ShowOutline(30);
    Outline()->SetShowSummary(false);
    const int before = Outline()->GetSceneFrame(0).mDimension.mHeight;
    Outline()->ScrollTo(Outline()->GetSceneFrame(3).Top());
    ASSERT_EQ(Outline()->GetFirstVisibleScene(), 3);
    Outline()->SetShowSummary(true);
    EXPECT_GT(Outline()->GetSceneFrame(0).mDimension.mHeight, before);
    // Rows share one height, so the last one has grown as much as the first, though scene 29 has
    // no summary.
    EXPECT_EQ(Outline()->GetSceneFrame(29).mDimension.mHeight, Outline()->GetSceneFrame(0).mDimension.mHeight);
    EXPECT_EQ(Outline()->GetFirstVisibleScene(), 3);
    // Keeping scene 3 on top means changing the scroll position: if rows grew from 20 to 35, it
    // would go from 60 to 105.
    EXPECT_EQ(Outline()->GetScrollPosition(), Outline()->GetSceneFrame(3).Top());
}

TEST_F(OMOutlinePaneTest, ThePrintedRowsShowTheLinesTheOutlineShows)
{
    ShowOutline(3);
    Script().GetScene(1).SetSceneTitle("Storm");
    Script().GetScene(1).SetSceneSummary("Rain falls");
    // Printed with the outline's settings as they come, where both the title and the summary are
    // shown.
    const QString all = PrintToPdf();
    EXPECT_TRUE(all.contains("INT. ROOM 1")) << all.toStdString();
    EXPECT_TRUE(all.contains("Storm")) << all.toStdString();
    EXPECT_TRUE(all.contains("Rain falls")) << all.toStdString();

    // Turned off in the pane alone; the scene keeps its title and summary, so their absence from
    // the second print comes from what the outline shows.
    Outline()->SetShowTitle(false);
    Outline()->SetShowSummary(false);
    const QString bare = PrintToPdf();
    EXPECT_TRUE(bare.contains("INT. ROOM 1")) << bare.toStdString();
    EXPECT_FALSE(bare.contains("Storm")) << bare.toStdString();
    EXPECT_FALSE(bare.contains("Rain falls")) << bare.toStdString();
}

} // namespace
