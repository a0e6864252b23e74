/*
 * Positions a window relative to others by their outer frames, title bars included. OMPlaceAfter
 * makes a single step from one given window; OMStepOffCoveredWindows repeats that step while the
 * window's top-left corner coincides with that of another visible one.
 */
#include "Macintosh/app/OMWindowCascade.h"

#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"

#include <algorithm>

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
    // Each axis wraps by itself. With a screen ending at 1024, a front window at 600 and a width
    // of 420, left becomes 624, and 624 + 420 = 1044 is too far, so left restarts at the screen's
    // edge while top may still step down.
    if (left + (bounds.right - bounds.left) > screen.right)
        left = screen.left;
    if (top + (bounds.bottom - bounds.top) > screen.bottom)
        top = screen.top;
    const Rect placed{static_cast<SInt16>(top), static_cast<SInt16>(left),
                      static_cast<SInt16>(top + bounds.bottom - bounds.top),
                      static_cast<SInt16>(left + bounds.right - bounds.left)};
    SetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &placed);
}

namespace {

Point TopLeftOf(const LWindow& window)
{
    Rect bounds;
    GetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &bounds);
    return {bounds.top, bounds.left};
}

} // namespace

void OMStepOffCoveredWindows(LWindow& window, const std::vector<LWindow*>& others)
{
    // A step can land on yet another window, so the corner is compared afresh each time. The bound
    // of one step per listed window ends the loop even when wrapping leads back to occupied
    // corners.
    for (std::size_t step = 0; step < others.size(); ++step) {
        const Point corner = TopLeftOf(window);
        const auto covered = std::find_if(others.begin(), others.end(), [&](const LWindow* other) {
            // The window itself may be in the list and would otherwise match its own corner.
            if (!other || other == &window || !other->IsVisible())
                return false;
            const Point otherCorner = TopLeftOf(*other);
            return otherCorner.h == corner.h && otherCorner.v == corner.v;
        });
        if (covered == others.end())
            return;
        OMPlaceAfter(window, **covered);
    }
}
