// The paint surface of a text edited in a host view: the view's own port, its bounds, and conversions through the
// view's window. The surface is its own window, so the text binds to the view's port and its invalidations redraw
// the view.
#pragma once

#include "Core/Common/graphics/OBPaintSurface.h"

class HostView;

class OMCocoaPaintSurface : public OBPaintSurfaceImp, public OBSurfaceWindow {
public:
    // The view outlives the surface.
    explicit OMCocoaPaintSurface(HostView& view);
    // The view's area at (0, 0).
    static OBGenericRect<int> ViewBounds(const HostView& view);

    OBGenericRect<int> GetBounds() const override;
    Drawing::Port* GetPort() const override { return mPort; }
    OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const override;
    // The view's port is its own, so its coordinates are the view's.
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericRect<int> GetWindowBounds() const override;

    // --- The view as the surface's window ---
    Drawing::Port* GetPort() override { return mPort; }
    OBGenericRect<int> GetStructureBounds() const override { return GetWindowBounds(); }
    void InvalidateRect(const OBGenericRect<int>& rect) override;

private:
    HostView& mView;
    // The view's own port, which lasts as long as the view: a surface stays usable, and has its window, for its
    // whole life, so it needs no check that the view still draws there.
    Drawing::Port* mPort;
};
