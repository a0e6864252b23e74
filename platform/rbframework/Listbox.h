// A list of rows and columns over a Qt item view. Every row keeps all the cells it was given, also in columns
// the list does not show; a missing row or cell reads "". Rows and columns count from 0, -1 meaning none.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/DragItem.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/RBEvent.h"

#include <string>
#include <utility>
#include <vector>

class ListboxModel;
class QEvent;
class QTreeView;

class Listbox : public Control {
public:
    enum class SelectionType { Single = 0, Multiple = 1 };
    static constexpr int kAscending = 1;
    static constexpr int kDescending = -1;

    Listbox();
    ~Listbox() override;

    int ColumnCount() const;
    void SetColumnCount(int columns);
    // See ListboxColumnWidths; a column of width 0 is hidden.
    const std::string& ColumnWidths() const { return mColumnWidths; }
    void SetColumnWidths(const std::string& widths);
    int ColumnWidth(int column) const;
    bool HasHeading() const;
    void SetHasHeading(bool heading);
    // Whether the user may drag the columns' edges.
    void SetColumnsResizable(bool resizable);
    // Whether the user may drag this column's edge; the others keep theirs.
    void SetColumnResizable(int column, bool resizable);
    // The colour under selected rows; their text keeps the colour of the others'.
    void SetSelectionColor(Color color);
    // Scroll bars show while needed, or never.
    void SetScrollBarVertical(bool shown);
    void SetScrollBarHorizontal(bool shown);
    std::string Heading(int column) const;
    // Column -1 sets every heading at once from tab-separated text.
    void SetHeading(int column, const std::string& text);

    int ListCount() const;
    int LastIndex() const { return ListCount() - 1; }
    // A row with its first cell; the new row is the last.
    void AddRow(const std::string& text);
    void InsertRow(int row, const std::string& text);
    void RemoveRow(int row);
    // Raises Change when a row was selected, as the selection is gone.
    void DeleteAllRows();
    std::string Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    std::string List(int row) const { return Cell(row, 0); }

    // The first selected row, or -1. Setting it selects that row alone (a row past the end selects none)
    // and raises Change at once, also when nothing changed.
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    SelectionType GetSelectionType() const { return mSelectionType; }
    void SetSelectionType(SelectionType type);

    int SortedColumn() const { return mSortedColumn; }
    void SetSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void SetColumnSortDirection(int column, int direction);
    // As a click on the column's heading: HeaderPressed, then the column or its direction changes and,
    // unless SortColumn handles it, the rows are sorted.
    void PressHeader(int column);
    // Sorts the rows by the sorted column; rows that compare equal keep their order.
    void Sort();

    // The user may drag a row to another place in the list.
    bool EnableDragReorder() const { return mEnableDragReorder; }
    void SetEnableDragReorder(bool enable) { mEnableDragReorder = enable; }
    // Moves the row to `newPosition` (clamped), the selection following it.
    void MoveRow(int row, int newPosition);

    bool AcceptsDrops() const { return mAcceptsDrops; }
    // Text and files dropped on the list reach DropObject.
    void SetAcceptsDrops(bool accept);
    // While DropObject runs, the row under the drop; -1 off the rows.
    int DropRow() const { return mDropRow; }

    RBEvent<void()> Change;
    RBEvent<void()> DoubleClick;
    // A press on a cell, at x and y inside it; true keeps the press from the list.
    RBEvent<bool(int row, int column, int x, int y)> CellClick;
    // Before a cell's text is drawn at x and the baseline y; the handler sets the surface's colour and
    // style, or draws the text itself and answers true.
    RBEvent<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;
    // Answers true with `result` -1 (first row first) or 1, or 0 for equal; false leaves it to the list.
    RBEvent<bool(int row1, int row2, int column, int& result)> CompareRows;
    // True: handled, the list does not change its sort.
    RBEvent<bool(int column)> HeaderPressed;
    // True: the sort is handled, the list does not reorder its rows.
    RBEvent<bool(int column)> SortColumn;
    RBEvent<void(const DragItem& item)> DropObject;
    // A drag of the row begins; true lets it go on. The item carries the row's first cell.
    RBEvent<bool(const DragItem& item, int row)> DragRow;
    // The dragged row was dropped where it would become row `newPosition`; false lets the list move it.
    RBEvent<bool(int newPosition, int parentRow)> DragReorderRows;

    // For the runtime's own code.
    QTreeView* View() const;
    // The rectangle of a cell in the view's viewport: x, y, width and height.
    std::vector<int> CellBounds(int row, int column) const;

protected:
    void BoundsChanged() override { ApplyColumnWidths(); }

private:
    void ApplyColumnWidths();
    int CompareKeys(int row1, int row2) const;
    void Select(const std::vector<int>& rows);
    void SelectionChangedByUser();
    bool FilterViewportEvent(QEvent* event);
    enum class DragStep { Press, Move, Release };
    // `row` is under the mouse (the row count below the last); `distance` how far it moved since the press.
    bool FollowRowDrag(DragStep step, int row, int distance);

    ListboxModel* mModel;
    std::string mColumnWidths;
    SelectionType mSelectionType = SelectionType::Single;
    int mSortedColumn = -1;
    std::vector<int> mSortDirections;
    bool mAcceptsDrops = false;
    int mDropRow = -1;
    bool mSelectingByCode = false;
    bool mEnableDragReorder = false;
    // The row a press began on while the list may reorder, and whether its drag goes on.
    int mPressedRow = -1;
    bool mDraggingRow = false;
    // Where the last press was, x then y.
    std::pair<int, int> mPressPoint;
};
