/*
 * Answers a text's geometry questions from a host view. Points become global by converting them
 * into the window and then adding the top left corner of the window's frame; the way back
 * subtracts that corner first and converts afterwards.
 */
#include "TxeText/Macintosh/OMCocoaPaintSurface.h"

#include "platform/qt-hosts/HostView.h"

namespace {

OBGenericRect<int> FromDrawing(const Drawing::Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Fractions are cut toward zero.
OBGenericPoint<int> Truncated(HIPoint point)
{
    // 10.6 becomes 10 and -0.5 becomes 0, so a point just left of or above the origin lands on it.
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

} // namespace

OMCocoaPaintSurface::OMCocoaPaintSurface(HostView& view)
    : OBPaintSurfaceImp(nullptr, nullptr, {}, {0, 0}, 1.0), mView(view), mPort(&view.GetPort())
{
    mWindow = this;
}

OBGenericRect<int> OMCocoaPaintSurface::ViewBounds(const HostView& view)
{
    return FromDrawing(view.GetBounds());
}

OBGenericRect<int> OMCocoaPaintSurface::GetBounds() const
{
    return ViewBounds(mView);
}

OBGenericPoint<int> OMCocoaPaintSurface::LocalToGlobal(const OBGenericPoint<int>& point) const
{
    const HIPoint inWindow = mView.ConvertToWindow({double(point.mX), double(point.mY)});
    const Drawing::Rect frame = mView.GetWindowFrame();
    return Truncated({inWindow.x + frame.left, inWindow.y + frame.top});
}

OBGenericPoint<int> OMCocoaPaintSurface::GlobalToLocal(const OBGenericPoint<int>& point) const
{
    const Drawing::Rect frame = mView.GetWindowFrame();
    return Truncated(mView.ConvertFromWindow({double(point.mX - frame.left), double(point.mY - frame.top)}));
}

OBGenericRect<int> OMCocoaPaintSurface::GetWindowBounds() const
{
    return FromDrawing(mView.GetWindowFrame());
}

void OMCocoaPaintSurface::InvalidateRect(const OBGenericRect<int>&)
{
    // The rectangle is not used; the view is marked for redraw without it.
    mView.SetNeedsDisplay();
}
