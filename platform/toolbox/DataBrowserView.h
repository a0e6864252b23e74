// The platform's list of rows in columns: a tree view whose cells, rows and selection belong to a client that answers
// as they show. The rows are the client's shown rows in order, each at its depth under the container rows above it;
// a container row is open when the client's rows below it are its own. The user's choices of rows, clicks, double
// clicks, keys, wheel turns, opened and closed containers, edited cells and drags of rows go to the client; a key the client passes
// back is handled as the tree handles it (arrows move the selection, right and left open and close).
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"
#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

struct DataBrowserCell {
    std::string text;
    // A check box's state.
    bool checked = false;
    // The path of an image drawn before the text; empty for none.
    std::string icon;
};

class DataBrowserClient {
public:
    virtual ~DataBrowserClient() = default;
    virtual int RowCount() const = 0;
    // Rows and columns count from 0.
    virtual DataBrowserCell Cell(int row, int column) const = 0;
    virtual bool IsRowSelected(int row) const = 0;
    // The user made these rows, ascending, the selection.
    virtual void RowsChosen(const std::vector<int>& rows) = 0;
    virtual void CellClicked(int /*row*/, int /*column*/) {}
    virtual void RowDoubleClicked(int /*row*/) {}
    // True when the key was taken.
    virtual bool KeyPressed(const EventRecord& key) = 0;
    // The wheel event with its axis and delta in steps; true when taken.
    virtual bool WheelTurned(EventRef wheel) = 0;
    virtual void FocusTaken() {}
    // 0 for a row at the top level.
    virtual int RowDepth(int /*row*/) const { return 0; }
    // A container row shows a disclosure control when the view has a disclosure column.
    virtual bool RowIsContainer(int /*row*/) const { return false; }
    virtual bool RowIsOpen(int /*row*/) const { return false; }
    virtual void RowToggled(int /*row*/, bool /*open*/) {}
    // The user's text, Mac OS Roman, for a cell of an editable column.
    virtual void CellEdited(int /*row*/, int /*column*/, const std::string& /*text*/) {}
    // Draws a custom column's cell into the current port, whose local (0, 0) is the cell's top-left; `active` while
    // the view's window is the active one.
    virtual void DrawCell(int /*row*/, int /*column*/, int /*width*/, int /*height*/, bool /*active*/) {}
    // Whether the row would go with a drag pulled from it; a pull from rows that would not sweeps a selection.
    virtual bool RowDrags(int /*row*/) const { return false; }
    // The user pulled the selected rows away from the mouse-down.
    virtual void RowsDragged(const EventRecord& /*mouseDown*/) {}
};

class DataBrowserView {
public:
    enum class Kind { Text, CheckBox, Custom };
    enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };
    struct Column {
        // UTF-8, as layouts hold it.
        std::string title;
        Kind kind = Kind::Text;
        // A text cell the user may edit.
        bool editable = false;
        // The column that shows the containers' disclosure controls; at most one.
        bool disclosure = false;
        // 0 leaves each width to the view.
        int width = 0;
        int minWidth = 0;
        int maxWidth = 0;
    };
    struct Settings {
        std::vector<Column> columns;
        bool multipleSelection = false;
        // 0 leaves the view's own.
        int rowHeight = 0;
        bool header = true;
        // 0 leaves the header's own height.
        int headerHeight = 0;
    };

    explicit DataBrowserView(DataBrowserClient& client);
    ~DataBrowserView();
    DataBrowserView(const DataBrowserView&) = delete;
    DataBrowserView& operator=(const DataBrowserView&) = delete;

    // The tree, owned by the caller; the view keeps showing it while it lasts.
    std::unique_ptr<QWidget> MakeWidget(const Settings& settings);

    // The rows, or one row, are read anew, and then the selection.
    void RowsChanged();
    void RowChanged(int row);
    void SelectionChanged();
    void ColumnsChanged(const std::vector<Column>& columns);

    // 0 without a widget.
    int RowHeight() const;
    // 0 without a widget or while the header is hidden.
    int HeaderHeight() const;
    int TopRow() const;
    void ScrollToRow(int row);
    // Hands the key being told to the client to the tree; false when there is none.
    bool PassCurrentKey();
    // The row under the point in the widget's coordinates; -1 for none.
    int RowAt(int h, int v) const;
    // The cell in the widget's coordinates; empty for a row or column that is not there.
    Rect CellBounds(int row, int column) const;
    // Draws the control's own frame, `width` wide, in place of the usual one; 0 brings the usual one back.
    void SetOwnFrame(int width);

    // The command acts on the text of the cell being edited: nothing is enabled, and nothing done, without one.
    bool IsEditCommandEnabled(EditCommand command) const;
    // False when no cell is being edited.
    bool ExecuteEditCommand(EditCommand command);

private:
    // The client's open containers are open in the tree.
    void ShowOpenRows();

    class Model;
    class Delegate;
    class Tree;
    struct Private;
    std::unique_ptr<Private> d;
};
