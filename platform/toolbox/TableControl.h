// A table of rows and named columns in a window, the platform's table view: its cells are asked of a client as they
// show, a column may show images, and the client hears row clicks and double clicks, a header click changing the
// sort (the header shows the sort's arrow), a column moved by the user and the header's contextual menu.
#pragma once

#include "platform/drawing/DrawingTypes.h"
#include "platform/toolbox/MacTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTableView;
class QWidget;
struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;

class TableControlClient {
public:
    virtual ~TableControlClient() = default;
    // Mac OS Roman text of a cell, or, in an image column, the path of its image ("" for none).
    virtual std::string CellText(int row, const std::string& column) = 0;
    virtual void RowClicked(int /*row*/) {}
    virtual void RowDoubleClicked(int /*row*/) {}
    virtual void SortChanged() {}
    virtual void ColumnMoved() {}
    // Where the header was right-clicked, on the screen.
    virtual void HeaderMenu(Drawing::Point /*screen*/) {}
};

class TableControl {
public:
    enum class Alignment { Left, Center, Right, Justified };
    struct Column {
        std::string id;
        int width = 40;
        Alignment alignment = Alignment::Left;
        bool image = false;
        // A first click on the header sorts this way.
        bool initiallyAscending = true;
    };

    // Fills the window's content, following its size; the window must outlive the control.
    explicit TableControl(WindowRef window);
    // A child of any widget, filling it.
    explicit TableControl(QWidget& parent);
    ~TableControl();
    TableControl(const TableControl&) = delete;
    TableControl& operator=(const TableControl&) = delete;

    // Not owned; null stops the handing on.
    void SetClient(TableControlClient* client) { mClient = client; }
    QTableView& View() const;

    // --- Columns ---
    // A column is never narrower than its title with room for the sort arrow on both sides.
    void AddColumn(const Column& column);
    void RemoveColumn(const std::string& id);
    void RemoveAllColumns();
    // Identifiers in the order shown.
    std::vector<std::string> ShownColumns() const;
    bool HasColumn(const std::string& id) const;
    // -1 for no such column.
    int ColumnWidth(const std::string& id) const;
    int MinimumColumnWidth(const std::string& id) const;
    void SetColumnWidth(const std::string& id, int width);
    void SetInitiallyAscending(const std::string& id, bool ascending);
    bool IsInitiallyAscending(const std::string& id) const;
    // 0-based position in the model's list (not the shown order); -1 for none.
    int ColumnIndex(const std::string& id) const;
    int ColumnCount() const;
    void ScrollToColumn(int shownIndex);

    // --- Sort: the header's arrow ---
    // Empty when no column is sorted.
    std::string SortColumn() const;
    bool IsAscending() const;
    // Tells the client nothing.
    void SetSort(const std::string& id, bool ascending);

    // --- Rows ---
    // The rows are read again; the selection stays when their number does.
    void SetRowCount(int rows);
    int RowCount() const { return mRows; }
    // -1 when none is selected.
    int SelectedRow() const;
    void SelectRow(int row);
    void DeselectAll();
    void ScrollRowToVisible(int row);
    // The first and last rows in view; (-1, -1) when none is.
    std::pair<int, int> VisibleRows() const;
    // The table's size with its scroll bars.
    Drawing::Point Size() const;

private:
    class Model;
    class Filter;
    struct Private;

    void Connect();
    const Column* Find(const std::string& id) const;
    int LogicalOf(const std::string& id) const;
    int TitleWidthWithArrows(const std::string& id) const;
    // Widens a column the user or a caller made narrower than its minimum.
    void KeepMinimum(int logical);

    std::vector<Column> mColumns;
    int mRows = 0;
    TableControlClient* mClient = nullptr;
    std::unique_ptr<Private> d;
};
