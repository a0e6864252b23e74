/*
 * Answers the neutral window interface by asking the toolbox about the underlying window each
 * time, so no bounds or titles are cached here. Rectangles are widened to 32 bits on the way out
 * and clamped to 16 on the way in.
 */
#include "Core/Macintosh/base/OMFrameworkWindow.h"

#include "carbon-wrappers/OMCRef.h"

#include <algorithm>

namespace {

constexpr std::int32_t kLargestCoordinate = 32767;
constexpr std::size_t kLongestTitle = 255;

SInt16 Coordinate(std::int32_t value)
{
    // Clamping must come before the cast: 40000 becomes 32767, where the cast alone would wrap to
    // -25536.
    return static_cast<SInt16>(std::clamp(value, -kLargestCoordinate, kLargestCoordinate));
}

OBGenericRect<std::int32_t> BoundsOf(WindowRef window, WindowRegionCode region)
{
    Rect bounds{};
    GetWindowBounds(window, region, &bounds);
    return OBGenericRect<std::int32_t>(bounds);
}

} // namespace

template <class TWindow>
OBGenericRect<std::int32_t> OMFrameworkWindow<TWindow>::GetContentBounds() const
{
    return BoundsOf(this->GetMacWindow(), kWindowContentRgn);
}

template <class TWindow>
void OMFrameworkWindow<TWindow>::SetContentBounds(const OBGenericRect<std::int32_t>& bounds)
{
    // The toolbox rectangle lists top before left and bottom before right, unlike OBGenericRect.
    const Rect rect{Coordinate(bounds.Top()), Coordinate(bounds.Left()), Coordinate(bounds.Bottom()),
                    Coordinate(bounds.Right())};
    SetWindowBounds(this->GetMacWindow(), kWindowContentRgn, &rect);
}

// Gives the frame's thickness on each side, not a position. With content at left 10, top 40, right
// 110, bottom 140 inside a structure of 5, 18, 115, 145, the result is 5, 22, 5, 5.
template <class TWindow>
OBGenericRect<std::int32_t> OMFrameworkWindow<TWindow>::GetStructureWidths() const
{
    const auto content = GetContentBounds();
    const auto structure = BoundsOf(this->GetMacWindow(), kWindowStructureRgn);
    const std::int32_t left = content.Left() - structure.Left();
    const std::int32_t top = content.Top() - structure.Top();
    const std::int32_t right = structure.Right() - content.Right();
    const std::int32_t bottom = structure.Bottom() - content.Bottom();
    return {left, top, right, bottom};
}

template <class TWindow>
std::string OMFrameworkWindow<TWindow>::GetTitle() const
{
    CFStringRef title = nullptr;
    CopyWindowTitleAsCFString(this->GetMacWindow(), &title);
    // The wrapper takes over the copied reference and releases it.
    return OMCString(title, true).ToStdString();
}

template <class TWindow>
void OMFrameworkWindow<TWindow>::SetTitle(const std::string& title)
{
    SetWindowTitleWithCFString(this->GetMacWindow(), OMCString(title.substr(0, kLongestTitle)).Get());
}

template <class TWindow>
OBWindowState OMFrameworkWindow<TWindow>::GetWindowState() const
{
    return {0, GetContentBounds(), IsVisible()};
}

template <class TWindow>
OBGenericRect<std::int32_t> OMFrameworkWindow<TWindow>::GetScreenBounds() const
{
    Rect screen{};
    GetAvailableWindowPositioningBounds(this->GetMacWindow(), &screen);
    return OBGenericRect<std::int32_t>(screen);
}

// The method bodies are not in the header, so a further window class needs its own instantiation
// here.
template class OMFrameworkWindow<LWindow>;
template class OMFrameworkWindow<LDialogBox>;
