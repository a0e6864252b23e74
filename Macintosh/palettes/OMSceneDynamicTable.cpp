/*
 * Puts the navigator's rows and columns into a platform table control. Calls from the navigator
 * for columns and sorting are forwarded to mControl, which calls back as its client for cell text
 * and header clicks. The shown columns, their widths and the sort are read from the control when
 * asked for, so no second copy is kept here.
 */
#include "Macintosh/palettes/OMSceneDynamicTable.h"

#include "Macintosh/palettes/OMSceneColorSwatch.h"
#include "platform/toolbox/MacWindows.h"

#include <cmath>

namespace {

constexpr std::int32_t kLastColor = 7;

TableControl::Alignment AlignmentOf(int code)
{
    switch (code) {
    case 1: return TableControl::Alignment::Center;
    case 2: return TableControl::Alignment::Right;
    case 3: return TableControl::Alignment::Justified;
    default: return TableControl::Alignment::Left;
    }
}

} // namespace

OMSceneDynamicTable::OMSceneDynamicTable(WindowRef window) : mWindow(window), mControl(window)
{
    mControl.SetClient(this);
    SetUpColumns();
}

OMSceneDynamicTable::~OMSceneDynamicTable()
{
    // mControl outlives this body, so it must stop calling a client that is being destroyed.
    mControl.SetClient(nullptr);
}

std::vector<OBTableColumn> OMSceneDynamicTable::GetVisibleColumns()
{
    std::vector<OBTableColumn> columns;
    for (const std::string& name : mControl.ShownColumns()) {
        OBTableColumn column = MakeColumn(name);
        column.width = mControl.ColumnWidth(name);
        columns.push_back(column);
    }
    return columns;
}

std::string OMSceneDynamicTable::GetSortColumn()
{
    const std::string sorted = mControl.SortColumn();
    return sorted.empty() ? kOrder : sorted;
}

bool OMSceneDynamicTable::IsShowing()
{
    return IsWindowVisible(mWindow);
}

void OMSceneDynamicTable::SetSort(const std::string& name, bool ascending)
{
    mControl.SetSort(name, ascending);
    if (name == kOrder)
        mControl.SetInitiallyAscending(kOrder, ascending);
}

void OMSceneDynamicTable::Resort()
{
    OBSceneDynamicTable::Resort();
    mControl.SetRowCount(mControl.RowCount());
}

void OMSceneDynamicTable::AddColumn(const OBTableColumn& column)
{
    mControl.AddColumn({column.name, column.width, AlignmentOf(column.alignment), column.image != 0, true});
}

void OMSceneDynamicTable::RemoveColumn(const std::string& name)
{
    if (name == kOrder)
        return;
    if (name == GetSortColumn()) {
        // The sort moves to kOrder first, so the control is not left sorting by a column it no
        // longer has. The direction is the one kept for that column's first click.
        SetSort(kOrder, mControl.IsInitiallyAscending(kOrder));
        mControl.RemoveColumn(name);
        Resort();
        return;
    }
    mControl.RemoveColumn(name);
}

int OMSceneDynamicTable::GetColumnIndex(const std::string& name)
{
    const int index = mControl.ColumnIndex(name);
    // 0 is also the first column's index, so the result alone does not tell a hidden column from
    // the first.
    return index >= 0 ? index : 0;
}

std::string OMSceneDynamicTable::CellText(int row, const std::string& column)
{
    const OBTableCell cell = GetCell(row, column);
    if (column != kColor)
        return cell.text;
    // A colour the palette does not know shows as no colour.
    const float color = std::trunc(cell.number);
    // Truncation comes first, so 7.9 still shows colour 7 while 0.9 becomes 0 and gives an empty
    // string.
    return color >= 1 && color <= kLastColor ? OMSceneColorSwatchPath(static_cast<std::int32_t>(color)) : std::string();
}

void OMSceneDynamicTable::SortChanged()
{
    Rebuild();
    Resort();
}
