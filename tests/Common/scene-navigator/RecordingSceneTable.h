// The scene navigator's table over a view kept in memory: its columns, sort, selection and scrolling, recorded.
#pragma once

#include "Common/scene-navigator/OBSceneDynamicTable.h"

#include <algorithm>
#include <string>
#include <vector>

// The table's logic stays in the base class, which calls these overrides where a real view would
// act; here they just store or return members. Tests read the members and may also set them
// directly, as with mShowing.
class RecordingSceneTable : public OBSceneDynamicTable {
public:
    std::vector<OBTableColumn> GetVisibleColumns() override { return mColumns; }
    std::string GetSortColumn() override { return mSortColumn; }
    bool IsAscending() override { return mAscending; }
    bool IsShowing() override { return mShowing; }
    // Stores the sort without moving a row; the base class reads it back through GetSortColumn and
    // IsAscending.
    void SetSort(const std::string& name, bool ascending) override
    {
        mSortColumn = name;
        mAscending = ascending;
    }
    void RemoveAllColumns() override { mColumns.clear(); }
    void AddColumn(const OBTableColumn& column) override { mColumns.push_back(column); }
    void RemoveColumn(const std::string& name) override
    {
        std::erase_if(mColumns, [&](const OBTableColumn& column) { return column.name == name; });
    }
    void SelectRow(int row) override { mSelectedRow = row; }
    void ScrollRowToVisible(int row) override { mScrolledTo = row; }
    // Counts calls instead of storing a position, so a test can tell one scroll from none or
    // several.
    void ScrollToLastColumn() override { ++mScrolledRight; }
    void DeselectAll() override { mSelectedRow = -1; }
    int GetColumnIndex(const std::string& name) override
    {
        const auto found = std::find_if(mColumns.begin(), mColumns.end(),
                                        [&](const OBTableColumn& column) { return column.name == name; });
        // The index is the place among the columns now shown, or -1 for a hidden or unknown one.
        return found != mColumns.end() ? static_cast<int>(found - mColumns.begin()) : -1;
    }
    void SetRowCount(int count) override { mRowCount = count; }

    std::vector<std::string> ColumnNames() const
    {
        std::vector<std::string> names;
        for (const OBTableColumn& column : mColumns)
            names.push_back(column.name);
        return names;
    }
    // Sorted as the user would sort it by clicking the column's header.
    void SortBy(const std::string& column, bool ascending)
    {
        // Resort takes no arguments, so the new sort has to be stored before it runs.
        SetSort(column, ascending);
        Resort();
    }
    std::vector<std::string> ColumnTexts(const std::string& column)
    {
        std::vector<std::string> texts;
        // The row count is whatever the base class last gave SetRowCount, so texts come out in
        // displayed order.
        for (int row = 0; row < mRowCount; ++row)
            texts.push_back(GetCell(row, column).text);
        return texts;
    }

    std::vector<OBTableColumn> mColumns;
    std::string mSortColumn = kOrder;
    bool mAscending = true;
    bool mShowing = true;
    // -1 stands for no row, both at the start and after DeselectAll.
    int mSelectedRow = -1;
    int mScrolledTo = -1;
    int mScrolledRight = 0;
    int mRowCount = 0;
};
