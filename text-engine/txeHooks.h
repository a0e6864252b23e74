// The engine's default hooks and paragraph procedures, and the small operations over paragraphs, words and fields
// that the hook table's users share.
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>

// ParagraphBoundsHook: with a range, its start is the offset and the paragraph's bounds are stored in it (1 when the
// offset starts the paragraph); without, 1 when the caret starts a paragraph. Hidden paragraph ends do not count.
std::int32_t txeDefaultParagraphBounds(txeDocument* document, txeOffsetPair* range);
// The start of the paragraph holding the offset, as the default bounds find it, or the floor when that paragraph
// starts at or before the floor: the text before the floor is not read.
std::int32_t txeParagraphStartAbove(txeDocument* document, std::int32_t offset, std::int32_t floor);
// Every paragraph in text order as the ParagraphBoundsHook bounds it, from the one at 0 through the (maybe empty) one
// that ends the text: each starts where the one before it ends.
std::vector<txeOffsetPair> txeParagraphBoundsList(txeMemory document);
// BlockSplitHook: a split point after a paragraph end near the middle of the block, else after a break opportunity,
// else the middle; relative to the block start, 0 for none.
std::int32_t txeDefaultBlockSplit(txeDocument* document, txeTextBlock* block);
// LoadBlockTextHook: reads a file-backed block's text back through the document's read procedure.
void txeDefaultLoadBlockText(txeDocument* document, txeTextBlock* block);
// The engine's own layout notice, which does nothing: layout spares the call on every line when a document keeps it.
void txeDefaultLayoutNotice(txeDocument* document, txeLayoutState* state, std::int16_t phase);
// Converts a block's 2-byte text read from a file to bytes, each style run by its own procedure.
void txeNarrowLoadedText(txeDocument* document, txeTextBlock* block);
// Paragraph procedure 2: the position after a tab at x.
std::int32_t txeTabPosition(txeDocument* document, txeRunWalker* walker, std::int32_t x, std::int32_t offset,
                            std::int32_t lineLeft, const std::uint8_t* text, std::int32_t count,
                            const std::int32_t* positions, std::int32_t* tabInfo);
// The paragraph formatting of one built line (space before and after, line spacing, alignment, justification):
// the line's records start at first and belong to the block starting at blockStart.
void txeFormatLineRecords(txeDocument* document, std::int32_t blockStart, txeLineRecord* first, std::int32_t count,
                          txeRect* line, const txeParRecord* paragraph);

void txeGetParagraphBounds(std::int32_t offset, std::int32_t* start, std::int32_t* end, txeMemory document);
// The first and end offsets of the laid-out visual line holding the offset (clamped to the text).
void txeLineRangeAt(std::int32_t offset, std::int32_t* start, std::int32_t* end, txeMemory document);

enum class txeBoundsDirection { Forward, Backward };
enum class txeWordBlanks { Exclude, Include };
void txeWordBounds(txeMemory document, std::int32_t offset, std::int32_t* start, std::int32_t* end,
                   txeBoundsDirection direction, txeWordBlanks blanks);
// The text between control characters.
void txeFieldBounds(txeMemory document, std::int32_t offset, std::int32_t* start, std::int32_t* end,
                    txeBoundsDirection direction);

// The extra width of a justified segment kept in a line record's tab value.
std::int32_t txeExtraToSigned(const txeLineRecord* line);
// Scales the paragraph's measures by first / second: indents and tabs about the device's horizontal origin.
void txeScaleParRecord(txeDocument* document, txeParRecord* paragraph, std::int16_t first, std::int16_t second);
