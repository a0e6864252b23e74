#include "Macintosh/app/OMWindowCascade.h"

#include "platform/LWindow.h"
#include "platform/MacWindows.h"

void OMPlaceAfter(LWindow& window, const LWindow& front)
{
    constexpr int kCascadeStep = 24;
    Rect screen;
    Rect frontBounds;
    Rect bounds;
    GetAvailableWindowPositioningBounds(front.GetMacWindow(), &screen);
    GetWindowBounds(front.GetMacWindow(), kWindowStructureRgn, &frontBounds);
    GetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &bounds);
    int left = frontBounds.left + kCascadeStep;
    int top = frontBounds.top + kCascadeStep;
    if (left + (bounds.right - bounds.left) > screen.right)
        left = screen.left;
    if (top + (bounds.bottom - bounds.top) > screen.bottom)
        top = screen.top;
    const Rect placed{static_cast<SInt16>(top), static_cast<SInt16>(left),
                      static_cast<SInt16>(top + bounds.bottom - bounds.top),
                      static_cast<SInt16>(left + bounds.right - bounds.left)};
    SetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &placed);
}
