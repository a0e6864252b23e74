// Text blocks: consecutive pieces of a document's text, each with its own characters and line records, and the
// marking of blocks for layout after a change.
#pragma once

#include "text-engine/txeRecords.h"

// Records a block's text array grows by at a time.
inline constexpr std::int16_t kTxeBlockTextExtra = 32;

// Block text states.
inline constexpr std::uint16_t kTxeTextEdited = 0x1;
inline constexpr std::uint16_t kTxeTextInFile = 0x2;
inline constexpr std::uint16_t kTxeTextOneMoreInFile = 0x4;
inline constexpr std::uint16_t kTxeTextNeverDropped = 0x8;

// A block flag beside those of the records: too long, but the split hook found no place to cut it. Never written to
// a file.
inline constexpr std::uint16_t kTxeBlockSplitRefused = 0x40;


// Whether a block set up without text gets an empty text array, or none until its text is loaded.
enum class txeBlockText { Allocate, None };
// Sets the block up empty at the offset, or over the given text array; its arrays bear the document's tag.
void txeInitBlock(txeDocument* document, std::int32_t start, txeMemory text, txeTextBlock* block,
                  txeBlockText emptyText);
// Marks the blocks of the range for layout and the selection points after them for recompute.
void txeInvalidateRange(txeDocument* document, std::int32_t start, std::int32_t end);
void txeMarkSelectionPoints(txeDocument* document);
void txeForgetBlockCaches(txeDocument* document, const txeTextBlock* block);

// Splits blocks longer than the globals' maximum and merges flagged or empty ones; true when anything changed. A
// block still too long after one split is split again by a later rebalance; one the split hook would not cut is asked
// again only once it has grown past the next half of the maximum.
bool txeRebalanceBlocks(txeDocument* document);
// The engine's free-memory callback: drops the text of file-backed blocks that can be read back and are out of
// sight or due for layout; the bytes freed.
std::int32_t txeFreeBlockText(txeMemoryGlobals* globals, txeMemory spare, std::int32_t bytesNeeded);

// The address of the character at the offset, its block's text loaded and left in use for the caller; null (no use)
// when the offset is not below the text size.
std::uint8_t* txeBlockTextPointer(txeDocument* document, std::int32_t offset, txeMemory* textArray,
                                  std::int32_t* charactersLeft);
// The same for a document handle, the offset clamped to the text.
std::uint8_t* txeTextPointer(txeMemory document, std::int32_t offset, txeMemory* textArray,
                             std::int32_t* charactersLeft);
// Turns the block's text array into 2-byte units for saving, each style run converted by its own procedure.
void txeWidenBlockText(txeDocument* document, txeTextBlock* block);
