/*
 * Keeps a table's selected cells as a sorted list without duplicates, which is what lets
 * CellIsSelected use a binary search. Selecting and unselecting build a candidate list and pass it
 * to SetSelection, which tidies it and notifies the table only when the result differs. Row
 * changes edit the list directly, since shifting rows keeps its order.
 */
#include "Core/Macintosh/OMTableSelector.h"

#include "Core/Macintosh/OMTableView.h"

#include <algorithm>

bool OMTableSelector::CellIsSelected(const STableCell& cell) const
{
    return std::binary_search(mSelected.begin(), mSelected.end(), cell);
}

STableCell OMTableSelector::GetFirstSelectedCell() const
{
    return mSelected.empty() ? STableCell{} : mSelected.front();
}

void OMTableSelector::UnselectCell(const STableCell& cell)
{
    std::vector<STableCell> cells = mSelected;
    cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
    SetSelection(std::move(cells));
}

void OMTableSelector::UnselectAllCells()
{
    SetSelection({});
}

void OMTableSelector::RowsInserted(UInt32 afterRow, UInt32 count)
{
    // With afterRow 2 and count 3, row 3 becomes 6 and row 2 stays.
    for (STableCell& cell : mSelected)
        if (cell.row > afterRow)
            cell.row += count;
}

void OMTableSelector::RowsRemoved(UInt32 firstRow, UInt32 count)
{
    std::vector<STableCell> kept;
    for (STableCell cell : mSelected) {
        // Removing 2 rows from row 3 drops cells in rows 3 and 4, and row 5 becomes 3.
        if (cell.row >= firstRow && cell.row < firstRow + count)
            continue;
        if (cell.row >= firstRow + count)
            cell.row -= count;
        kept.push_back(cell);
    }
    const bool changed = kept.size() != mSelected.size();
    mSelected = std::move(kept);
    // A mere shift leaves the same data selected, so the table hears only of lost cells.
    if (changed)
        mTable.SelectionChanged();
}

void OMTableSelector::SetSelection(std::vector<STableCell> cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    // Selecting only an invalid cell therefore clears the selection.
    std::erase_if(cells, [this](const STableCell& cell) { return !mTable.IsValidCell(cell); });
    if (cells == mSelected)
        return;
    mSelected = std::move(cells);
    mTable.Refresh();
    mTable.SelectionChanged();
}

void OMTableSingleSelector::SelectCell(const STableCell& cell)
{
    SetSelection({cell});
}

void OMTableSingleSelector::ClickSelect(const STableCell& cell, const EventRecord&)
{
    SelectCell(cell);
}

void OMTableMultiSelector::SelectCell(const STableCell& cell)
{
    std::vector<STableCell> cells = GetSelectedCells();
    cells.push_back(cell);
    // Tested against the old selection, before the new cell joins it.
    if (mAnchor.IsNull() || !CellIsSelected(mAnchor))
        mAnchor = cell;
    SetSelection(std::move(cells));
}

void OMTableMultiSelector::ExtendSelection(const STableCell& cell)
{
    if (!GetTable().IsValidCell(cell))
        return;
    // A lost anchor falls back to the first selected cell, or to the target itself when nothing is
    // selected.
    if (mAnchor.IsNull() || !CellIsSelected(mAnchor))
        mAnchor = GetFirstSelectedCell().IsNull() ? cell : GetFirstSelectedCell();
    const STableCell first = std::min(mAnchor, cell);
    const STableCell last = std::max(mAnchor, cell);
    std::vector<STableCell> cells;
    for (UInt32 index = GetTable().CellToIndex(first); index <= static_cast<UInt32>(GetTable().CellToIndex(last)); ++index)
        cells.push_back(GetTable().IndexToCell(static_cast<SInt32>(index)));
    SetSelection(std::move(cells));
}

void OMTableMultiSelector::ClickSelect(const STableCell& cell, const EventRecord& mouseDown)
{
    if (mouseDown.modifiers & shiftKey) {
        ExtendSelection(cell);
        return;
    }
    mAnchor = cell;
    SetSelection({cell});
}
