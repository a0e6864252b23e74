// Which cells of a table are selected: at most one (the single selector) or any run of cells
// (the multi selector, for lists that act on several rows at once).
#pragma once

#include "platform/Events.h"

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
    // Selected cells in reading order.
    const std::vector<STableCell>& GetSelectedCells() const { return mSelected; }

    virtual void SelectCell(const STableCell& cell) = 0;
    // Extends the selection from its anchor to the cell; the single selector ignores it.
    virtual void ExtendSelection(const STableCell& /*cell*/) {}
    virtual void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) = 0;
    void UnselectCell(const STableCell& cell);
    void UnselectAllCells();

    // Keeps the selection on the same data when rows come and go.
    void RowsInserted(UInt32 afterRow, UInt32 count);
    void RowsRemoved(UInt32 firstRow, UInt32 count);

protected:
    // Replaces the selection and tells the table when it changed.
    void SetSelection(std::vector<STableCell> cells);
    OMTableView& GetTable() const { return mTable; }

private:
    OMTableView& mTable;
    std::vector<STableCell> mSelected;
};

class OMTableSingleSelector : public OMTableSelector {
public:
    using OMTableSelector::OMTableSelector;
    void SelectCell(const STableCell& cell) override;
    void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) override;
};

// Shift-click and ExtendSelection select every cell from the anchor to the cell; SelectCell adds
// the cell, which becomes the anchor when no anchor is selected.
class OMTableMultiSelector : public OMTableSelector {
public:
    using OMTableSelector::OMTableSelector;
    void SelectCell(const STableCell& cell) override;
    void ExtendSelection(const STableCell& cell) override;
    void ClickSelect(const STableCell& cell, const EventRecord& mouseDown) override;

private:
    STableCell mAnchor;
};
