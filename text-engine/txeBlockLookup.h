// Places in a document three ways: a text offset, a block with a place inside it, and a point on the page; and the
// mapping of the page shape's rectangle indexes to pages.
#pragma once

#include "text-engine/txeRecords.h"

enum class txeLoadText { No, Yes };

// The block holding the offset (the first whose end is above it, or the last), its array left in use for the
// caller; with Yes its text is loaded first.
txeTextBlock* txeFindBlock(txeDocument* document, std::int32_t offset, std::int32_t* blockIndex, txeLoadText load);

// The first and last line records of the visual line holding the offset in its block.
txeOffsetPair txeVisualLineRecords(const txeTextBlock& block, std::int32_t offset);

// The point's horizontal position in its line; optionally its record's baseline and its visual line's rectangle.
std::int32_t txeLinePointX(txeDocument* document, const txeSelectionPoint* point, std::int32_t* baseline,
                           const txeTextBlock* block, txeRect* line);
// The offset at a point in view coordinates (plus the pair when given), as the document's PointToOffsetHook finds it.
std::int32_t txeOffsetAtPoint(const txePoint* pair, const txePoint* point, txeMemory document);

// The class bits of the character at the offset (clamped), asked of its style's character-class procedure.
std::uint32_t txeCharClassAt(txeMemory document, std::int32_t offset, std::uint32_t mask);
// The same inside an open walk placed at the offset; the block's text and start are given.
std::uint32_t txeClassAt(txeDocument* document, txeRunWalker* walker, const std::uint8_t* blockText,
                         const txeTextBlock* block, std::int32_t offset, std::uint32_t mask);

// The index within its page, and in page layout the page's vertical and horizontal offset.
std::int32_t txePageOffset(txePoint* pageOffset, txeDocument* document, std::int32_t rectIndex);

// Location bit: in page layout, the point lies outside the page it falls in.
inline constexpr std::uint32_t kTxeOutsideItsPage = 0x10;

// In page layout the index of the page under a document point (or a point in view coordinates), else 0; the
// page's offset on the layout's axis, the page's size with the gap on that axis, and the document's last coordinate
// on it. Each out value may be null.
std::int32_t txePageAtPoint(txeMemory document, const txePoint* point, txePoint* pageOffset, std::int32_t* width,
                            std::int32_t* height, std::int32_t* last, txeCoordinates coordinates);
// Whether a document point (plus the offset, which may be null) lies in the page area; the flags gain
// kTxeOutsideItsPage.
bool txePointInPageArea(txeMemory document, const txePoint* point, const txePoint* offset, std::uint32_t* flags);

// Each byte of 128 or more becomes its table entry; an entry of 0 writes the globals' replacement byte.
void txeMapHighCharacters(const txeGlobals* globals, std::uint8_t* bytes, std::int32_t count,
                          const std::uint8_t* table);

// The selection becomes the ranges of the list (pairs of offsets, each moved by the delta and clamped).
void txeSetSelectionRanges(txeMemory document, txeMemory rangeList, std::int32_t delta);
