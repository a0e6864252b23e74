// Hands the vertical turns of the mouse wheel over a pane to a function, with their delta; sideways turns do nothing.
#pragma once

#include "Core/Macintosh/controls/OMScrollWheelAttachment.h"

#include <functional>
#include <utility>

class OMVerticalWheel : public OMScrollWheelAttachment {
public:
    explicit OMVerticalWheel(std::function<void(int)> scroll) : mScroll(std::move(scroll)) {}

protected:
    void ScrollWheel(bool vertical, int delta) override
    {
        if (vertical)
            mScroll(delta);
    }

private:
    std::function<void(int)> mScroll;
};
