// The paint surface of a text shown in a window's view: conversions go through the view's own
// coordinate operations, in the 16-bit coordinates of the view library.
#pragma once

#include "Core/Common/graphics/OBPaintSurface.h"

class OMPaintSurface : public OBPaintSurfaceImp {
public:
    using OBPaintSurfaceImp::OBPaintSurfaceImp;

    Drawing::Port* GetPort() const override;
    // Without a pane the four conversions answer their argument.
    OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const override;
    OBGenericRect<int> GetWindowBounds() const override;
};
