// An area of a port as a union of rectangles: what clips drawing and what regions paint.
#pragma once

#include "platform/drawing/DrawingTypes.h"

#include <vector>

namespace Drawing {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    // Rectangles that do not overlap and together cover the region.
    const std::vector<Rect>& Rects() const { return mRects; }
    bool IsEmpty() const { return mRects.empty(); }
    Rect Bounds() const;

    void Unite(const Region& other);
    void Intersect(const Region& other);
    void Offset(int dh, int dv);
    // Maps the region as `from` maps onto `to`, scaling each rectangle's edges.
    void Map(const Rect& from, const Rect& to);

    friend bool operator==(const Region&, const Region&) = default;

private:
    std::vector<Rect> mRects;
};

} // namespace Drawing
