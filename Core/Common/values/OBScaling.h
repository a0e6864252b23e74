// Conversions between document coordinates and zoomed device coordinates. Every rounding is
// floor(v + 0.5), so halves go up on both sides of zero.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"

// Document to device.
OBGenericPoint<int> OBScalePoint(const OBGenericPoint<int>& point, double factor);
// Both corners are scaled, so the extent is a difference of rounded corners.
OBGenericRect<int> OBScaleRect(const OBGenericRect<int>& rect, double factor);
// Device back to document.
OBGenericPoint<int> OBScaledPoint(const OBGenericPoint<int>& point, double factor);
OBGenericRect<int> OBUnscaleRect(const OBGenericRect<int>& rect, double factor);
