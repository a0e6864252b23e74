// Paint surfaces for styled texts under test: made by a graphics factory that offers nothing else.
#pragma once

#include "Core/Common/graphics/OBPaintSurface.h"
#include "tests/Core/Common/FakeGraphicsFactory.h"

#include <memory>

// A window without a port of its own.
class NoWindow : public OBSurfaceWindow {
public:
    Drawing::Port* GetPort() override { return nullptr; }
    OBGenericRect<int> GetStructureBounds() const override { return {}; }
    void InvalidateRect(const OBGenericRect<int>&) override {}
};

// A surface on a window, or on none, whose coordinates are its view's.
class TestSurface : public OBPaintSurfaceImp {
public:
    explicit TestSurface(OBSurfaceWindow* window, const OBGenericRect<int>& bounds = {})
        : OBPaintSurfaceImp(window, nullptr, bounds, {}, 1.0)
    {
    }
    OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const override { return point; }
    OBGenericRect<int> GetWindowBounds() const override { return {}; }
};

class SurfaceFactory : public FakeGraphicsFactory {
public:
    std::unique_ptr<OBPaintSurfaceImp> NewPaintSurface() override { return std::make_unique<TestSurface>(nullptr); }
};
