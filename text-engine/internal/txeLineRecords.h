// What laying out and placing again share of a block's line records: reading and writing them, keeping the lines
// before a place, and closing them with the end record.
#pragma once

#include "text-engine/txeLineBuilder.h"

#include <algorithm>
#include <vector>

// The block's place in the document's block array; 0 for a block record held elsewhere.
std::int32_t txeBlockIndexOf(txeDocument* document, const txeTextBlock* block);
// Makes the bounds the smallest rectangle holding both; empty bounds become the rectangle.
inline void txeUniteBounds(txeRect* bounds, const txeRect& rect)
{
    if (bounds->bottom <= bounds->top && bounds->right <= bounds->left) {
        *bounds = rect;
        return;
    }
    bounds->top = std::min(bounds->top, rect.top);
    bounds->left = std::min(bounds->left, rect.left);
    bounds->bottom = std::max(bounds->bottom, rect.bottom);
    bounds->right = std::max(bounds->right, rect.right);
}
std::vector<txeLineRecord> txeReadLineRecords(const txeTextBlock& block);
void txeWriteLineRecords(txeTextBlock* block, const std::vector<txeLineRecord>& lines);
// The first record of the visual line holding the record at the index.
std::size_t txeVisualLineFirst(const std::vector<txeLineRecord>& records, std::size_t index);
// Starts the block's new lines with its old ones before the index, the next line to place after them; that line's
// free record.
txeLineRecord txeKeepLinesBefore(txeLayoutState* state, const std::vector<txeLineRecord>& old, std::size_t kept);
// Turns the free record after the block's last line into its end record, and copies that last line to the block.
void txeWriteEndRecord(txeDocument* document, txeLayoutState* state);
