// Clipping of the engine's drawing to the visible area, page area and exclusion area, and scrolling of a device's
// pixels without erasing what they uncover.
#pragma once

#include "text-engine/txeRecords.h"

enum class txeClipKind : std::int16_t { Document = 0, ShapeBounds = 1 };

// Clips the current port to the shape's bounds (the visible area when none), kept inside the device's update region
// or the clip the outermost drawing bracket found. The document's clip is rebuilt only when the view changed.
void txeSetDrawClip(txeDocument* document, txeClipKind kind, txeMemory shape);
// Moves the rectangle's pixels and returns the region they uncovered (with its bounds in the out rectangle when
// given): the device's update region, grown by it, when the device has one; else a new region the caller disposes.
txePlatformRegion txeScrollPixels(txeDocument* document, const txeRect* rect, std::int32_t horizontal,
                                  std::int32_t vertical, txeRect* uncoveredBounds);
// Erases the rectangle with the port's background, unmoved and unscaled.
void txeErasePageRect(txeDocument* document, const txeRect* rect);
