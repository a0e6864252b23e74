// The main window's hidden backdrop: it covers the window and holds a white picture of its size.
#pragma once

#include "platform/rbframework/Canvas.h"

class WindowBackdropCanvas : public Canvas {
public:
    // Covers the window's content and renews the picture.
    void ResizeMe();
    // A white picture of the canvas's size; a canvas 1 pixel wide or high keeps the one it has.
    void SetBackdrop();
};
