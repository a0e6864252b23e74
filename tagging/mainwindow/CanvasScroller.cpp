/*
 * Turns the bar's value into a canvas offset.
 */
#include "tagging/mainwindow/CanvasScroller.h"

#include "tagging/mainwindow/ScriptCanvas.h"

CanvasScroller::CanvasScroller()
{
    ValueChanged = [this] {
        if (!DoNotScroll)
            ScrollMe();
    };
}

void CanvasScroller::ScrollMe()
{
    // The sign turns over: value 40 moves the canvas to -40, showing lower text.
    if (MyCanvas)
        MyCanvas->ScrollMe(0, -Value());
}
