/*
 * Keeps the selection as zero-based cell indices and converts them to and from cells through the
 * table, which must outlive the selector. Picking and unselecting end in Changed, which redraws
 * the table and has it broadcast its selection message, while inserted or removed rows and columns
 * only adjust the stored indices.
 */
#include "Core/Macintosh/controls/OMTableSelector.h"

#include "Core/Macintosh/controls/OMTableView.h"

bool OMTableSelector::CellIsSelected(const STableCell& cell) const
{
    // The validity test comes first because CellToIndex asserts on the null cell and gives -1 for
    // others outside the table.
    return mTable.IsValidCell(cell) && mSelection.Contains(mTable.CellToIndex(cell));
}

STableCell OMTableSelector::GetFirstSelectedCell() const
{
    return mSelection.IsEmpty() ? STableCell{} : mTable.IndexToCell(mSelection.First());
}

void OMTableSelector::UnselectCell(const STableCell& cell)
{
    if (!CellIsSelected(cell))
        return;
    mSelection.Remove(mTable.CellToIndex(cell));
    Changed();
}

void OMTableSelector::UnselectAllCells()
{
    if (mSelection.IsEmpty())
        return;
    mSelection.Clear();
    Changed();
}

void OMTableSelector::RowsInserted(UInt32 columns, UInt32 afterRow, UInt32 count)
{
    if (columns > 0)
        mSelection.RowsInserted(static_cast<std::int32_t>(columns), static_cast<std::int32_t>(afterRow),
                                static_cast<std::int32_t>(count));
}

void OMTableSelector::RowsRemoved(UInt32 columns, UInt32 firstRow, UInt32 count)
{
    if (columns == 0 || mSelection.IsEmpty())
        return;
    mSelection.RowsRemoved(static_cast<std::int32_t>(columns), static_cast<std::int32_t>(firstRow),
                           static_cast<std::int32_t>(count));
    // Redrawing is left to RemoveRows, which has its own refresh flag.
    mTable.SelectionChanged();
}

void OMTableSelector::ColumnsInserted(UInt32 columns, UInt32 afterCol, UInt32 count)
{
    if (columns > 0)
        mSelection.ColumnsInserted(static_cast<std::int32_t>(columns), static_cast<std::int32_t>(afterCol),
                                   static_cast<std::int32_t>(count));
}

void OMTableSelector::SetSelection(const std::vector<STableCell>& cells)
{
    OBCellSelector selection;
    for (const STableCell& cell : cells) {
        if (mTable.IsValidCell(cell))
            selection.Add(mTable.CellToIndex(cell));
    }
    // The order counts as well as the cells. Clicking the one selected cell again ends here,
    // without a second broadcast.
    if (selection.Entries() == mSelection.Entries())
        return;
    mSelection = std::move(selection);
    Changed();
}

void OMTableSelector::Changed()
{
    mTable.Refresh();
    mTable.SelectionChanged();
}

void OMTableSingleSelector::SelectCell(const STableCell& cell)
{
    // SetSelection drops a cell outside the table, so selecting one clears the selection.
    SetSelection({cell});
}

void OMTableSingleSelector::ClickSelect(const STableCell& cell, const EventRecord&)
{
    SelectCell(cell);
}

void OMTableMultiSelector::SelectCell(const STableCell& cell)
{
    // A cell already selected keeps its place in the order.
    if (!GetTable().IsValidCell(cell) || CellIsSelected(cell))
        return;
    Selection().Add(GetTable().CellToIndex(cell));
    Changed();
}

void OMTableMultiSelector::ExtendSelection(const STableCell& cell)
{
    if (!GetTable().IsValidCell(cell))
        return;
    Selection().ExtendTo(GetTable().CellToIndex(cell));
    Changed();
}

void OMTableMultiSelector::ClickSelect(const STableCell& cell, const EventRecord& mouseDown)
{
    // Other modifier bits are masked out. Shift and Command count only when alone: with both held,
    // the click is treated as a plain one.
    const EventModifiers modifiers = mouseDown.modifiers & (shiftKey | cmdKey | optionKey | controlKey);
    if (modifiers == shiftKey) {
        ExtendSelection(cell);
    } else if (modifiers == cmdKey) {
        if (CellIsSelected(cell))
            UnselectCell(cell);
        else
            SelectCell(cell);
    } else if (!CellIsSelected(cell)) {
        // Skipped for a cell already selected, so a drag or double-click on one of several
        // selected cells leaves them all selected.
        SetSelection({cell});
    }
}

void OMTableMultiSelector::SelectAllCells()
{
    UInt32 rows = 0;
    UInt32 cols = 0;
    GetTable().GetTableSize(rows, cols);
    if (rows == 0 || cols == 0)
        return;
    // Works on the indices directly, so that the table is told once and not for each cell.
    Selection().Clear();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(rows * cols); ++index)
        Selection().Add(index);
    Changed();
}
