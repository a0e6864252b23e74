// The cards panel of a script window beside its script panel, clicked and typed into as Qt delivers the user's
// mouse and keys.
#include "Macintosh/scene-panes/OMIndexCardPane.h"

#include "Common/elements/OBElement.h"
#include "Common/scene-panes/OBIndexCard.h"
#include "Common/scene-panes/OBIndexCardPrinting.h"
#include "Common/scene-panes/OBSceneItemFonts.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Common/split-view/OBView.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Macintosh/printing/OMPrintCardsPrinting.h"
#include "Macintosh/printing/OMPrintCardsSheet.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/scene-panes/OMScenePaneScroller.h"
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PanePixels.h"
#include "platform/toolbox/Appearance.h"
#include "platform/toolbox/Drag.h"
#include "platform/framework/LScrollBar.h"

#include <QMouseEvent>

#include "platform/toolbox/MacWindows.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kHeading = OBElement::kSceneHeading;
constexpr std::int32_t kAction = OBElement::kAction;

// Each test starts with a window split side by side, the script in the first panel and its seven
// scenes as cards in the second. Input reaches the pane as Qt events sent to the script widget or
// as direct calls, and the helpers run the run loop until idle before a test reads the result. The
// clock is moved by hand, so the double-click time passes without any real waiting.
class OMIndexCardPaneTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        OpenDocument();
        // Only the headings open scenes, so this gives scenes 0 to 6. The action paragraphs belong
        // to scenes 0 and 2, and scenes count from 0 in all the calls below.
        Paragraphs({{kHeading, "INT. ONE"},   {kAction, "First."},   {kHeading, "INT. TWO"},
                    {kHeading, "INT. THREE"}, {kAction, "Third."},   {kHeading, "INT. FOUR"},
                    {kHeading, "INT. FIVE"},  {kHeading, "INT. SIX"}, {kHeading, "INT. SEVEN"}});
        // The scene list is brought up to date before the cards panel is put in, so the panel has
        // its seven scenes to show from the start.
        Text().Script().UpdateSceneListNow();
        Split().SetSplitMode(OBSplitView::kSideBySide);
        Split().SetPanel(OBPanel::kSecond, OBView::kIndexCardsPanel, 0);
        RunLoop::Instance().RunUntilIdle();
        // A fatal failure in SetUp keeps the test body from running, which matters because the
        // bodies and helpers use Cards() without checking it.
        ASSERT_NE(Cards(), nullptr);
    }

    OMSplitView& Split() const { return *mDocument->GetSPWindow()->GetSplitView(); }
    // Asked of the split view on each call, so it follows a change of panel; null when the second
    // panel is not a cards view.
    OMIndexCardsView* View() const { return dynamic_cast<OMIndexCardsView*>(Split().GetSecondPanel()); }
    OMIndexCardPane* Cards() const { return View() != nullptr ? View()->GetCardPane() : nullptr; }
    OMSceneSummaryEdit& Editor() const { return *Cards()->GetSummaryEdit(); }
    OBScript& Script() const { return Text().Script(); }
    void WidenTo(int width)
    {
        // ResizeFrameBy takes a change and not a size, so the present width is subtracted: going
        // from 500 to 600 passes 100.
        Cards()->ResizeFrameBy(width - Cards()->GetFrame().Width(), 0, false);
    }
    // A press and release at a point of the cards' image.
    void Click(const OBGenericPoint<int>& image)
    {
        // Image points count from the top of all the cards, while the pane shows them moved up by
        // the scroll position. Scrolled by 120, a point at image y 130 lies at local y 10.
        const OBGenericPoint<int> port =
            Cards()->LocalToPort({image.mX, image.mY - Cards()->GetScrollPosition()});
        // The port starts below the window's menu bar and toolbar.
        const QPointF at(port.mX, port.mY + GetWindowContentTop(mDocument->GetSPWindow()->GetMacWindow()));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The held buttons differ from the button that caused the event: on the release
            // nothing is held any more, so Qt expects NoButton there.
            QMouseEvent event(type, at, ScriptWidget()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(ScriptWidget(), &event);
            RunLoop::Instance().RunUntilIdle();
        }
    }
    // Two pixels in from the corner, so that the point is clearly within the frame and not on its
    // edge.
    static OBGenericPoint<int> Inside(const OBGenericRect<int>& frame) { return {frame.Left() + 2, frame.Top() + 2}; }
    // Past the double-click time, so that a click's edit begins.
    void WaitForEdit()
    {
        // Moving the clock starts nothing by itself; the run loop must run afterwards to find that
        // the waiting edit is due.
        mClock.Advance(std::chrono::seconds(1));
        RunLoop::Instance().RunUntilIdle();
    }
    // A click on a selected card edits the field under it; on another it only selects.
    void EditSummaryByClick(std::int32_t scene)
    {
        Cards()->SelectOnlyScene(scene);
        Click(Inside(Cards()->GetSummaryFrame(scene)));
        WaitForEdit();
        // These assertions leave the helper and not the test that called it, so a later failure in
        // that test may have its cause here.
        ASSERT_EQ(Cards()->GetAreaKind(), OBSceneField::Summary);
        ASSERT_TRUE(Editor().IsTarget());
    }

    // Declared before the substitute, which holds on to it: members are made in this order and
    // destroyed in reverse, so the clock outlives its user. Both exist before SetUp opens the
    // document.
    OBHandClock mClock;
    StClockSubstitute mClockSubstitute{mClock};
};

TEST_F(OMIndexCardPaneTest, CardsShareTheWidthAtThreeFifthsTheirWidthAndKeepTheSelectionAcrossColumns)
{
    // 600 shared by 3 cards is 200 each, and three fifths of 200 is 120. At 603 the cards are 201
    // wide and three fifths is 120.6, so the expected 121 shows that the height is rounded and not
    // cut off.
    WidenTo(600);
    Cards()->SetCardsAcross(3);
    EXPECT_EQ(Cards()->GetColWidth(), 200);
    EXPECT_EQ(Cards()->GetRowHeight(), 120);
    EXPECT_EQ(Cards()->GetRowCount(), 3U) << "7 scenes at 3 across";
    WidenTo(603);
    EXPECT_EQ(Cards()->GetColWidth(), 201);
    EXPECT_EQ(Cards()->GetRowHeight(), 121);

    Cards()->SelectOnlyScene(4);
    Cards()->SetCardsAcross(4);
    EXPECT_EQ(Cards()->GetFirstSelectedIndex(), 4);
    // Cells count from 1, row first. At 4 across, scenes 0 to 3 fill the first row, so scene 4 is
    // the first card of the second.
    EXPECT_EQ(Cards()->GetFirstSelectedCell(), (STableCell{2, 1}));
    EXPECT_TRUE(Cards()->GetVisibleFrame().ContainsRect(Cards()->GetSceneFrame(4)));
    // The number across is also written to the document's own card preferences, not just kept in
    // the pane.
    EXPECT_EQ(Text().Data().Data().mIndexCardPrefs.GetCardsAcross(), 4U);

    // Dividing a width of 0 would give cards of size 0; both measures have a floor of 1.
    WidenTo(0);
    EXPECT_GE(Cards()->GetColWidth(), 1) << "never a card of no size";
    EXPECT_GE(Cards()->GetRowHeight(), 1);
}

TEST_F(OMIndexCardPaneTest, TheScrollBarFollowsTheCardsAndItsArrowsThumbAndTheWheelScrollThem)
{
    constexpr int kLine = OMScenePaneScroller::kLineStep;
    // One card across makes the cards as large as they get, so that seven of them are taller than
    // the pane and there is something to scroll.
    Cards()->SetCardsAcross(1);
    mDocument->GetSPWindow()->DrawPanes();
    auto* scroller = dynamic_cast<OMScenePaneScroller*>(View()->FindPaneByID(OMScenePaneScroller::kPaneID));
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->GetHScrollbar()->IsVisible()) << "the cards fill the width";
    LScrollBar& bar = *scroller->GetVScrollbar();
    // The part of the image that does not fit is the furthest the pane can scroll, and so the
    // bar's highest value.
    const int hidden = Cards()->GetImageHeight() - Cards()->GetFrame().Height();
    // Needs room for more than two steps, or the arrow and the wheel below would stop at the end
    // and not at a full line.
    ASSERT_GT(hidden, 2 * kLine);
    EXPECT_EQ(bar.GetMaxValue(), hidden);
    EXPECT_EQ(bar.GetValue(), Cards()->GetScrollPosition());

    // Back to the top first, so the positions that follow are whole multiples of the line step
    // whatever the scroll was before.
    bar.ThumbMovedTo(0);
    EXPECT_EQ(Cards()->GetScrollPosition(), 0);
    bar.PartClicked(kControlDownButtonPart);
    EXPECT_EQ(Cards()->GetScrollPosition(), kLine);
    EXPECT_EQ(bar.GetValue(), kLine);
    View()->ScrollWheel(-10);
    EXPECT_EQ(Cards()->GetScrollPosition(), 2 * kLine) << "a fast flick scrolls one step";
    mDocument->GetSPWindow()->DrawPanes();
    EXPECT_EQ(bar.GetValue(), 2 * kLine) << "the bar follows every scroll";
}

TEST_F(OMIndexCardPaneTest, EachCardShowsItsRuleAndSummary)
{
    // Only scene 1 gets a summary; scene 0 stays empty for comparison.
    Script().GetScene(1).SetSceneSummary("Rain falls on the roof");
    Cards()->SetCardsAcross(2);
    mDocument->GetSPWindow()->DrawPanes();
    const QRgb red = qRgb(255, 0, 0);
    for (std::int32_t scene = 0; scene < 4; ++scene) {
        const OBGenericRect<int> card = Cards()->GetSceneFrame(scene);
        // Counts pure red pixels within the card. A line across most of the card passes, and a few
        // stray red pixels do not.
        EXPECT_GT(PanePixels(*Cards(), red, card), card.mDimension.mWidth / 2) << "the rule of card " << scene;
    }
    // Counts the pixels of a summary's frame that are not in the card's face colour: the whole
    // area less the matching pixels. Toolbox colours have 16 bits a channel and Qt's have 8, hence
    // the shifts, which turn 0xFFFF into 0xFF.
    const auto inked = [this](std::int32_t scene) {
        const OBGenericRect<int> frame = Cards()->GetSummaryFrame(scene);
        const OBColor face = OBSceneItemFonts::CardFaceColor(Script().GetScene(scene).Color().GetColor());
        const RGBColor rgb = face.ToRGBColor();
        const int all = frame.mDimension.mWidth * frame.mDimension.mHeight;
        return all - PanePixels(*Cards(), qRgb(rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8), frame);
    };
    EXPECT_GT(inked(1), 20) << "the summary's letters";
    // Exactly 0, so the rule and the card's border must stay out of the summary's frame as well.
    EXPECT_EQ(inked(0), 0) << "an empty summary";
}

TEST_F(OMIndexCardPaneTest, ADragOverTheCardsMarksWhereItWouldDropInTheThemesDropColour)
{
    WidenTo(600);
    Cards()->SetCardsAcross(3);
    Drawing::Color brush;
    // The expected colour is asked of the theme, so the test holds whatever colour the theme uses.
    ASSERT_EQ(GetThemeBrushAsColor(kThemeBrushDragHilite, &brush), noErr);
    const QRgb mark = qRgb(brush.red >> 8, brush.green >> 8, brush.blue >> 8);
    // The left edge of the second card: a drop there goes before it.
    const OBGenericRect<int> card = Cards()->GetSceneFrame(1);
    const OBGenericRect<int> edge{card.Left(), card.Top(), card.Left() + 10, card.Bottom()};
    mDocument->GetSPWindow()->DrawPanes();
    // None of the colour may be there before the drag, or the count after it would prove nothing.
    ASSERT_EQ(PanePixels(*Cards(), mark, edge), 0);

    DragRef drag = nullptr;
    NewDrag(&drag);
    Cards()->EnterDropArea(drag);
    const OBGenericPoint<int> global = Cards()->PortToGlobal(Cards()->LocalToPort({card.Left() + 10, card.Top() + 10}));
    // The toolbox's point has its vertical part first, so y comes before x.
    SetDragMouse(drag, {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)});
    Cards()->InsideDropArea(drag);
    // Row 1, column 2 is scene 1, the card whose left edge was chosen.
    ASSERT_EQ(Cards()->GetDropCell(), (STableCell{1, 2}));
    mDocument->GetSPWindow()->DrawPanes();
    // More pixels than the card is high means that a full-height bar has to be wider than a single
    // pixel.
    EXPECT_GT(PanePixels(*Cards(), mark, edge), card.mDimension.mHeight) << "a bar down the card's edge";
    // The pane is told that the drag has left before the drag is disposed of.
    Cards()->LeaveDropArea(drag);
    DisposeDrag(drag);
}

TEST_F(OMIndexCardPaneTest, AClickedSummaryIsEditedAndTabStoresItAsOneStepAndMovesToTheNextHeading)
{
    NotificationRecorder changes({kScriptChanged});
    EditSummaryByClick(2);
    EXPECT_EQ(Editor().GetTextInset(), OMSceneSummaryEdit::kSummaryInset);
    OBGenericRect<int> field = Cards()->GetSummaryFrame(2);
    // A negative inflation shrinks the frame on each side, leaving the part that the editor
    // covers.
    field.Inflate(-OBIndexCardPane::kSummaryEditorInset, -OBIndexCardPane::kSummaryEditorInset);
    EXPECT_EQ(Editor().GetFrame().Width(), field.mDimension.mWidth);
    const OBGenericRect<int> text = Editor().ToTextRect(field);
    EXPECT_EQ(text.Left(), OMSceneSummaryEdit::kSummaryInset);

    // The editor's text starts its sentence with a capital.
    Type("dawn");
    // Cleared after the typing, so that a post found below comes from the Tab storing the text.
    changes.Clear();
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(Script().GetScene(2).SceneSummary(), "Dawn");
    EXPECT_FALSE(changes.Posts().empty());
    EXPECT_EQ(Cards()->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(Cards()->GetFirstSelectedIndex(), 3);
    EXPECT_EQ(Editor().GetTextInset(), OMSceneSummaryEdit::kHeadingInset);

    changes.Clear();
    // This Tab leaves the heading of scene 3 and Escape leaves the field after it, both without
    // any typing.
    SendKey(Qt::Key_Tab, "\t");
    SendKey(Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(changes.Posts().empty()) << "an unchanged field records nothing";
    EXPECT_FALSE(Editor().IsShown());
    EXPECT_TRUE(Cards()->LCommander::IsTarget()) << "the keys back on the cards";

    // A single undo empties the summary again: the typed word was stored as one step, and the two
    // unchanged fields added none on top of it.
    Script().GetUndoMgr()->Undo();
    EXPECT_EQ(Script().GetScene(2).SceneSummary(), "");
}

TEST_F(OMIndexCardPaneTest, EscapeAndAnotherWindowInFrontStoreTheSummary)
{
    EditSummaryByClick(1);
    Type("night");
    // Escape ends the edit but keeps what was typed; it does not cancel it.
    SendKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Script().GetScene(1).SceneSummary(), "Night");
    EXPECT_TRUE(Cards()->LCommander::IsTarget());

    EditSummaryByClick(0);
    Type("noon");
    // A second document's window comes to the front, and running the loop lets the first window
    // learn of it and close its editor.
    OMSPDocument* other = OMSPDocument::Make(&mApp, {});
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Script().GetScene(0).SceneSummary(), "Noon");
    EXPECT_FALSE(Editor().IsShown());
    other->Close();
}

TEST_F(OMIndexCardPaneTest, ScriptCardsTabFromHeadingToHeadingAndAModeChangeStoresFirst)
{
    EditSummaryByClick(4);
    Type("late");
    // The mode changes with the editor still open, so the text has to be stored before the field
    // goes away.
    Cards()->SetDisplayMode(OBIndexCardPane::kScriptCards);
    EXPECT_EQ(Script().GetScene(4).SceneSummary(), "Late");

    Cards()->SelectOnlyScene(1);
    Click(Inside(Cards()->GetHeadingFrame(1)));
    WaitForEdit();
    ASSERT_EQ(Cards()->GetAreaKind(), OBSceneField::Heading);
    // On script cards Tab goes from heading 1 straight to heading 2, where a summary's Tab went to
    // the next card's heading.
    SendKey(Qt::Key_Tab, "\t");
    EXPECT_EQ(Cards()->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(Cards()->GetFirstSelectedIndex(), 2);
}

TEST_F(OMIndexCardPaneTest, ChoosingACardTakesTheScriptPanelToItsScene)
{
    const OBGenericPoint<int> card = Cards()->GetSceneFrame(2).mPosition;
    Click({card.mX + 3, card.mY + 3});
    // The clock is not moved between the two clicks, so they fall within the double-click time and
    // count as a double click.
    Click({card.mX + 3, card.mY + 3});
    const std::int32_t start = Script().GetScene(2).Range().mStart;
    // An empty range: the caret stands at the start of the scene and nothing is selected.
    EXPECT_EQ(Pane()->GetSelectionPair(), OBGenericRange<int>(start, start));
    EXPECT_EQ(Split().GetActivePanel(), Split().GetFirstPanel());
}

TEST_F(OMIndexCardPaneTest, PrintWaitsForACardPrintingAndThenGetsTheSelectedCards)
{
    // Stands in for the real card printing and notes what it was asked to print.
    struct Recording : OBIndexCardPrinting {
        bool CanPrint() const override { return true; }
        void PrintCards(OBIndexCardPane&, const std::vector<std::int32_t>& cards, bool scriptCards) override
        {
            printed = cards;
            text = scriptCards;
        }
        std::vector<std::int32_t> printed;
        bool text = false;
    };
    const auto enabled = [this] {
        bool on = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        Cards()->FindCommandStatus(kCmdPrint, on, usesMark, mark, name);
        return on;
    };
    // With no printing installed the command is off, so this must come before Install.
    EXPECT_FALSE(enabled());
    auto recording = std::make_unique<Recording>();
    // The reference is taken before ownership moves to Install; the object itself stays where it
    // is and can still be read.
    Recording& printing = *recording;
    OBIndexCardPrinting::Install(std::move(recording));
    Cards()->SelectOnlyScene(5);
    Cards()->SelectSceneAt(1);
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(Cards()->ObeyCommand(kCmdPrint, nullptr));
    // The cards come in the order they were selected, 5 and then 1, not in script order.
    EXPECT_EQ(printing.printed, (std::vector<std::int32_t>{5, 1}));
    EXPECT_FALSE(printing.text);
    // The installed printing is shared beyond this test, so it is removed for the tests that
    // expect none. It comes last because the checks above still read the object.
    OBIndexCardPrinting::Install(nullptr);
}

TEST_F(OMIndexCardPaneTest, PrintOpensThePrintCardsSheetOnTheWindowWithTheSelectedCards)
{
    OBIndexCardPrinting::Install(std::make_unique<OMPrintCardsPrinting>());
    Cards()->SelectOnlyScene(2);
    EXPECT_TRUE(Cards()->ObeyCommand(kCmdPrint, nullptr));
    auto* sheet = dynamic_cast<OMPrintCardsSheet*>(mDocument->GetSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_EQ(sheet->GetLayout(), OBPrintCardsDialog::kSingleCardLayout);
    sheet->ListenToMessage(msg_Cancel, nullptr);
    EXPECT_FALSE(sheet->IsOpen());
    OBIndexCardPrinting::Install(nullptr);
}

TEST_F(OMIndexCardPaneTest, TheWheelScrollsTheEditorsTextOneLinePerTurn)
{
    // Twelve short lines separated by returns, more than the summary field shows at once, so that
    // there is text to scroll to.
    Script().GetScene(0).SetSceneSummary("1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12");
    EditSummaryByClick(0);
    Editor().ScrollWheel(-5);
    // The height of one line is measured here and not assumed; the later checks compare with it,
    // so they hold for any font.
    const int down = Editor().Scrollable()->ScrollPosition().mY;
    EXPECT_GT(down, 0);
    Editor().ScrollWheel(-5);
    EXPECT_EQ(Editor().Scrollable()->ScrollPosition().mY, 2 * down) << "one line whatever the delta";
    Editor().ScrollWheel(5);
    EXPECT_EQ(Editor().Scrollable()->ScrollPosition().mY, down);
}

} // namespace
