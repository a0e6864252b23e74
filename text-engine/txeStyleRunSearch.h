// Finding style runs: the next stretch of runs whose style matches values under a mask, the style flags at an
// offset, the runs that carry embedded objects and the stored style of an object equal to a new one.
#pragma once

#include "text-engine/txeRecords.h"

// From the offset on, the first stretch of runs whose style matches (the fields before the record flags, each and-ed
// with the and-mask when one is given): 1 with the offset moved to its start and the end set; 0 when none matches.
std::int32_t txeFindStyleRun(txeMemory document, std::int32_t* offset, std::int32_t* runEnd,
                             const txeStyleRecord* values, const txeStyleRecord* mask,
                             const txeStyleRecord* andMask);
// The style flags at the offset (-1: the caret), with the bounds of its run.
std::uint32_t txeStyleFlagsAt(txeMemory document, std::int32_t offset, txeOffsetPair* runBounds);

// The number of style runs in the range (null: the selection) whose style carries an embedded object; with a caret,
// 1 when the insertion style carries one.
std::int32_t txeCountEmbedRuns(txeMemory document, const txeOffsetPair* range);
// The object reference of the n-th such run (from 1) with its start and style, or 0.
std::uint32_t txeFindNthEmbedRun(txeMemory document, const txeOffsetPair* range, std::int32_t n,
                                 std::int32_t* offset, txeStyleRecord* style);

// The object reference of the first stored style whose object equals the given one (same kind, application reference,
// user word and inline data, and for objects other than texts the same size) under the style's style value, with
// that style copied out; 0 when none does.
std::uint32_t txeFindEmbedStyle(txeMemory document, const txeEmbedObject& object, txeStyleRecord* style);
