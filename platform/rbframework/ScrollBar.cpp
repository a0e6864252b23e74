/*
 * Forwards range, value and steps to a QScrollBar, which holds all the state and enforces the
 * range. Its valueChanged signal raises ValueChanged, also when code moves the value, so a handler
 * can run inside a setter.
 */
#include "platform/rbframework/ScrollBar.h"

#include <QScrollBar>

ScrollBar::ScrollBar() : Control(new QScrollBar(Qt::Vertical))
{
    QObject::connect(Bar(), &QScrollBar::valueChanged, Bar(), [this] { ValueChanged(); });
}

QScrollBar* ScrollBar::Bar() const
{
    return static_cast<QScrollBar*>(Widget());
}

int ScrollBar::Minimum() const
{
    return Bar()->minimum();
}

int ScrollBar::Maximum() const
{
    return Bar()->maximum();
}

void ScrollBar::SetMinimum(int minimum)
{
    // Qt raises the maximum if it would lie below the new minimum, and moves the value into the
    // new range.
    Bar()->setMinimum(minimum);
}

void ScrollBar::SetMaximum(int maximum)
{
    Bar()->setMaximum(maximum);
}

int ScrollBar::Value() const
{
    return Bar()->value();
}

void ScrollBar::SetValue(int value)
{
    Bar()->setValue(value);
}

int ScrollBar::LineStep() const
{
    return Bar()->singleStep();
}

void ScrollBar::SetLineStep(int step)
{
    Bar()->setSingleStep(step);
}

int ScrollBar::PageStep() const
{
    return Bar()->pageStep();
}

void ScrollBar::SetPageStep(int step)
{
    Bar()->setPageStep(step);
}

void ScrollBar::BoundsChanged()
{
    // A square bar stays vertical.
    Bar()->setOrientation(Width() > Height() ? Qt::Horizontal : Qt::Vertical);
}
