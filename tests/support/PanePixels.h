// Reads what a pane shows: the pixels of its window's port, or of the image the window puts on screen, inside the
// pane's frame.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/framework/LPane.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"

#include <QImage>

#include <algorithm>

// Pixels of the colour in a rectangle of the pane (local coordinates), clipped to the pane's frame.
inline int PanePixelsIn(const QImage& image, const LPane& pane, QRgb colour, const OBGenericRect<int>& local)
{
    const Drawing::Rect frame = pane.CalcPortFrameRect();
    const int top = std::max<int>(frame.top, frame.top + local.Top());
    const int bottom = std::min<int>(frame.bottom, frame.top + local.Bottom());
    const int left = std::max<int>(frame.left, frame.left + local.Left());
    const int right = std::min<int>(frame.right, frame.left + local.Right());
    int count = 0;
    for (int v = top; v < bottom; ++v)
        for (int h = left; h < right; ++h)
            count += image.pixel(h, v) == colour;
    return count;
}

// As drawn into the window's port.
inline int PanePixels(const LPane& pane, QRgb colour, const OBGenericRect<int>& local = {0, 0, 10000, 10000})
{
    return PanePixelsIn(static_cast<Drawing::ImagePort*>(pane.GetWindow()->GetPort())->GetImage(), pane, colour,
                        local);
}

// As the window last painted itself on screen.
inline int ShownPanePixels(const LPane& pane, QRgb colour, const OBGenericRect<int>& local = {0, 0, 10000, 10000})
{
    return PanePixelsIn(GetWindowPortImage(pane.GetWindow()->GetMacWindow()), pane, colour, local);
}

// The column a caret is drawn in: just left of the place a text gives for its offset.
inline OBGenericRect<int> CaretColumn(const OBGenericRect<int>& caretRect)
{
    return {caretRect.Left() - 1, caretRect.Top(), caretRect.Left(), caretRect.Bottom()};
}
