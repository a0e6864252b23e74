// Text blocks: consecutive pieces of a document's text, each with its own characters and line records, and the
// marking of blocks for layout after a change.
#pragma once

#include "text-engine/txeRecords.h"

// Block flags.
inline constexpr std::uint16_t kTxeBlockTextChanged = 0x1;
inline constexpr std::uint16_t kTxeBlockMoved = 0x2;
inline constexpr std::uint16_t kTxeBlockKeptOnInvalidate = 0x180;

// Line flags the set-up gives the first line record and the end record.
inline constexpr std::uint16_t kTxeFirstLineFlags = 0x8400;
inline constexpr std::uint16_t kTxeEndRecordFlags = 0xFFFF;

// Selection point flag: the line index and places must be computed again.
inline constexpr std::uint16_t kTxePointRecompute = 0x1;

// Sets the block up empty at the offset, or over the given text array; its arrays bear the document's tag.
void txeInitBlock(txeDocument* document, std::int32_t start, txeMemory text, txeTextBlock* block, bool noText);
// Marks the blocks of the range for layout and the selection points after them for recompute.
void txeInvalidateRange(txeDocument* document, std::int32_t start, std::int32_t end);
void txeMarkSelectionPoints(txeDocument* document);
void txeForgetBlockCaches(txeDocument* document, const txeTextBlock* block);
