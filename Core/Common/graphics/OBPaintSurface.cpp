/*
 * Holds a surface's window, pane, bounds, origin and scale, and passes invalidation on to the
 * window. The default surface takes its implementation from the graphics factory, so a factory
 * must be installed before one is constructed.
 */
#include "Core/Common/graphics/OBPaintSurface.h"

#include "Core/Common/graphics/OBGraphicsFactory.h"

OBPaintSurfaceImp::OBPaintSurfaceImp(OBSurfaceWindow* window, OBSurfacePane* pane,
                                     const OBGenericRect<int>& bounds, const OBGenericPoint<int>& origin,
                                     double scale)
    : mWindow(window), mPane(pane), mBounds(bounds), mOrigin(origin), mScale(scale)
{
}

bool OBPaintSurfaceImp::operator==(const OBPaintSurfaceImp& other) const
{
    // Window and pane compare by address, the scale exactly.
    return mWindow == other.mWindow && mPane == other.mPane && mBounds == other.mBounds &&
           mOrigin == other.mOrigin && mScale == other.mScale;
}

OBPaintSurface::OBPaintSurface() : mImp(OBGraphicsFactory::Get().NewPaintSurface()) {}

OBPaintSurface::OBPaintSurface(std::unique_ptr<OBPaintSurfaceImp> imp) : mImp(std::move(imp)) {}

void OBPaintSurface::Invalidate(const OBGenericRect<int>& rect)
{
    if (HasWindow())
        mImp->mWindow->InvalidateRect(rect);
}
