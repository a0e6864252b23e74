// The lines of text blocks: laying a block out in full or from its first changed line, re-placing lines that only
// moved, and keeping the blocks below and the document's height in step.
#pragma once

#include "text-engine/txeLineBuilder.h"


// Changed-range flag: exactly one line was rebuilt, and it holds a tab.
inline constexpr std::uint16_t kTxeChangedOneTabLine = 0x80;



// How far txeBuildBlockLines goes: what changed, or (in fixed-height mode, where other blocks are only estimated)
// this block in full.
enum txeBlockLayoutMode : std::int16_t { kTxeLayOutChanged = 0, kTxeLayOutFully = 1 };

// Lays the block out (it points into the document's block array, held in use by the caller), and first the blocks
// before it that need it.
void txeBuildBlockLines(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                        txeBlockLayoutMode mode);
// As txeBuildBlockLines lays the block out fully, but every line after those built again is placed again, even one
// that would stand where it stands: of those lines only the first is read where it stands, the others only for
// their breaks and heights, so that they need not be placed yet. For page layout whose line widths are fixed.
void txeRebuildBlockLinesPlacingRest(txeDocument* document, txeTextBlock* block);
// Whether lines keep their breaks wherever they stand: every rectangle of the page area is as wide as the others.
bool txeLineWidthsFixed(txeDocument* document);
// Lays the block out from lines a full build of its text as it now reads gave, each placed again where it now falls
// rather than built again, as when the block only moved; where line widths are not fixed they are built afresh.
void txeRestoreBlockLines(txeDocument* document, txeTextBlock* block, const std::vector<txeLineRecord>& lines);
// Lays the block out from lines a full build of its text gave before one edit of the length change at the offset
// (absolute), as the edit itself lays it out: the lines it touched, and those from the start to the end given (in the
// text as it now reads), are built again, and the others kept or placed again.
void txeRelayEditedBlockLines(txeDocument* document, txeTextBlock* block, const std::vector<txeLineRecord>& lines,
                              std::int32_t editOffset, std::int32_t lengthChange, std::int32_t rebuiltStart,
                              std::int32_t rebuiltEnd);
// Moves the block's lines to where the block now starts without breaking them again.
void txeReplaceBlockLines(txeDocument* document, txeTextBlock* block, std::int32_t from, txeChangedRange* changed);
// Ends a placing again of the block's lines, its records written, as txeReplaceBlockLines ends: the lines are valid,
// and the hooks are told.
void txeEndReplacingLines(txeDocument* document, txeTextBlock* block, txeLayoutState* state,
                          txeChangedRange* changed);
// After an edit of the length change at the offset: marks the lines it touched for layout and moves the starts of
// the lines after it; the lines after it that start at or before the absolute offset to rebuild through are laid out
// again too. The absolute offset where layout must start again.
std::int32_t txeInvalidateBlockLines(txeDocument* document, txeTextBlock* block, std::int32_t editOffset,
                                     std::int32_t lengthChange, std::int32_t rebuildThrough = -1);
// After the system direction changed: mirrors again the lines of paragraphs that follow it.
void txeRemirrorBlock(txeDocument* document, txeTextBlock* block);
// The block's line and paragraph counts, and those of all blocks before it.
void txeCountBlockLines(txeDocument* document, txeTextBlock* block);
// Whether the last block (and every block before it) is laid out first.
enum class txeLayOutLast { No, Yes };
// The text's top and bottom after layout.
void txeUpdateDocumentHeight(txeDocument* document, txeLayOutLast layOutLast);
// The number of records of the visual line holding the block's record at the index, which moves to the line's first
// record; start and end get the line's absolute offsets. At the text end the line is the end record alone.
std::int32_t txeVisualLineAt(txeDocument* document, const txeTextBlock* block, std::int32_t* index,
                             std::int32_t* start, std::int32_t* end);
// The greatest ascent plus descent of the styles on the visual line of the record (in a block's line array starting
// at blockStart); the walker is left where it was.
std::int32_t txeLineTextHeight(std::int32_t blockStart, const txeLineRecord* record, txeRunWalker* walker);
// The default BlockLaidOutHook: in page layout, asks for the page break that keep-together, widow and orphan rules
// want in the block.
void txeDefaultBlockLaidOut(txeDocument* document, txeTextBlock* block, txeChangedRange* changed,
                            std::int32_t changedStart, std::int32_t changedEnd, std::int16_t kind);
// The default LineBuiltHook: paragraph spacing and alignment of the line.
void txeDefaultLineBuilt(txeDocument* document, txeLayoutState* state, txeLineRecord* first, std::int32_t count,
                         txeRect* line, txeParRecord* paragraph);
