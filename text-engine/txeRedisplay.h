// Bringing the display up to date after a change: the lines of a range drawn block by block into the document's
// device (or another), what the text no longer covers repainted, and the page decorations drawn.
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>



// A line's place for the page frames: its page-area rectangle index (-1: none yet), top and bottom.
struct txeLinePlace {
    std::int32_t index = -1;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// The 0-based page of a page-area rectangle index, as a line record's shapeIndex names one; 0 unless the document is
// laid out on pages.
std::int32_t txePageOf(const txeDocument* document, std::uint32_t shapeIndex);

// Whether the caret is drawn again once the lines are redrawn.
enum class txeCaretAfter { Leave, Show };

// Redraws the lines from first to last (-1: the text end) in the given or the document's device and visible area;
// the first offset not drawn because it lies below the visible area, or the text size when all was reached.
std::int32_t txeRedisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first, std::int32_t last,
                          txeMemory visibleArea, const txePoint* scrollDelta, txeDrawMode mode, txeCaretAfter caret);
// txeRedisplay, then the page extras when they are due.
std::int32_t txeUpdateDisplay(txeDocument* document, txeGraphicDevice* device, std::int32_t first,
                              std::int32_t last, txeMemory visibleArea, const txePoint* scrollDelta,
                              txeDrawMode mode, txeCaretAfter caret);
// The rows of the device, top to bottom, that redisplays and page extras painted since the last call, which forgets
// them; bottom <= top when nothing was painted.
void txeTakeRedrawnRows(txeMemory document, std::int32_t* top, std::int32_t* bottom);
// While set, the redraw an edit asks for paints nothing and only adds the rows it would paint to those
// txeTakeRedrawnRows gives: the caller repaints them, once.
void txeSetEditRowsOnly(txeMemory document, bool rowsOnly);
// The redraw an edit asks for: mode 1 stands for 5.
void txeRedrawChange(txeDocument* document, std::int32_t first, std::int32_t last, txeDrawMode mode);

// Shows the range with the device, visible area and page area replaced for the call; each may be none.
void txeDisplayRange(txeMemory document, txeOffsetPair range, txeGraphicDevice* device, txeMemory visibleArea,
                     txeMemory pageArea, const txePoint* scrollDelta, txeDrawMode mode);
void txeDisplay(txeMemory document, txeGraphicDevice* device, txeMemory visibleArea, txeMemory pageArea,
                const txePoint* scrollDelta, txeDrawMode mode);

void txeDrawPageExtras(txeDocument* document, txeGraphicDevice* device, const txePoint* scrollDelta,
                       txeMemory visibleArea, txeDrawMode mode);
// The extras of the one page, on the document's device at its drawing origin.
void txeDrawPageExtrasOf(txeDocument* document, std::int32_t page, txeDrawMode mode);
// The page extras of mode -32: each page area of the page drawn through the page decorations.
void txeDrawPageAreas(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t page,
                      const txePoint* origin);
// Gives the DrawPageHook the parts of the pages between the previous line and the current one (from the page top
// when there is no previous line); the current line then becomes the previous one.
void txeDrawPageFrames(txeDocument* document, const txePoint* origin, txeLinePlace* previous,
                       const txeLinePlace* current);
// Scales the drawing information's start and end points and its rectangle when the document is scaled.
void txeScaleDrawRect(txeDocument* document, const txePoint* origin, txeDrawInfo* info);
// Opens a drawing bracket on the device (none: the document's) with the document's background; the hook's phase 1
// closes it.
void txeBeginDraw(txeDocument* document, txeGraphicDevice* device);
void txeEndDraw(txeDocument* document, txeGraphicDevice* device);

// Top of the first and bottom of the last record of the visual line holding the block-local offset.
void txeLineExtent(const txeTextBlock* block, std::int32_t localOffset, std::int32_t* top, std::int32_t* bottom);
// Characters of the segment to draw: a final control character is left out unless the style draws it.
std::int32_t txeTrimSegment(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                            std::int32_t segmentStart, std::int32_t length);
// A copy of the block's line records, the end record included.
std::vector<txeLineRecord> txeLineRecordsOf(const txeTextBlock& block);
