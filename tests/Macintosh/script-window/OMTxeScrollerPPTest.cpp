/*
 * Checks that the scroll bars of a text pane and its text stay in step, whichever side starts the
 * change. The tests act on the Qt widget behind a bar, on the wheel or on the text itself, then
 * compare the text's scroll position with the bar's value, and in places with the Qt bar and the
 * pane's origin. The fixture supplies the window, the pane and a text short enough for unscaled
 * bars; one test lengthens that text until the bar has to be scaled.
 */
#include "Macintosh/script-window/OMTxeScrollerPP.h"

#include "tests/Macintosh/RichTextWindowFixture.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <vector>

namespace {

// What a bar broadcasts.
class BarMessages : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override
    {
        // The cast is unchecked, so this listener may only be added to a broadcaster whose
        // messages carry an SScrollMessage, as the scroll bar's do here.
        const auto& scroll = *static_cast<SScrollMessage*>(parameter);
        heard.push_back({message, scroll.hotSpot, scroll.value});
    }
    struct Heard {
        MessageT message;
        SInt16 part;
        SInt32 value;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

class OMTxeScrollerPPTest : public RichTextWindowFixture {
protected:
    LScrollBar& Vertical() const { return *Scroller().GetVScrollbar(); }
    LScrollBar& Horizontal() const { return *Scroller().GetHScrollbar(); }
    // Acting on the widget sends the change in from the user's side, through the bar's own
    // handling, rather than setting the value directly.
    static QScrollBar& Qt(const LScrollBar& bar) { return *static_cast<QScrollBar*>(bar.GetWidget()); }
    int Top() const { return mText->ScrollPosition().mY; }
    void Wheel(OBGenericPoint<int> local, int angle)
    {
        const OBGenericPoint<int> port = Pane().LocalToPort(local);
        // The widget can be taller than the window's frame, with the extra height above the port.
        // With 20 extra pixels, port row 100 is widget row 120.
        const QPointF at(port.mX, port.mY + Widget()->height() - mWindow->GetFrame().Height());
        QWheelEvent wheel(at, Widget()->mapToGlobal(at), {}, QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Widget(), &wheel);
    }
};

TEST_F(OMTxeScrollerPPTest, TheBarsShowThePanesPositionAndExtent)
{
    // Scrolls away from the start first, so that the position checks do not merely compare one
    // zero with another.
    mText->ScrollByParts(0, 2);
    EXPECT_EQ(Vertical().GetMaxValue(), mText->MaxScrollPosition().mY);
    EXPECT_GT(Vertical().GetMaxValue(), 0);
    EXPECT_EQ(Vertical().GetValue(), Top());
    EXPECT_EQ(Vertical().GetScrollViewSize(), Pane().GetFrame().Height());
    EXPECT_EQ(Qt(Vertical()).value(), Top());
    EXPECT_EQ(Horizontal().GetMaxValue(), mText->MaxScrollPosition().mX);
    EXPECT_EQ(Horizontal().GetScrollViewSize(), Pane().GetFrame().Width());
}

TEST_F(OMTxeScrollerPPTest, ALongTextsThumbIsAsLongAsThePartOfTheTextInView)
{
    // The fixture's short text fits the bars unscaled, so its extent gives the height of a line, roughly: page
    // margins differ; a bar whose thumb was sized in pixels would be several times too long.
    const int view = Pane().GetFrame().Height();
    // The bar's maximum is the extent less the view, so adding the view gives back the whole
    // height, here divided among the fixture's lines.
    const double lineHeight = double(Vertical().GetMaxValue() + view) / kLines;
    constexpr int kLongTextLines = 4000;
    std::string lines;
    // Numbering goes on from the lines the fixture already has, so the text ends up with
    // kLongTextLines in all.
    for (int line = kLines; line < kLongTextLines; ++line)
        lines += "Line " + std::to_string(line) + "\r";
    mText->InsertString(lines, gDocumentStartSpec);
    mText->PageCount(true);
    Scroller().AdjustScrollBars();
    // Without a divisor above 1 the bar would still count pixels, and the check below would prove
    // nothing about scaling.
    ASSERT_GT(mText->ScrollBarDivisors().mY, 1);
    const QScrollBar& bar = Qt(Vertical());
    // A Qt thumb covers pageStep out of the range plus pageStep. That share times the text's
    // height should be one view: a share of 0.01 of 4000 lines of 12 pixels is 480 pixels, a ratio
    // of 1 for a view of 480.
    const double thumb = double(bar.pageStep()) / (bar.maximum() - bar.minimum() + bar.pageStep());
    EXPECT_NEAR(thumb * kLongTextLines * lineHeight / view, 1.0, 0.35);
}

TEST_F(OMTxeScrollerPPTest, ArrowsScrollTheTextByUnitsButTheUpArrowAtTheTopDoesNot)
{
    const int unit = mText->VerticalScrollUnit();
    struct Case {
        QAbstractSlider::SliderAction action;
        int top;
    };
    // The cases run on from one another without a reset, so their order matters: up at the top
    // stays at 0, two steps down reach one and two units, and a step up returns to one.
    for (const Case c : {Case{QAbstractSlider::SliderSingleStepSub, 0}, Case{QAbstractSlider::SliderSingleStepAdd, unit},
                         Case{QAbstractSlider::SliderSingleStepAdd, 2 * unit},
                         Case{QAbstractSlider::SliderSingleStepSub, unit}}) {
        Qt(Vertical()).triggerAction(c.action);
        EXPECT_EQ(Top(), c.top) << c.action;
        EXPECT_EQ(Qt(Vertical()).value(), c.top) << c.action;
        EXPECT_EQ(Pane().ScrollOrigin(), mText->ScrollPosition());
    }
}

TEST_F(OMTxeScrollerPPTest, PagesScrollTheTextForwardAndBack)
{
    Qt(Vertical()).triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The length of a page is not fixed here; it only has to exceed one arrow step, and paging
    // back has to end higher up.
    const int pageDown = Top();
    EXPECT_GT(pageDown, mText->VerticalScrollUnit());
    Qt(Vertical()).triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_LT(Top(), pageDown);
    EXPECT_EQ(Vertical().GetValue(), Top());
}

TEST_F(OMTxeScrollerPPTest, TheWheelMovesTheTargetPanesBarAndReportsAnArrow)
{
    BarMessages messages;
    Vertical().AddListener(&messages);
    Wheel({100, 100}, -120);
    const int unit = mText->VerticalScrollUnit();
    EXPECT_EQ(Top(), unit);
    Wheel({100, 100}, 120);
    EXPECT_EQ(Top(), 0);
    // The reported value is one off the bar's old value, not the place the text ends at: 0 becomes
    // 1 going down, and unit becomes unit - 1 going up, while the text moves a whole unit.
    EXPECT_EQ(messages.heard, (std::vector<BarMessages::Heard>{{msg_ScrollAction, kControlDownButtonPart, 1},
                                                               {msg_ScrollAction, kControlUpButtonPart, unit - 1}}));
}

TEST_F(OMTxeScrollerPPTest, TheWheelScrollsThePaneUnderItThatIsNotTheTarget)
{
    // Takes the target away from the text pane, so the wheel can find it only by the mouse's
    // position.
    LCommander::SwitchTarget(mWindow.get());
    Wheel({100, 100}, -120);
    EXPECT_EQ(Top(), mText->VerticalScrollUnit());
}

TEST_F(OMTxeScrollerPPTest, AThumbDragScrollsTheTextWhereTheThumbIs)
{
    Qt(Vertical()).setSliderPosition(100);
    EXPECT_EQ(Top(), 100);
    EXPECT_EQ(Vertical().GetValue(), 100);
    EXPECT_EQ(Qt(Vertical()).value(), 100);
    // The horizontal drag must leave the vertical 100 as it was, hence the check of both
    // coordinates.
    Qt(Horizontal()).setSliderPosition(40);
    EXPECT_EQ(mText->ScrollPosition(), (OBGenericPoint<int>{40, 100}));
}

} // namespace
