// A progress bar. A value above the maximum is kept as given and shown as full.
#pragma once

#include "platform/rbframework/Control.h"

class ProgressBar : public Control {
public:
    ProgressBar();

    int Maximum() const { return mMaximum; }
    void SetMaximum(int maximum);
    int Value() const { return mValue; }
    void SetValue(int value);

private:
    void Show();

    int mMaximum = 100;
    int mValue = 0;
};
