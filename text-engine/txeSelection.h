// The selection of a document: a caret or ranges kept as selection points, hit testing of points to offsets and
// back, click tracking, the highlight shape and the showing and hiding of caret and highlight.
#pragma once

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeRecords.h"

#include <vector>


// Click modifiers.
inline constexpr std::uint32_t kTxeClickCharacters = 0;  // no unit bit: the unit is one character
inline constexpr std::uint32_t kTxeClickExtend = 0x1;
inline constexpr std::uint32_t kTxeClickWords = 0x2;
inline constexpr std::uint32_t kTxeClickParagraphs = 0x4;
inline constexpr std::uint32_t kTxeClickLines = 0x8;
inline constexpr std::uint32_t kTxeClickRectangular = 0x10;
inline constexpr std::uint32_t kTxeClickAddRange = 0x20;
inline constexpr std::uint32_t kTxeClickStyleRuns = 0x40;
inline constexpr std::uint32_t kTxeClickFields = 0x80;
inline constexpr std::uint32_t kTxeClickUnits = 0xCE;
// Extending from the anchor: a range that begins before the anchor turns round first.
inline constexpr std::uint32_t kTxeClickFromAnchor = 0x4000;


// Bits of txePointLocation.
inline constexpr std::uint32_t kTxeInVisibleArea = 0x1;
inline constexpr std::uint32_t kTxeInPageArea = 0x2;
inline constexpr std::uint32_t kTxeInExclusionArea = 0x4;
inline constexpr std::uint32_t kTxeAboveTextBottom = 0x8;
inline constexpr std::uint32_t kTxeLeftOfText = 0x20;
inline constexpr std::uint32_t kTxeRightOfText = 0x40;
inline constexpr std::uint32_t kTxeAboveText = 0x80;
inline constexpr std::uint32_t kTxeBelowText = 0x100;
inline constexpr std::uint32_t kTxeOnFirstListMark = 0x200;
inline constexpr std::uint32_t kTxeOnSecondListMark = 0x400;


// Hit-test flags: only boundaries at or left of the point count; the offset may stay inside hidden text.
inline constexpr std::int32_t kTxeHitAtOrBefore = 0x1;
inline constexpr std::int32_t kTxeHitKeepsHidden = 0x2;

// The default PointToOffsetHook: the selection point nearest a point in document coordinates.
void txeHitTest(txeDocument* document, const txePoint* point, std::int32_t flags, txeSelectionPoint* result);
// Recomputes the point's line index and places from its offset.
void txeLocatePoint(txeDocument* document, txeSelectionPoint* point);

// The caret's rectangle at the offset (-1: the first point) in view coordinates; 1 for a caret selection.
std::int32_t txeCaretRect(txeMemory document, std::int32_t offset, txeRect* rect);
void txeSetCaretOffset(txeMemory document, std::int32_t offset);
void txeSelectionBounds(txeMemory document, std::int32_t* least, std::int32_t* greatest);
std::int32_t txeRangeCount(txeMemory document);
std::int32_t txeCaretVisible(txeMemory document);
// The selected ranges, each ordered and all in text order; empty for a caret.
std::vector<txeOffsetPair> txeSelectedRanges(txeDocument* document);

// Sets one range (or adds one with kTxeClickAddRange) from two offsets (-1: the selection start), widened by the
// unit bits.
void txeSelectOffsets(txeMemory document, std::int32_t start, std::int32_t end, std::uint32_t units, txeDraw draw);
// Whether a hit starts a new selection or extends the last range.
enum class txeSelectionChange { Replace, Extend };
// The selection after a hit at the point; when drawn, a caret is given the caret mode.
void txeSelectPoint(txeDocument* document, const txeSelectionPoint* point, std::uint32_t modifiers,
                    txeSelectionChange change, std::int16_t caretMode, txeDraw draw);
// Whether dragging beyond the visible area scrolls the text.
enum class txeAutoScroll { No, Yes };
// Tracks one phase of a click at a device point; on mouse down and up, the complement of the start of the range mark
// that holds the selection (its procedure told of the click), else 0.
std::int32_t txeTrackClick(txeMemory document, const txePoint* point, std::int16_t phase, std::uint32_t modifiers,
                           std::int32_t reference, txeAutoScroll autoScroll);
// The unit around the offset that the modifiers' unit bit names.
void txeUnitRange(txeDocument* document, std::uint32_t modifiers, std::int32_t offset, std::int32_t* start,
                  std::int32_t* end, txeBoundsDirection direction);
// A device point in document coordinates.
void txeScreenToDocument(txeDocument* document, const txePoint* point, txePoint* out);

// The default MultiRangeHook: the shape, in document coordinates, that the ranges cover.
void txeRangesToShape(txeDocument* document, txeSelectionPoint* points, std::int32_t rangeCount, txeMemory shape);
void txeBuildHighlightShape(txeDocument* document, txeSelectionPoint* points, std::int32_t rangeCount,
                            txeMemory shape);
void txeUpdateHighlightShape(txeDocument* document);
// The default HighlightHook: paints the shape's rectangles, moved to the view, as highlighted.
void txePaintHighlightShape(txeDocument* document, txeMemory shape);

// Whether hiding the selection opens a drawing bracket of its own around the work.
enum class txeOwnBracket { No, Yes };
void txeHideSelection(txeDocument* document, txeOwnBracket bracket);
void txeShowSelection(txeDocument* document, std::int16_t mode);
// With hide, hides a range selection or a shown caret before an edit changes what lies under it.
void txeHideForEdit(txeDocument* document, bool hide);
// Gives the caret hook the mode for the caret point, unless caret drawing is off or a range is selected.
void txeDrawCaretMode(txeMemory document, std::int16_t mode);
// Every point is placed again before its next use; with hide a shown caret is taken away first, while its old place
// is still known.
void txeInvalidatePoints(txeDocument* document, bool hide);

// The first pair of neighbouring points with equal offsets, at the index: an empty range, or two ranges that touch.
// How many points to delete there (2; 1 when it was the only range, which becomes a caret), the range count lowered
// already; 0 when there is none.
std::int32_t txeRemoveEmptyRange(txeDocument* document, std::int32_t* index);
void txeSwapPoints(txeSelectionPoint* pair);
// The last range's first point (the caret's point), the points left in use for the caller.
txeSelectionPoint* txeCurrentPoints(txeDocument* document);

enum class txeRectScale { None, Device };
// The bounding rectangle of the range's text (none: the selection's), from the start's place on its visual line to
// the end's on its own, in document or view coordinates, scaled for the device or not. The baseline of the start's
// line record.
std::int32_t txeRangeRect(txeMemory document, const txeOffsetPair* range, txeCoordinates coordinates,
                          txeRectScale scale, txeRect* rect);
// The 1-based visual line holding the offset, counted over the whole text; an offset where a line begins belongs to
// the line before with endOfLine. 0 unless the document counts its lines.
std::int32_t txeLineNumberAt(txeMemory document, std::int32_t offset, bool endOfLine);
// Where a device point (plus the offset, which may be null) lies, as location bits.
std::uint32_t txePointLocation(txeMemory document, const txePoint* point, const txePoint* offset);

// Between events: blinks the caret and inserts typed-ahead characters; 1 when characters were inserted.
std::int32_t txeIdle(txeMemory document);
// 2 for each caret-off state that is set, else 1.
void txeGetCaretStates(txeMemory document, std::int16_t* first, std::int16_t* second);
// Each state: 0 keep, 1 on, 2 off; the styles hear of activation changes.
void txeSetActive(txeMemory document, std::int16_t first, std::int16_t second, txeDraw draw);
// Tells the procedure of the list's mark holding the selection's start of the click; the complement of the mark's
// start, or 0 when no mark holds it.
std::int32_t txeMarkClick(txeDocument* document, std::int16_t phase, std::uint32_t modifiers, txeMemory list);
// Moves the offset out of hidden text and out of the inside of a multi-byte character; 1 when it moved.
std::int32_t txeStepOffHidden(txeDocument* document, std::int32_t* offset);
