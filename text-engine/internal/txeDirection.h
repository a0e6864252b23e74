// Writing direction: a paragraph's direction, the system direction's changes, and the mirroring and ordering of a
// line's segments for right-to-left paragraphs and runs.
//
// Only left-to-right scripts are installed on this platform, so the system direction is always left to right; the
// right-to-left paths run only for paragraphs whose direction is set to -1.
#pragma once

#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeRecords.h"


// -1 or 1: the paragraph's own direction, else the system's. Inline: it is asked for every line placed.
inline std::int32_t txeParagraphDirection(const txeGlobals*, const txeParRecord* paragraph)
{
    if (paragraph && (paragraph->writingDirection == kTxeRightToLeft || paragraph->writingDirection == kTxeLeftToRight))
        return paragraph->writingDirection;
    return txeSystemDirection();
}
// 1 when the system direction changed since the document last looked: every block is marked for mirroring, every
// caret point for recomputing, and the remembered caret place is forgotten.
std::int32_t txeCheckSystemDirection(txeDocument* document);
// With a count, the least left and greatest right of the first record and of the one count - 1 further on; with
// count 0, of every record up to and including the first that ends a visual line.
void txeLineSegmentsExtent(const txeLineRecord* first, std::int32_t count, std::int32_t* left, std::int32_t* right);
// The span's left and right become their mirror images in the box.
void txeMirrorSpan(const txeRect* box, txeRect* span, std::int32_t direction);
// Mirrors the extent of the record's same-direction group in the box; the shift of the group's left edge.
std::int32_t txeMirrorSegmentGroup(const txeRect* box, const txeLineRecord* record, std::int32_t direction);
// Moves each same-direction group of the records as a whole to its mirror place in the box.
void txeMirrorLineSegments(txeDocument* document, const txeRect* box, std::int32_t direction, txeLineRecord* first,
                           std::int32_t count);
// Places the records of each right-to-left group of one line in reverse order from the group's left edge.
void txeOrderRightToLeftSegments(txeLineRecord* records, std::int32_t count, const txeParRecord* paragraph);


// Adds to the shape the rectangles that highlight a range on one visual line of the block, from the top to the
// bottom of the start's segment. Without an end point the range runs to the line's end and the highlight on to the
// line box's trailing edge; without a start point it runs from the line's start and from the box's leading edge. A
// range that is exactly one whole line is highlighted from the line box's left edge.
void txeHighlightBlockRange(txeDocument* document, const txeTextBlock* block, txeMemory rectangles,
                            const txeSelectionPoint* start, const txeSelectionPoint* end, std::int32_t top,
                            const txeRect* lineBox);

// At a boundary between segments of different direction the caret has two places: the point's primary place goes
// to the outer edge of its segment's group when that group runs against the paragraph, else the secondary place
// goes to the edge of the neighbouring group. Both stay relative to the point's segment.
void txeAdjustCaretForDirection(txeDocument* document, const txeTextBlock* block, txeSelectionPoint* point);
