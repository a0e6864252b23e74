/*
 * Intersects, subtracts and bounds areas kept as unordered lists, comparing rectangles pair by
 * pair without sorting or merging the pieces. Subtraction passes the pieces left so far through
 * AddDifference once for each hole, so the list can grow with each hole taken out.
 */
#include "text-engine/internal/txeRegionMath.h"

#include <algorithm>

namespace {

bool IsEmpty(const txeShortRect& rect)
{
    // Touching edges and inverted corners both count as empty, so the cut of two disjoint
    // rectangles needs no separate test.
    return rect.bottom <= rect.top || rect.right <= rect.left;
}

// What is left of the rectangle outside the hole: up to four bands.
void AddDifference(const txeShortRect& rect, const txeShortRect& hole, txeRegionRects* out)
{
    const txeShortRect cut{std::max(rect.top, hole.top), std::max(rect.left, hole.left),
                           std::min(rect.bottom, hole.bottom), std::min(rect.right, hole.right)};
    if (IsEmpty(cut)) {
        out->push_back(rect);
        return;
    }
    // The upper and lower bands take the full width and the side bands just the cut's height, so
    // no two overlap. Given as top, left, bottom, right, 0,0,10,10 with the hole 2,3,5,6 leaves
    // 0,0,2,10 and 5,0,10,10 and 2,0,5,3 and 2,6,5,10.
    const txeShortRect bands[] = {{rect.top, rect.left, cut.top, rect.right},
                                  {cut.bottom, rect.left, rect.bottom, rect.right},
                                  {cut.top, rect.left, cut.bottom, cut.left},
                                  {cut.top, cut.right, cut.bottom, rect.right}};
    for (const txeShortRect& band : bands) {
        if (!IsEmpty(band))
            out->push_back(band);
    }
}

} // namespace

txeRegionRects txeIntersectRegions(const txeRegionRects& a, const txeRegionRects& b)
{
    txeRegionRects result;
    for (const txeShortRect& first : a) {
        for (const txeShortRect& second : b) {
            const txeShortRect cut{std::max(first.top, second.top), std::max(first.left, second.left),
                                   std::min(first.bottom, second.bottom), std::min(first.right, second.right)};
            if (!IsEmpty(cut))
                result.push_back(cut);
        }
    }
    return result;
}

txeRegionRects txeSubtractRegion(const txeRegionRects& from, const txeRegionRects& taken)
{
    txeRegionRects result = from;
    for (const txeShortRect& hole : taken) {
        txeRegionRects next;
        for (const txeShortRect& rect : result)
            AddDifference(rect, hole, &next);
        result = std::move(next);
    }
    return result;
}

txeShortRect txeRegionBounds(const txeRegionRects& region)
{
    // The bounds start from the first rectangle, not from zeros, which would pull in the origin.
    if (region.empty())
        return {};
    txeShortRect bounds = region.front();
    for (const txeShortRect& rect : region) {
        bounds.top = std::min(bounds.top, rect.top);
        bounds.left = std::min(bounds.left, rect.left);
        bounds.bottom = std::max(bounds.bottom, rect.bottom);
        bounds.right = std::max(bounds.right, rect.right);
    }
    return bounds;
}
