/*
 * Keeps a duplicate-free list of selected cells and renumbers it when the table changes shape. An
 * index is row * columns + column, so each update splits it with the old column count and shifts
 * what lies behind the change. That count must not be zero while anything is selected.
 */
#include "Core/Common/values/OBCellSelector.h"

#include <algorithm>

bool OBCellSelector::Contains(std::int32_t index) const
{
    return std::find(mEntries.begin(), mEntries.end(), index) != mEntries.end();
}

void OBCellSelector::Add(std::int32_t index)
{
    if (!Contains(index))
        mEntries.push_back(index);
}

void OBCellSelector::Remove(std::int32_t index)
{
    // Removing the front entry makes the next one the anchor.
    std::erase(mEntries, index);
}

void OBCellSelector::ExtendTo(std::int32_t index)
{
    // Read before the clear, which would lose the anchor. With anchor 5 and index 2 the list
    // becomes 5, 4, 3, 2.
    const std::int32_t anchor = IsEmpty() ? index : First();
    const std::int32_t step = index < anchor ? -1 : 1;
    mEntries.clear();
    for (std::int32_t entry = anchor; entry != index + step; entry += step)
        mEntries.push_back(entry);
}

void OBCellSelector::RowsInserted(std::int32_t columns, std::int32_t afterRow, std::int32_t count)
{
    for (std::int32_t& entry : mEntries) {
        // A 1-based afterRow equals the zero-based number of the row behind it, so 0 moves every
        // row.
        if (entry / columns >= afterRow)
            entry += columns * count;
    }
}

void OBCellSelector::ColumnsInserted(std::int32_t columns, std::int32_t afterColumn, std::int32_t count)
{
    for (std::int32_t& entry : mEntries) {
        const std::int32_t row = entry / columns;
        const std::int32_t column = entry - row * columns;
        // Each earlier row grew by count, and the cell's own row too if the insertion lies before
        // it. With 3 columns and one inserted after column 1, entry 4 (row 1, column 1) becomes 6,
        // which is row 1, column 2 of 4.
        entry += count * (column > afterColumn - 1 ? row + 1 : row);
    }
}

void OBCellSelector::RowsRemoved(std::int32_t columns, std::int32_t firstRow, std::int32_t count)
{
    const std::int32_t first = firstRow - 1;
    // Erase before shifting, or entries moved up into the removed rows would be erased as well.
    std::erase_if(mEntries, [&](std::int32_t entry) { return entry / columns >= first && entry / columns < first + count; });
    for (std::int32_t& entry : mEntries) {
        if (entry / columns >= first + count)
            entry -= count * columns;
    }
}

void OBCellSelector::ColumnsRemoved(std::int32_t columns, std::int32_t firstColumn, std::int32_t count)
{
    const std::int32_t first = firstColumn - 1;
    const auto columnOf = [columns](std::int32_t entry) { return entry % columns; };
    std::erase_if(mEntries, [&](std::int32_t entry) {
        return columnOf(entry) >= first && columnOf(entry) < first + count;
    });
    for (std::int32_t& entry : mEntries) {
        const std::int32_t row = entry / columns;
        // With 4 columns and column 2 removed, entry 6 (row 1, column 2) loses 2 and becomes 4,
        // row 1, column 1 of 3.
        entry -= count * (columnOf(entry) >= first + count ? row + 1 : row);
    }
}
