// Scrolling a document's view: how far it may scroll, scroll requests by unit, page, delta, offset or scroll-bar
// value, and the redraw that moves the view's pixels and draws only what they uncovered.
#pragma once

#include "text-engine/txeRecords.h"

// Scroll codes.
inline constexpr std::int16_t kTxeScrollNone = 0;
inline constexpr std::int16_t kTxeScrollUnit = 1;
inline constexpr std::int16_t kTxeScrollPage = 2;
inline constexpr std::int16_t kTxeScrollToStart = 3;
inline constexpr std::int16_t kTxeScrollToEnd = 4;


// Scroll-bar values fit 16 bits: extents above this are divided down.
inline constexpr std::int32_t kTxeScrollBarLimit = 16367;

void txeSetScrollUnits(txeMemory document, std::int16_t horizontalUnit, std::int16_t verticalUnit,
                       std::int16_t horizontalExtra, std::int16_t verticalExtra);
// Each out value may be null.
void txeGetScrollUnits(txeMemory document, std::int16_t* horizontalUnit, std::int16_t* verticalUnit,
                       std::int16_t* horizontalExtra, std::int16_t* verticalExtra);

void txeScrollExtent(txeDocument* document, txeRect* extent);
void txeMaxScroll(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical);
// Pixels one code scrolls; positive towards the start.
std::int32_t txeHorizontalScrollAmount(txeDocument* document, std::int16_t code);
std::int32_t txeVerticalScrollAmount(txeDocument* document, std::int16_t code);

enum class txeViewEdge { Top, Bottom };

// Whether a scroll leaves the view starting with a whole line.
enum class txeLineAlign { No, Yes };
// The distance that brings a line cut by the edge of the visible rectangle (view coordinates) wholly into view: at
// the top, among lines starting above the edge and ending at most an eighth of the view below it, the least
// (edge - line top); at the bottom the least (line bottom - edge) likewise. With lineAlign the other end of the line
// is measured and only distances over half the line's height count. 0 when no line qualifies.
std::int32_t txeLineAlignDistance(txeDocument* document, const txeRect* visible, txeViewEdge edge,
                                  txeLineAlign lineAlign);
// The line-align distance at the visible top, 16 when no line qualifies.
std::int32_t txeLineAboveDistance(txeDocument* document);
// Whether a distance of 0 is replaced by a default line height.
enum class txeLineFallback { None, Default };
// The line-align distance at the visible bottom; 16 when no line qualifies and a fallback is asked for.
std::int32_t txeLineBelowDistance(txeDocument* document, txeLineFallback fallback);

// Whether a scroll delta is first rounded by the document's scroll mask of its axis.
enum class txeScrollMask { Apply, Ignore };

// Scrolls by the deltas (positive towards the start), clamped to what the document allows; the deltas come back as
// applied.
void txeScrollBy(txeDocument* document, std::int32_t* horizontal, std::int32_t* vertical,
                 txeScrollMask horizontalMask, txeScrollMask verticalMask, txeDraw draw, txeDrawMode drawMode);
void txeScrollByDelta(txeMemory document, std::int32_t horizontal, std::int32_t vertical, txeDrawMode drawMode);
void txeScrollByUnits(txeMemory document, std::int16_t horizontalCode, std::int16_t verticalCode,
                      txeDrawMode drawMode);
// Brings the offset (-1: the selection start) into view with the margins; 1 when it scrolled.
// With lineAlign the view then starts with a whole line.
std::int32_t txeScrollToOffset(txeMemory document, std::int32_t offset, std::int32_t horizontalMargin,
                               std::int32_t verticalMargin, txeLineAlign lineAlign, txeDrawMode drawMode);
// 1 when it lowered a position that the text no longer reaches.
std::int32_t txeClampScroll(txeMemory document, txeDrawMode drawMode);
// 1 when any value differs from the last report.
std::int32_t txeGetScrollBarValues(txeMemory document, std::int16_t* horizontal, std::int16_t* vertical,
                                   std::int16_t* horizontalMaximum, std::int16_t* verticalMaximum);
// Lays the text out as far as the vertical value reaches first (telling the ProgressHook when that takes several
// blocks); with lineAlign the view then starts with a whole line.
void txeScrollToBarValues(txeMemory document, std::int16_t horizontal, std::int16_t vertical, txeLineAlign lineAlign,
                          txeDrawMode drawMode);
// The divisor that brings the extent within the scroll-bar limit.
std::int32_t txeScrollBarDivisor(std::int32_t extent);
// The pixels one scroll-bar value stands for along each axis.
void txeGetScrollBarDivisors(txeMemory document, std::int32_t* horizontal, std::int32_t* vertical);
// Whether the ScrollNoticeHook hears of a scroll.
enum class txeScrollNotice { Skip, Send };
// Moves the view's pixels by the change of position and draws what they uncovered.
void txeRedrawAfterScroll(txeDocument* document, txeScrollNotice notify, txeDrawMode drawMode);
// Shows the caret again after a scroll; when it keeps its place it first moves to the text at its remembered place in
// the view (tried three times, nudged back inside the view each time).
void txeKeepCaretOnScroll(txeDocument* document);
// The default AutoScrollHook: scrolls one unit on each axis the point left the view by.
void txeDefaultAutoScrollHook(txeDocument* document, std::int32_t horizontalUnits, std::int32_t verticalUnits,
                              const txePoint* point, txeDrawMode drawMode);
