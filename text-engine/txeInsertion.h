// Every change of a document's characters: typed keys (with the buffered-typing path), strings, deletion of ranges,
// and the shifting of every stored offset, run and line start that an edit moves.
#pragma once

#include "text-engine/txeRecords.h"

// Input kinds of txeInsertTyped.
inline constexpr std::int16_t kTxeInputTyped = 0;
inline constexpr std::int16_t kTxeInputBufferable = 1;
inline constexpr std::int16_t kTxeInputString = 2;
inline constexpr std::int16_t kTxeInputFlush = 3;

// Key flags.
inline constexpr std::uint32_t kTxeKeyPlain = 0;
inline constexpr std::uint32_t kTxeKeyExtend = 0x1;
inline constexpr std::uint32_t kTxeKeyWords = 0x200;
inline constexpr std::uint32_t kTxeKeyArrow = 0x4000;
inline constexpr std::uint32_t kTxeKeyVertical = 0xC000;



// Bytes inserted since the last rebalance above which the blocks are rebalanced.
inline constexpr std::int32_t kTxeRebalanceThreshold = 256;

// 0 when the characters were buffered or refused; else the flush result, or-ed with 1 when drawing. An offset of -1
// types at the selection.
std::int32_t txeInsertTyped(txeMemory document, const std::uint8_t* bytes, std::int32_t count, std::int32_t offset,
                            std::int16_t kind, std::uint32_t keyFlags, txeDrawMode drawMode);
// Inserts the characters typed ahead; 0 when there were none.
std::int32_t txeFlushKeyBuffer(txeMemory document);
// Deletes the range, or the selection when none is given; the selection becomes a caret.
void txeDeleteRange(txeMemory document, const txeOffsetPair* range, txeDrawMode drawMode);

// Inserts plain bytes [first, first + count) at the caret, replacing a selected range, and draws them.
void txeInsertAtCaret(txeDocument* document, txeSelectionPoint* point, const std::uint8_t* bytes,
                      std::int32_t first, std::int32_t count, txeDrawMode drawMode);
// Inserts into the block holding the offset; the first offset to redraw. With a record the block is laid out again
// into it.
std::int32_t txeInsertIntoBlock(txeDocument* document, const std::uint8_t* bytes, std::int32_t count,
                                std::int32_t offset, txeChangedRange* changed, std::int16_t kind);
// Deletes from the start up to the end, clipped to the start's block (the end comes back clipped); the first offset to
// redraw. Callers repeat it until the range is gone.
std::int32_t txeDeleteInBlock(txeDocument* document, std::int32_t start, std::int32_t* end,
                              txeChangedRange* changed);

// Whether text inserted at a run's start joins the run before it.
enum class txeJoinRun { No, Yes };

// Moves everything stored at or after the offset by delta: blocks after the one edited, style and paragraph runs,
// marks, ranges and the selection.
void txeShiftOffsets(txeDocument* document, std::int32_t blockIndex, std::int32_t offset, std::int32_t delta,
                     txeJoinRun styleRuns, txeJoinRun paragraphRuns);
void txeShiftRuns(txeMemory runs, std::int32_t offset, std::int32_t delta, txeJoinRun join);
// Drops paragraph runs in [start, end] that no longer begin a paragraph.
void txeDropInnerParRuns(txeDocument* document, std::int32_t start, std::int32_t end);
// Whether the text ends with a paragraph break, kept in the document's attributes.
void txeCheckFinalBreak(txeDocument* document);

std::int32_t txeSelectionStart(txeMemory document);
void txeClearSelectionFlag(txeDocument* document);
// Extends a change that reaches the end of a block whose last line is forced on into the next block.
void txeExtendChange(txeDocument* document, std::int32_t blockIndex, txeChangedRange* changed);
// The caret hook on the first point, unless a range is selected.
void txeDrawCaret(txeDocument* document, std::int16_t mode);
