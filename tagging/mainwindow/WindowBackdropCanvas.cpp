#include "tagging/mainwindow/WindowBackdropCanvas.h"

#include "platform/rbframework/Picture.h"
#include "platform/rbframework/Window.h"

#include <memory>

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
    if (Width() <= 1 || Height() <= 1)
        return;
    // A new picture is white.
    Canvas::SetBackdrop(std::make_shared<Picture>(Width(), Height(), 32));
}
