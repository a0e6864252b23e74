/*
 * Centres a window over the frontmost other visible window, or over the available screen area when
 * there is none, then moves it to fit that area. A rectangle to keep clear decides the height
 * instead.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

void PlaceOverFrontWindow(WindowRef window, const Rect* keepClear)
{
    Rect bounds{};
    Rect area{};
    if (GetWindowBounds(window, kWindowStructureRgn, &bounds) != noErr ||
        GetAvailableWindowPositioningBounds(window, &area) != noErr)
        return;
    // Without a rectangle, a window already moved from the origin stays put.
    if (keepClear == nullptr && (bounds.left != 0 || bounds.top != 0))
        return;
    Rect over = area;
    for (WindowRef front = GetWindowList(); front != nullptr; front = GetNextWindow(front))
        if (front != window && IsWindowVisible(front)) {
            GetWindowBounds(front, kWindowStructureRgn, &over);
            break;
        }
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    int top = (over.top + over.bottom - height) / 2;
    // With the area ending at 600, a height of 200 and a rectangle from 350 to 420, 620 is too
    // low, so the top is 150.
    if (keepClear != nullptr)
        top = keepClear->bottom + height <= area.bottom ? keepClear->bottom : keepClear->top - height;
    // The lower bound wins when the window is larger than the area, keeping its top left corner in
    // view.
    const auto inside = [](int place, int low, int high) { return std::max(low, std::min(place, high)); };
    MoveWindowStructure(window, static_cast<SInt16>(inside((over.left + over.right - width) / 2, area.left, area.right - width)),
                        static_cast<SInt16>(inside(top, area.top, area.bottom - height)));
}
