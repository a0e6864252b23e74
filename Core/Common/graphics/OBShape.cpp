/*
 * Collects rectangles in order and recomputes the bounds after each addition, once any gaps are
 * closed.
 */
#include "Core/Common/graphics/OBShape.h"

void OBShape::Reset()
{
    mRects.clear();
    mBounds = {};
}

void OBShape::AddRect(const OBGenericRect<int>& rect)
{
    mRects.push_back(rect);
    if (mCloseGaps)
        CloseGaps();
    ComputeBounds();
}

OBRegion OBShape::ToRegion() const
{
    OBRegion region;
    for (const OBGenericRect<int>& rect : mRects)
        region.AddRect(rect);
    return region;
}

void OBShape::CloseGaps()
{
    // Tops and bottoms of 0-10 and 12-22 become 0-12 and 12-22; the last rectangle keeps its
    // bottom.
    for (std::size_t i = 0; i + 1 < mRects.size(); ++i)
        mRects[i].SetBottom(mRects[i + 1].Top());
}

void OBShape::ComputeBounds()
{
    OBGenericRect<int> bounds;
    for (const OBGenericRect<int>& rect : mRects)
        bounds = bounds.IsEmpty() ? rect : OBGenericRect<int>::Union(bounds, rect);
    mBounds = bounds;
}
