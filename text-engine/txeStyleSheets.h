// Style sheets of both kinds: named sets of style or paragraph values stored in the record tables under positive
// ids, and records made from them that carry the negated id, so that redefining a sheet reaches every use of it.
#pragma once

#include "text-engine/txeRecords.h"

// 1 and a copy of the sheet, or 0 when there is none with that id.
std::int32_t txeGetStyleSheet(txeMemory document, std::int32_t id, txeStyleRecord* sheet);
std::int32_t txeGetParStyleSheet(txeMemory document, std::int32_t id, txeParRecord* sheet);
std::int32_t txeCountStyleSheets(txeMemory document, std::int32_t* greatestId);
std::int32_t txeCountParStyleSheets(txeMemory document, std::int32_t* greatestId);

// The new sheet's id: one more than the greatest in use. A given font is found or stored and becomes the sheet's.
std::int32_t txeNewStyleSheet(txeMemory document, const txeStyleRecord* style, txeFontRecord* font);
std::int32_t txeNewParStyleSheet(txeMemory document, const txeParRecord* paragraph);

// Redefines the sheet and every record made from it, except in the fields such a record changed locally.
void txeChangeStyleSheet(txeMemory document, std::int32_t id, const txeStyleRecord* definition,
                         txeFontRecord* font, txeDrawMode drawMode);
void txeChangeParStyleSheet(txeMemory document, std::int32_t id, const txeParRecord* definition,
                            txeDrawMode drawMode);

// Embedded objects keep their size and runs made from a sheet keep their local changes.
void txeApplyStyleSheet(txeMemory document, const txeOffsetPair* range, std::int32_t id, txeDrawMode drawMode);
void txeApplyParStyleSheet(txeMemory document, const txeOffsetPair* range, std::int32_t id,
                           txeDrawMode drawMode);

// 1 when every paragraph of the range has the same paragraph sheet; the id (made positive) either way.
std::int32_t txeGetParStyleSheetAt(txeMemory document, const txeOffsetPair* range, std::int32_t* id);
// The first sheet whose fields match the values under the mask (all fields without one), computed fields left out;
// 0 when none does.
std::int32_t txeFindMatchingStyleSheet(txeMemory document, const txeStyleRecord* values,
                                       const txeStyleRecord* mask);
// From the least to the greatest offset of the runs made from the sheet; false (and an empty range) when none is.
bool txeStyleSheetRange(txeDocument* document, bool paragraphs, std::int32_t id, txeOffsetPair* range);
