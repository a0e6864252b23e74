// The measured places of every character boundary of a text block, kept for up to three blocks in the globals so
// that laying a block out again after typing measures only the chunks around what was typed; segment places for
// drawing and hit testing; and the range notices that styles ask for.
//
// An entry is free, claimed (its uses count the callers working on it), or idle with valid places. Callers release
// their use before another entry is claimed, so three entries always suffice; a claim with all three in use is a
// fault of the caller and raises kTxePositionCacheFull.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr txeErrorCode kTxePositionCacheFull = 523;

// Whether a lookup that finds no entry claims a free or idle one instead, its contents stale.
enum class txeCacheLookup { FindOrClaim, FindOnly };
// Whether an entry found for the block counts only when nobody uses it.
enum class txeCacheUsers { Any, IdleOnly };

// The entry's positions array when the block has one, which gains a use; 0 when only finding and none.
txeMemory txeCacheBlockPositions(txeDocument* document, const txeTextBlock* block, std::int32_t* entry,
                                 txeCacheLookup lookup, txeCacheUsers users);
// The block's places (block length + 1 values from 0), measured unless cached; the entry gains a use that
// txeReleaseCachedPositions ends.
txeMemory txeBlockPositions(txeDocument* document, txeTextBlock* block);
void txeReleaseCachedPositions(txeDocument* document, txeMemory positions);
// Patch a cached block after count characters were inserted at, or removed from, the place in the block, once its
// text and runs are updated; the places equal those of the block measured afresh. Each place is rounded from the start
// of its paragraph's chunk, so later places of the edited paragraph may move apart: the last place in the block that
// may have, at or past the edit's end; lines that start at or before it are to be laid out again.
std::int32_t txeInsertCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place,
                                      std::int32_t count);
std::int32_t txeDeleteCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place,
                                      std::int32_t count);
// A new array of the segment's places (count + 1 from 0), justified with the extra width; the caller disposes it.
// A segment that ends its visual line inside a paragraph that is not left-aligned gives its trailing blanks no width.
txeMemory txeSegmentPositions(txeDocument* document, txeTextBlock* block, const txeLineRecord* line,
                              std::int32_t count, std::int32_t extraWidth);
// Characters per call of a width procedure, so one call stays within 16-bit coordinates.
std::int32_t txeMeasureChunkLimit(txeDocument* document, txeRunWalker* walker);
void txeForgetCacheEntry(txeDocument* document, std::int32_t entry);
// Forgets the places of the document's blocks that meet the range.
void txeForgetRangePositions(txeDocument* document, std::int32_t start, std::int32_t end);
void txeForgetDocumentPositions(txeDocument* document);

// Which style procedure a range notice goes to: the two range-notice slots, or the activate slot.
enum txeRangeNoticeKind : std::int16_t { kTxeRangeNotice = 0, kTxeRangeNoticeSecond = 1, kTxeActivateNotice = 2 };

// Tells the styles that ask for notices (style flag 0x200 for the range notices, 0x800 for activation) of the part
// of the range in each of their runs, one text block at a time.
void txeNotifyStyleRanges(txeDocument* document, std::int32_t value, std::int32_t start, std::int32_t length,
                          txeRangeNoticeKind kind);
