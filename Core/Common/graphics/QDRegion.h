// The old drawing layer's region, stood in for by a set of disjoint rectangles.
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"

#include <vector>

// Invariant: the rectangles are non-empty and do not overlap; together they are the area.
class QDRegion {
public:
    bool IsEmpty() const { return mRects.empty(); }
    const std::vector<Rect>& GetRects() const { return mRects; }

    void Add(const Rect& rect);
    void Subtract(const Rect& rect);

private:
    std::vector<Rect> mRects;
};

using RgnHandle = QDRegion*;
