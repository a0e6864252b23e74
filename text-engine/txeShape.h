// Shapes: lists of rectangles with their bounds (record 0), for the visible, page and exclusion areas and the
// highlight, with the set operations and the two queries that place lines in complex page areas.
#pragma once

#include "text-engine/txeMemory.h"
#include "text-engine/txeRecords.h"

// Kind bits.
inline constexpr std::uint32_t kTxeShapeSeveral = 0x1;
inline constexpr std::uint32_t kTxeShapeWidthsDiffer = 0x2;
inline constexpr std::uint32_t kTxeShapeRisesAbovePrevious = 0x4;
inline constexpr std::uint32_t kTxeShapeOverlaps = 0x8;
inline constexpr std::uint32_t kTxeShapeTouches = 0x10;

txeMemory txeNewShape(txeMemoryGlobals* globals, const txeRect* rect);
// The shape becomes the rectangle, or empty when none is given.
void txeSetShapeRect(txeMemory shape, const txeRect* rect);
void txeComputeShapeBounds(txeMemory shape);
void txeDisposeShape(txeMemory shape);
// Empty with fewer than two records or bounds without height or width.
int txeShapeIsEmpty(txeMemory shape);
int txeShapesEqual(txeMemory a, txeMemory b);
// The bounds, in the shape's first record; empty for a shape without records. Inline, as laying out a block asks
// for the page area's bounds again and again.
inline void txeShapeBounds(txeRect* out, txeMemory shape)
{
    if (!txeGetRecordIfAny(shape, 0, out))
        *out = {};
}

// A walk holds a use of the shape that its owner ends.
void txeBeginShapeWalk(txeMemory shape, txeShapeWalk* walk);
// Refreshes the walk after its shape changed, beginning a use when asked; the address of rectangle 1.
txeRect* txeReopenShapeWalk(txeShapeWalk* walk, txeBeginUse use);
// From the 0-based position, the next rectangle that meets the given one: 1 with the intersection, the position
// moved past it; 0 when none is left.
int txeNextRectMeeting(std::int32_t* position, const txeShapeWalk* walk, const txeRect* rect, txeRect* intersection);
// The 1-based index of the first rectangle that meets the given one, 0 when none does.
std::int32_t txeCoordinatesdexInShape(txeMemory shape, const txeRect* rect);
void txeOffsetShape(txeMemory shape, std::int32_t horizontal, std::int32_t vertical);
int txeShapeMeetsRect(const txePoint* offset, txeMemory shape, const txeRect* rect, txeRect* intersection);
// The 1-based index of the first rectangle holding the point, each scaled and shrunk by the inset pair first.
std::int32_t txePointInShape(txeMemory shape, const txePoint* point, const txePoint* offset,
                             const txeScaling* scaling, const txePoint* inset);

void txeAddRectToShape(txeShapeWalk* walk, const txeRect* rect);
void txeAddRect(txeMemory shape, const txeRect* rect);
int txeSectShapes(txeMemory result, txeMemory a, txeMemory b);
// -1 when b encloses a, 0 when they do not meet, else the pieces of a outside b: above, left, right, below.
int txeRectDifference(const txeRect* a, const txeRect* b, txeRect pieces[4]);
// The result becomes the part of t outside s.
void txeShapeDifference(txeMemory s, txeMemory t, txeMemory result);
void txeNormalizeShape(txeShapeWalk* walk);
std::uint32_t txeShapeKind(txeMemory shape);
void txeInsetShapeEdges(txeMemory shape, std::int32_t horizontal, std::int32_t vertical);
void txeScaleShape(txeMemory shape, const txeScaling* scaling);
void txeScaleShapeToDevice(txeDocument* document, txeMemory shape, std::int16_t first, std::int16_t second);

// Line layout's span query: the pieces of the band that the exclusion area occupies, listed from record 1 of the
// span list sorted by left edge; 0 when the band is free. The band narrows where a side is too small for a line.
std::int32_t txeOccupiedSpans(txeDocument* document, txeRect* band, std::int32_t minimumWidth,
                              std::int32_t* nextBottom, std::int32_t offset, txeMemory spanList);
// Line layout's fit query: the line takes the width of the shape rectangle at the 1-based index, narrowed over
// rectangles stacked below it while it needs their height; 1 when it fits.
int txeFitLineRect(txeRect* line, const txePoint* offset, std::int32_t* index, std::int32_t minimumWidth,
                   txeMemory shape);
