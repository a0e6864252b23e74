// The mouse wheel over a text scroller: it moves the scroller's bar by the wheel's delta and has the bar report an
// arrow click, so the text scrolls as the arrows scroll it, also while the keys are elsewhere.
#pragma once

#include "Core/Macintosh/controls/OMScrollWheelAttachment.h"

class LScrollBar;

class OMPSScrollWheelAttachment : public OMScrollWheelAttachment {
public:
    // Either bar may be missing; the wheel then does nothing on its axis.
    OMPSScrollWheelAttachment(LScrollBar* verticalBar, LScrollBar* horizontalBar)
        : mVerticalBar(verticalBar), mHorizontalBar(horizontalBar)
    {
    }

protected:
    void ScrollWheel(bool vertical, int delta) override;

private:
    LScrollBar* mVerticalBar;
    LScrollBar* mHorizontalBar;
};
