// The selected cells of a table as zero-based indices in the order they were selected: the first is the anchor of
// shift-extension and the current item, whatever its place in the table. Row and column numbers given to the
// updates are counted from 1, as the table counts them; column counts are those the entries were counted with.
#pragma once

#include <cstdint>
#include <vector>

class OBCellSelector {
public:
    bool Contains(std::int32_t index) const;
    // -1 when empty.
    std::int32_t First() const { return mEntries.empty() ? -1 : mEntries.front(); }
    // Appends, unless present.
    void Add(std::int32_t index);
    void Remove(std::int32_t index);
    void Clear() { mEntries.clear(); }
    bool IsEmpty() const { return mEntries.empty(); }
    const std::vector<std::int32_t>& Entries() const { return mEntries; }
    // Every index from the anchor to the index, counted from the anchor; the index alone when empty.
    void ExtendTo(std::int32_t index);

    void RowsInserted(std::int32_t columns, std::int32_t afterRow, std::int32_t count);
    void ColumnsInserted(std::int32_t columns, std::int32_t afterColumn, std::int32_t count);
    void RowsRemoved(std::int32_t columns, std::int32_t firstRow, std::int32_t count);
    void ColumnsRemoved(std::int32_t columns, std::int32_t firstColumn, std::int32_t count);

private:
    std::vector<std::int32_t> mEntries;
};
