// The scene navigator's table on screen: the navigator's rows and columns in a platform table filling the palette
// window. A row click moves the script to the scene, a double click opens the inspector, a header click sorts (a
// second reverses), a moved column is remembered and the header's contextual menu shows or hides columns.
#pragma once

#include "Common/scene-navigator/OBSceneDynamicTable.h"
#include "platform/toolbox/TableControl.h"

class OMSceneDynamicTable : public OBSceneDynamicTable, public TableControlClient {
public:
    // The window must outlive the table.
    explicit OMSceneDynamicTable(WindowRef window);
    ~OMSceneDynamicTable() override;

    TableControl& GetControl() { return mControl; }

    // --- The view ---
    std::vector<OBTableColumn> GetVisibleColumns() override;
    // "Order" when no column is sorted.
    std::string GetSortColumn() override;
    bool IsAscending() override { return mControl.IsAscending(); }
    bool IsShowing() override;
    // Sorting by "Order" also makes its header's first click sort that way.
    void SetSort(const std::string& name, bool ascending) override;
    void Resort() override;
    void RemoveAllColumns() override { mControl.RemoveAllColumns(); }
    void AddColumn(const OBTableColumn& column) override;
    // "Order" stays; the sorted column's rows go back to "Order" before it goes.
    void RemoveColumn(const std::string& name) override;
    void SelectRow(int row) override { mControl.SelectRow(row); }
    void ScrollRowToVisible(int row) override { mControl.ScrollRowToVisible(row); }
    void ScrollToLastColumn() override { mControl.ScrollToColumn(mControl.ColumnCount() - 1); }
    void DeselectAll() override { mControl.DeselectAll(); }
    // 0 when the column is not shown.
    int GetColumnIndex(const std::string& name) override;
    void SetRowCount(int count) override { mControl.SetRowCount(count); }

    // --- The control's client ---
    std::string CellText(int row, const std::string& column) override;
    void RowClicked(int row) override { NavigateToRow(row); }
    void RowDoubleClicked(int row) override { OpenRow(row); }
    void SortChanged() override;
    void ColumnMoved() override { SaveColumnLayout(); }
    void HeaderMenu(Drawing::Point screen) override { ShowColumnMenu({screen.h, screen.v}); }

private:
    WindowRef mWindow;
    TableControl mControl;
};
