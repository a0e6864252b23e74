/*
 * Measures the window's structure, centres it over a chosen rectangle, then clamps the result to
 * the free area before moving it.
 */
#include "platform/toolbox/WindowPlacement.h"

#include "Core/Common/base/OBWindowState.h"

#include <cstdint>

void PlaceOverFrontWindow(WindowRef window, const Rect* keepClear)
{
    Rect bounds{};
    Rect area{};
    if (GetWindowBounds(window, kWindowStructureRgn, &bounds) != noErr ||
        GetAvailableWindowPositioningBounds(window, &area) != noErr)
        return;
    if (keepClear == nullptr && (bounds.left != 0 || bounds.top != 0))
        return;
    // The free area stands in when the loop finds no other visible window.
    Rect over = area;
    for (WindowRef front = GetWindowList(); front != nullptr; front = GetNextWindow(front))
        if (front != window && IsWindowVisible(front)) {
            GetWindowBounds(front, kWindowStructureRgn, &over);
            break;
        }
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    int top = (over.top + over.bottom - height) / 2;
    // An exact fit counts as room: with a bottom of 500, a height of 200 and an area ending at
    // 700, the top is 500.
    if (keepClear != nullptr)
        top = keepClear->bottom + height <= area.bottom ? keepClear->bottom : keepClear->top - height;
    const int left = (over.left + over.right - width) / 2;
    // Stays in 32 bits until clamped; only the kept corner is narrowed.
    const OBGenericRect<std::int32_t> wanted(left, top, left + width, top + height);
    const OBGenericRect<std::int32_t> kept = OBKeepOnScreen(wanted, OBGenericRect<std::int32_t>(area));
    MoveWindowStructure(window, static_cast<SInt16>(kept.Left()), static_cast<SInt16>(kept.Top()));
}
