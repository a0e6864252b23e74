/*
 * Converts points between a view, its port and the screen by way of the pane, with port
 * coordinates as the middle step between local and global. Without a window the port is null and
 * the bounds are empty.
 */
#include "Core/Macintosh/graphics/OMPaintSurface.h"

#include <cstdint>

namespace {

// The view library's points hold 16 bits per coordinate.
OBGenericPoint<int> Cut(const OBGenericPoint<int>& point)
{
    // The casts wrap instead of clamping: 40000 becomes -25536.
    return {static_cast<std::int16_t>(point.mX), static_cast<std::int16_t>(point.mY)};
}

} // namespace

Drawing::Port* OMPaintSurface::GetPort() const
{
    return mWindow ? mWindow->GetPort() : nullptr;
}

OBGenericPoint<int> OMPaintSurface::LocalToGlobal(const OBGenericPoint<int>& point) const
{
    if (!mPane)
        return point;
    // The pane converts just the local origin, and the point is added afterwards in full int, so a
    // coordinate of 40000 survives here.
    return point + mPane->PortToGlobal(mPane->LocalToPort(OBGenericPoint<int>()));
}

OBGenericPoint<int> OMPaintSurface::GlobalToLocal(const OBGenericPoint<int>& point) const
{
    return mPane ? mPane->PortToLocal(mPane->GlobalToPort(Cut(point))) : point;
}

OBGenericPoint<int> OMPaintSurface::LocalToPort(const OBGenericPoint<int>& point) const
{
    return mPane ? mPane->LocalToPort(Cut(point)) : point;
}

OBGenericPoint<int> OMPaintSurface::PortToLocal(const OBGenericPoint<int>& point) const
{
    return mPane ? mPane->PortToLocal(Cut(point)) : point;
}

OBGenericRect<int> OMPaintSurface::GetWindowBounds() const
{
    return mWindow ? mWindow->GetStructureBounds() : OBGenericRect<int>();
}
