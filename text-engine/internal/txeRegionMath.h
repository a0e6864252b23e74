// Set operations on regions held as lists of platform rectangles, for the clips the graphics layer builds.
#pragma once

#include "text-engine/txeGeometry.h"

// Rectangles of the result never overlap when those of each operand do not.
txeRegionRects txeIntersectRegions(const txeRegionRects& a, const txeRegionRects& b);
txeRegionRects txeSubtractRegion(const txeRegionRects& from, const txeRegionRects& taken);
// The empty rectangle for an empty region.
txeShortRect txeRegionBounds(const txeRegionRects& region);
