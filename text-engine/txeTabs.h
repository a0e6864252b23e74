// Tab stops over ranges: merging given tabs into every paragraph of a range, and reading back the tabs that the
// paragraphs of a range have, each with whether all of them share it.
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>

// Each given tab replaces the paragraph's tab at its position, or is added; a tab of kind 0 removes the one at its
// position. A flag of 0 leaves that tab out; flags may be null.
void txeSetTabs(txeMemory document, const txeOffsetPair* range, const txeTab* tabs, const std::uint32_t* flags,
                std::int32_t count, txeDrawMode drawMode);
void txeSetTab(txeMemory document, const txeOffsetPair* range, const txeTab* tab, txeDrawMode drawMode);

// The union of the paragraphs' tabs; a mask of -1 for each tab that every paragraph with tabs has alike, else 0.
// The left bound is the left edge of the column of the first range's start, placed by the document's tab base.
void txeGetTabs(txeMemory document, const txeOffsetPair* range, std::vector<txeTab>* tabs,
                std::vector<std::int32_t>* masks, std::int32_t* leftBound);
