/*
 * Moves the canvas to the window's origin and full size first, because the white picture takes its
 * size from the canvas.
 */
#include "tagging/mainwindow/WindowBackdropCanvas.h"

#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/WhiteBackdrop.h"

void WindowBackdropCanvas::ResizeMe()
{
    const ::Window* window = Window();
    if (!window)
        return;
    SetBounds(0, 0, window->Width(), window->Height());
    SetBackdrop();
}

void WindowBackdropCanvas::SetBackdrop()
{
    SetWhiteBackdrop(*this);
}
