/*
 * Compares what the style would draw now with what was on screen at the last paint, and passes a
 * slider change to Qt, which repaints, when the two differ.
 */
#include "platform/qt-hosts/QtThumbScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

QtThumbScrollBar::QtThumbScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

QtThumbScrollBar::Look QtThumbScrollBar::CurrentLook() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            minimum() == maximum(), value() == minimum(), value() == maximum()};
}

void QtThumbScrollBar::sliderChange(SliderChange change)
{
    // Before its first paint the bar has nothing on screen to keep.
    if (mPainted == CurrentLook())
        return;
    QScrollBar::sliderChange(change);
}

void QtThumbScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // Recorded on every paint, whatever caused it, so the next comparison is with what is really
    // on screen.
    mPainted = CurrentLook();
}
