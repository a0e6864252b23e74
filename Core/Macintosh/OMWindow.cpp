#include "Core/Macintosh/OMWindow.h"

#include "carbon-wrappers/OMCRef.h"

#include <algorithm>

namespace {

constexpr std::int32_t kLargestCoordinate = 32767;
constexpr std::size_t kLongestTitle = 255;

SInt16 Coordinate(std::int32_t value)
{
    return static_cast<SInt16>(std::clamp(value, -kLargestCoordinate, kLargestCoordinate));
}

OBGenericRect<std::int32_t> BoundsOf(WindowRef window, WindowRegionCode region)
{
    Rect bounds{};
    GetWindowBounds(window, region, &bounds);
    return OBGenericRect<std::int32_t>(bounds);
}

} // namespace

OMWindow::OMWindow(WindowRef window, LCommander* superCommander) : LWindow(window, superCommander) {}

void OMWindow::FinishCreate()
{
    SetWindowState(GetInitialWindowState());
}

OBGenericRect<std::int32_t> OMWindow::GetContentBounds() const
{
    return BoundsOf(GetMacWindow(), kWindowContentRgn);
}

void OMWindow::SetContentBounds(const OBGenericRect<std::int32_t>& bounds)
{
    const Rect rect{Coordinate(bounds.Top()), Coordinate(bounds.Left()), Coordinate(bounds.Bottom()),
                    Coordinate(bounds.Right())};
    SetWindowBounds(GetMacWindow(), kWindowContentRgn, &rect);
}

OBGenericRect<std::int32_t> OMWindow::GetStructureWidths() const
{
    const auto content = GetContentBounds();
    const auto structure = BoundsOf(GetMacWindow(), kWindowStructureRgn);
    const std::int32_t left = content.Left() - structure.Left();
    const std::int32_t top = content.Top() - structure.Top();
    const std::int32_t right = structure.Right() - content.Right();
    const std::int32_t bottom = structure.Bottom() - content.Bottom();
    return {left, top, right, bottom};
}

void OMWindow::Show()
{
    LWindow::Show();
}

void OMWindow::Hide()
{
    LWindow::Hide();
}

bool OMWindow::IsVisible() const
{
    return LPane::IsVisible();
}

std::string OMWindow::GetTitle() const
{
    CFStringRef title = nullptr;
    CopyWindowTitleAsCFString(GetMacWindow(), &title);
    return OMCString(title, true).ToStdString();
}

void OMWindow::SetTitle(const std::string& title)
{
    SetWindowTitleWithCFString(GetMacWindow(), OMCString(title.substr(0, kLongestTitle)).Get());
}

OBWindowState OMWindow::GetWindowState() const
{
    return {0, GetContentBounds(), IsVisible()};
}

OBGenericRect<std::int32_t> OMWindow::GetScreenBounds() const
{
    Rect screen{};
    GetAvailableWindowPositioningBounds(GetMacWindow(), &screen);
    return OBGenericRect<std::int32_t>(screen);
}
