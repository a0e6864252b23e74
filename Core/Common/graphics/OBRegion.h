// An area for clipping and painting, owning or borrowing the drawing layer's region.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/QDRegion.h"

#include <memory>

enum class OBRegionOwnership { Borrowed, Owned };

// Rectangles are clamped to 16-bit coordinates as they enter. A borrowed region is never
// disposed here; a copy is always owned.
class OBRegion {
public:
    OBRegion();
    OBRegion(RgnHandle region, OBRegionOwnership ownership);
    explicit OBRegion(const OBGenericRect<int>& rect);
    OBRegion(const OBRegion& other);
    OBRegion& operator=(const OBRegion& other);
    virtual ~OBRegion();

    bool IsEmpty() const { return mRegion->IsEmpty(); }
    void AddRect(const OBGenericRect<int>& rect);
    void SubtractRect(const OBGenericRect<int>& rect);

    RgnHandle GetRgnHandle() const { return mRegion; }

private:
    RgnHandle mRegion;
    OBRegionOwnership mOwnership;
};
