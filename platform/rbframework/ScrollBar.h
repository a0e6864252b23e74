// A scroll bar, horizontal when wider than high. ValueChanged follows only a real change of the value.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/RBEvent.h"

class QScrollBar;

class ScrollBar : public Control {
public:
    ScrollBar();

    int Minimum() const;
    int Maximum() const;
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    int Value() const;
    // Clamped to the range.
    void SetValue(int value);
    int LineStep() const;
    void SetLineStep(int step);
    int PageStep() const;
    void SetPageStep(int step);

    RBEvent<void()> ValueChanged;

protected:
    void BoundsChanged() override;

private:
    QScrollBar* Bar() const;
};
