// Where a styled text is shown: which window, which view inside it, which part of the view, at
// which scroll origin and scale. A text being printed or measured has a surface without window.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"

#include <memory>

namespace Drawing {
class Port;
}

// What a window offers the surfaces of the texts it shows; the platform's windows implement it.
class OBSurfaceWindow {
public:
    virtual ~OBSurfaceWindow() = default;
    virtual Drawing::Port* GetPort() = 0;
    // The window's outer bounds in global coordinates.
    virtual OBGenericRect<int> GetStructureBounds() const = 0;
    // Marks the rectangle, in port coordinates, for drawing at the window's next update.
    virtual void InvalidateRect(const OBGenericRect<int>& rect) = 0;
};

// The coordinate operations of the view that shows a text, as its view library provides them.
class OBSurfacePane {
public:
    virtual ~OBSurfacePane() = default;
    virtual OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> GlobalToPort(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> PortToGlobal(const OBGenericPoint<int>& point) const = 0;
};

class OBPaintSurfaceImp {
public:
    OBPaintSurfaceImp() = default;
    OBPaintSurfaceImp(OBSurfaceWindow* window, OBSurfacePane* pane, const OBGenericRect<int>& bounds,
                      const OBGenericPoint<int>& origin, double scale);
    virtual ~OBPaintSurfaceImp() = default;

    virtual OBGenericRect<int> GetBounds() const { return mBounds; }
    virtual Drawing::Port* GetPort() const { return nullptr; }
    virtual bool HasWindow() const { return mWindow != nullptr; }
    virtual OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const = 0;
    virtual OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const = 0;
    // The zero rectangle without a window.
    virtual OBGenericRect<int> GetWindowBounds() const = 0;

    // Window, pane, bounds, origin and scale all equal.
    bool operator==(const OBPaintSurfaceImp& other) const;

    OBSurfaceWindow* mWindow = nullptr;
    OBSurfacePane* mPane = nullptr;
    OBGenericRect<int> mBounds;
    OBGenericPoint<int> mOrigin;
    double mScale = 1.0;
};

class OBPaintSurface {
public:
    // Without window, pane or scale.
    OBPaintSurface();
    explicit OBPaintSurface(std::unique_ptr<OBPaintSurfaceImp> imp);

    OBSurfaceWindow* GetWindow() const { return mImp->mWindow; }
    bool HasWindow() const { return mImp->HasWindow(); }
    Drawing::Port* GetPort() const { return mImp->GetPort(); }
    OBGenericRect<int> GetBounds() const { return mImp->GetBounds(); }
    OBGenericPoint<int> LocalToGlobal(const OBGenericPoint<int>& point) const { return mImp->LocalToGlobal(point); }
    OBGenericPoint<int> GlobalToLocal(const OBGenericPoint<int>& point) const { return mImp->GlobalToLocal(point); }
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const { return mImp->LocalToPort(point); }
    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const { return mImp->PortToLocal(point); }
    OBGenericPoint<int> GetOrigin() const { return mImp->mOrigin; }
    void SetOrigin(const OBGenericPoint<int>& origin) { mImp->mOrigin = origin; }

    // The window draws the rectangle at its next update; nothing happens without a window.
    void Invalidate(const OBGenericRect<int>& rect);

    bool operator==(const OBPaintSurface& other) const { return *mImp == *other.mImp; }

private:
    std::shared_ptr<OBPaintSurfaceImp> mImp; // copies share it
};
