#include "platform/rbframework/ProgressBar.h"

#include <QProgressBar>

#include <algorithm>

ProgressBar::ProgressBar() : Control(new QProgressBar)
{
    Show();
}

void ProgressBar::SetMaximum(int maximum)
{
    mMaximum = std::max(maximum, 0);
    Show();
}

void ProgressBar::SetValue(int value)
{
    mValue = value;
    Show();
}

// Qt's bar ignores a value outside its range, so it is shown clamped.
void ProgressBar::Show()
{
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setRange(0, mMaximum);
    bar->setValue(std::clamp(mValue, 0, mMaximum));
}
