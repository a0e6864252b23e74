/*
 * Keeps the values in the pane and mirrors them into a Qt widget that exists only after the pane
 * is finished in a window. Code changes go through ShowValues to the widget with its signals
 * blocked; user actions come back through PartClicked or ThumbMovedTo and are broadcast.
 */
#include "platform/framework/LScrollBar.h"

#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"
#include "platform/qt-hosts/QtThumbScrollBar.h"
#include "platform/framework/URegistrar.h"

#include <QPointer>

#include <algorithm>

namespace {

SInt16 PartOfAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return kControlUpButtonPart;
    case QAbstractSlider::SliderSingleStepAdd:
        return kControlDownButtonPart;
    case QAbstractSlider::SliderPageStepSub:
        return kControlPageUpPart;
    case QAbstractSlider::SliderPageStepAdd:
        return kControlPageDownPart;
    // Part 0 stands for actions that are not broadcast as a click, such as a jump to either end.
    default:
        return 0;
    }
}

} // namespace

// The window owns the widget once it is placed; the pane deletes it while the window lasts.
struct LScrollBar::Widget {
    // QPointer turns null when the window deletes the widget first, so the pane does not delete it
    // again.
    QPointer<QtThumbScrollBar> bar;
};

LScrollBar::LScrollBar(const Drawing::Rect& frame, Orientation orientation)
    : LPane(frame), mWidget(std::make_unique<Widget>()), mOrientation(orientation)
{
}

LScrollBar::LScrollBar(LStream& stream)
    : LScrollBar(stream.RequireFrame(), Orientation::Vertical)
{
    SetPaneID(stream.ReadPaneID());
    // A square frame stays vertical; one 60 wide and 15 high becomes horizontal.
    if (GetFrame().Width() > GetFrame().Height())
        mOrientation = Orientation::Horizontal;
}

LScrollBar::~LScrollBar()
{
    // Deleting the bar also ends its connection, whose handler refers to this pane.
    delete mWidget->bar.data();
}

void LScrollBar::SetValue(SInt32 value)
{
    // std::clamp needs a low bound no greater than the high one: minimum 10 and maximum 4 give 10.
    mValue = std::clamp(value, mMinimum, std::max(mMinimum, mMaximum));
    ShowValues();
}

void LScrollBar::SetMinValue(SInt32 minimum)
{
    mMinimum = minimum;
    // Pulls the value into the new range: 3 becomes 5 when the minimum rises to 5.
    SetValue(mValue);
}

void LScrollBar::SetMaxValue(SInt32 maximum)
{
    mMaximum = maximum;
    SetValue(mValue);
}

void LScrollBar::SetScrollViewSize(SInt32 size)
{
    mViewSize = size;
    ShowValues();
}

void LScrollBar::PartClicked(SInt16 part)
{
    // Carries the value from before the click, as mValue does not follow the widget's own step.
    SScrollMessage message{this, part, mValue};
    BroadcastMessage(msg_ScrollAction, &message);
}

void LScrollBar::ThumbMovedTo(SInt32 value)
{
    mValue = std::clamp(value, mMinimum, std::max(mMinimum, mMaximum));
    SScrollMessage message{this, 0, mValue};
    BroadcastMessage(msg_ThumbDragged, &message);
}

QWidget* LScrollBar::GetWidget() const
{
    return mWidget->bar.data();
}

void LScrollBar::PlaceChanged()
{
    LControlPane::PlaceWidget(GetWidget(), *this);
}

void LScrollBar::FinishCreateSelf()
{
    LWindow* window = GetWindow();
    // Finishing again makes no second widget.
    if (!window || GetWidget())
        return;
    auto* bar =
        new QtThumbScrollBar(IsVertical() ? Qt::Vertical : Qt::Horizontal, GetWindowWidget(window->GetMacWindow()));
    mWidget->bar = bar;
    // Qt moves the slider before it reports the action; the listeners then set the value the content really took.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [this, bar](int action) {
        if (action == QAbstractSlider::SliderMove)
            ThumbMovedTo(bar->sliderPosition());
        else if (const SInt16 part = PartOfAction(action))
            PartClicked(part);
    });
    // Values and visibility set before the widget existed reach it only now.
    ShowValues();
    PlaceChanged();
}

void LScrollBar::ShowValues()
{
    QtThumbScrollBar* bar = mWidget->bar.data();
    if (!bar)
        return;
    const QSignalBlocker quiet(bar);
    bar->setRange(mMinimum, std::max(mMinimum, mMaximum));
    // Qt gets a page step of at least 1, even while the view size is 0.
    bar->setPageStep(std::max(1, mViewSize));
    bar->setValue(mValue);
}
