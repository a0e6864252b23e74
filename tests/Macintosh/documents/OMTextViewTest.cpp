/*
 * Tests the text view of a rich text window: its zoom and page buttons, its ruler, its layout and
 * its command handling. The fixture supplies the window, and small accessors reach the view and
 * its panes from there. State goes in through the text's scale, a control message, a window
 * command or a widget resize, and the tests then read frames, button labels, pixels or command
 * status. Where commands matter, a recording commander stands in as the target or as the view's
 * superior.
 */
#include "Macintosh/documents/OMRTView.h"

#include "Macintosh/documents/OMDocumentWindow.h"
#include "platform/framework/LBevelButton.h"
#include "tests/Macintosh/RichTextWindowFixture.h"
#include "tests/support/CommandEnabled.h"
#include "tests/support/PanePixels.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <utility>

namespace {

// Enables every command that reaches it and keeps the last one it was told to carry out.
class Chain : public LCommander {
public:
    using LCommander::LCommander;
    // Returning true marks the command as handled. The parameter is read as a CommandT and copied
    // at once, so the test can compare it after the sender's variable is gone; a null parameter
    // records 0.
    bool ObeyCommand(CommandT command, void* parameter) override
    {
        mCommand = command;
        mParameter = parameter ? *static_cast<CommandT*>(parameter) : 0;
        return true;
    }
    void FindCommandStatus(CommandT, bool& enabled, bool&, UInt16&, std::string&) override { enabled = true; }

    CommandT mCommand = 0;
    CommandT mParameter = 0;
};

class OMTextViewTest : public RichTextWindowFixture {
protected:
    // The cast is unchecked, so the fixture's window must hold an OMRTView.
    OMRTView& View() const { return static_cast<OMRTView&>(*mWindow->GetTextView()); }
    LBevelButton& ZoomButton() const
    {
        return *dynamic_cast<LBevelButton*>(View().FindPaneByID(OMTextView::kZoomButtonID));
    }
    LBevelButton& PageButton() const
    {
        return *dynamic_cast<LBevelButton*>(View().FindPaneByID(OMTextView::kPageButtonID));
    }
    LPane& TextArea() const { return *View().FindPaneByID(OMTextView::kTextAreaID); }
};

TEST_F(OMTextViewTest, TheZoomPopUpShowsTheItemOfTheTextsZoom)
{
    // The neighbours 784/785, 927/928, 1141/1142 and 2624/2625 straddle the points where the item
    // changes, so a threshold off by one thousandth fails. The label is not simply the nearest
    // percentage: 785 already shows 90%.
    const std::pair<std::int32_t, std::pair<SInt32, const char*>> table[] = {
        {1000, {3, "100%"}}, {785, {2, "90%"}}, {784, {1, "75%"}}, {1571, {5, "150%"}}, {2625, {9, "300%"}},
        {2624, {8, "250%"}}, {927, {2, "90%"}}, {928, {3, "100%"}}, {1141, {3, "100%"}}, {1142, {4, "125%"}}};
    for (const auto& [zoom, shown] : table) {
        mText->SetScaleThousandths(zoom);
        View().UpdateControls();
        EXPECT_EQ(ZoomButton().GetCurrentMenuItem(), shown.first) << zoom;
        EXPECT_EQ(ZoomButton().GetDescriptor(), shown.second) << zoom;
    }
}

TEST_F(OMTextViewTest, AZoomChoiceReachesTheTargetAsTheSameChoiceFromTheMenuBar)
{
    Chain target(&mApp);
    LCommander::SwitchTarget(&target);
    // The message carries a pointer to the item number. Item 5 must arrive as the synthetic
    // command for that menu and item, with the same number negated as its parameter.
    SInt32 item = 5;
    View().ListenToMessage(OMTextView::kZoomMenuID, &item);
    EXPECT_EQ(target.mCommand, LCommander::SyntheticCommand(OMTextView::kZoomMenuID, 5));
    EXPECT_EQ(target.mParameter, -LCommander::SyntheticCommand(OMTextView::kZoomMenuID, 5));
}

TEST_F(OMTextViewTest, WithoutPageLayoutThePageIndicatorShowsTheFixedText)
{
    View().UpdateControls();
    EXPECT_EQ(PageButton().GetDescriptor(), "Page Layout Off");
}

TEST_F(OMTextViewTest, HidingAndShowingTheRulerTwiceGivesThePaneItsFrameBack)
{
    const Drawing::Rect pane = Pane().GetFrame();
    const Drawing::Rect area = TextArea().GetFrame();
    const int ruler = Ruler().GetFrame().Height();
    View().SetRulerVisible(false);
    EXPECT_FALSE(Ruler().IsVisible());
    EXPECT_EQ(TextArea().GetFrame().top, area.top - ruler);
    EXPECT_EQ(TextArea().GetFrame().Height(), area.Height() + ruler);
    // Hiding a hidden ruler must change nothing: the area's top stays one ruler height up, not
    // two.
    View().SetRulerVisible(false);
    EXPECT_EQ(TextArea().GetFrame().top, area.top - ruler);
    for (int round = 0; round < 2; ++round) {
        mWindow->ObeyCommand(kCmdShowRuler, nullptr);
        EXPECT_TRUE(Ruler().IsVisible());
        mWindow->ObeyCommand(kCmdShowRuler, nullptr);
    }
    // Each round shows and then hides, so the loop ends with the ruler hidden. This fifth command
    // shows it again, and any drift gathered on the way would appear in the frames below.
    mWindow->ObeyCommand(kCmdShowRuler, nullptr);
    EXPECT_EQ(Pane().GetFrame(), pane);
    EXPECT_EQ(TextArea().GetFrame(), area);
}

TEST_F(OMTextViewTest, AResizedWindowResizesTheViewItsScrollerAndItsPane)
{
    const Drawing::Rect view = View().GetFrame();
    // The rectangle lists top, left, bottom, right, hence height before width.
    EXPECT_EQ(view, (Drawing::Rect{0, 0, mWindow->GetFrame().Height(), mWindow->GetFrame().Width()}));
    const Drawing::Rect scroller = Scroller().GetFrame();
    const Drawing::Rect pane = Pane().GetFrame();
    Widget()->resize(Widget()->width() + 50, Widget()->height() + 40);
    EXPECT_EQ(View().GetFrame().Width(), view.Width() + 50);
    EXPECT_EQ(View().GetFrame().Height(), view.Height() + 40);
    EXPECT_EQ(Scroller().GetFrame().Width(), scroller.Width() + 50);
    EXPECT_EQ(Scroller().GetFrame().Height(), scroller.Height() + 40);
    EXPECT_EQ(Pane().GetFrame().Width(), pane.Width() + 50);
    EXPECT_EQ(Pane().GetFrame().Height(), pane.Height() + 40);
}

TEST_F(OMTextViewTest, TheWindowShowsTheTextUnderTheRuler)
{
    mWindow->DrawPanes();
    // In whole coordinates this means bottom <= top: the two may touch but not overlap.
    EXPECT_LT(Ruler().CalcPortFrameRect().bottom, Pane().CalcPortFrameRect().top + 1);
    EXPECT_GT(PanePixels(Pane(), qRgb(0, 0, 0)), 0);
    EXPECT_GT(PanePixels(Ruler(), qRgb(0, 0, 0)), 0);
}

TEST_F(OMTextViewTest, ARichTextViewDisablesTheScreenplayCommandsAndLeavesTheOthersToTheChain)
{
    Chain chain(&mApp);
    // The chain enables whatever reaches it, so a disabled result can only come from the view
    // itself.
    View().SetSuperCommander(&chain);
    EXPECT_FALSE(IsCommandEnabled(View(), 1201));
    EXPECT_FALSE(IsCommandEnabled(View(), 7502));
    EXPECT_TRUE(IsCommandEnabled(View(), 1200));
    EXPECT_TRUE(IsCommandEnabled(View(), 2606));
    // The chain is a local and dies before the fixture's view, so the view gets its window back as
    // superior first.
    View().SetSuperCommander(mWindow.get());
}

} // namespace
