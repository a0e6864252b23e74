// The script view's scroll bar: a change of its value scrolls the canvas, unless the pane is setting the
// bar's range and value itself (DoNotScroll).
#pragma once

#include "platform/rbframework/ScrollBar.h"

class ScriptCanvas;

class CanvasScroller : public ScrollBar {
public:
    CanvasScroller();

    // Back to the top, scrolling the canvas with it.
    void SetToZero() { SetValue(0); }
    void ScrollMe();

    ScriptCanvas* MyCanvas = nullptr;
    bool DoNotScroll = false;
};
