// Which cells of a table are selected: at most one (the single selector) or any set of cells in the order they were
// selected (the multi selector, for lists that act on several rows at once: the first selected is the current one).
#pragma once

#include "Core/Common/values/OBCellSelector.h"
#include "platform/toolbox/Events.h"

#include <vector>

// Row and column counted from 1; (0, 0) is no cell.
struct STableCell {
    UInt32 row = 0;
    UInt32 col = 0;

    bool IsNull() const { return row == 0 && col == 0; }
    friend bool operator==(const STableCell&, const STableCell&) = default;
    // Reading order.
    friend bool operator<(const STableCell& a, const STableCell& b)
    {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    }
};

class OMTableView;

class OMTableSelector {
public:
    explicit OMTableSelector(OMTableView& table) : mTable(table) {}
    virtual ~OMTableSelector() = default;
    OMTableSelector(const OMTableSelector&) = delete;
    OMTableSelector& operator=(const OMTableSelector&) = delete;

    bool CellIsSelected(const STableCell& cell) const;
    // (0, 0) when nothing is selected.
    STableCell GetFirstSelectedCell() const;
    // Zero-based indices, in the order they were selected.
    const std::vector<std::int32_t>& GetSelectedIndices() const { return mSelection.Entries(); }

    virtual void SelectCell(const STableCell& cell) = 0;
    // Extends the selection from its anchor to the cell; the single selector ignores it.
    virtual void ExtendSelection(const STableCell& /*cell*/) {}
    virtual void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) = 0;
    void UnselectCell(const STableCell& cell);
    void UnselectAllCells();

    // Keeps the selection on the same data when rows or columns come and go; the column count is the table's before
    // the change.
    void RowsInserted(UInt32 columns, UInt32 afterRow, UInt32 count);
    void RowsRemoved(UInt32 columns, UInt32 firstRow, UInt32 count);
    void ColumnsInserted(UInt32 columns, UInt32 afterCol, UInt32 count);

protected:
    // Replaces the selection, in the given order, and tells the table when it changed.
    void SetSelection(const std::vector<STableCell>& cells);
    OMTableView& GetTable() const { return mTable; }
    OBCellSelector& Selection() { return mSelection; }
    // Redraws and tells the table.
    void Changed();

private:
    OMTableView& mTable;
    OBCellSelector mSelection;
};

class OMTableSingleSelector : public OMTableSelector {
public:
    using OMTableSelector::OMTableSelector;
    void SelectCell(const STableCell& cell) override;
    void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) override;
};

// Shift-click and ExtendSelection select every cell from the first selected (the anchor) to the cell, counted from
// the anchor; SelectCell adds the cell at the end; Command-click adds or removes one cell.
class OMTableMultiSelector : public OMTableSelector {
public:
    using OMTableSelector::OMTableSelector;
    void SelectCell(const STableCell& cell) override;
    void ExtendSelection(const STableCell& cell) override;
    void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) override;
    // Every cell of the table, row by row, including cells that hold nothing.
    void SelectAllCells();
};
