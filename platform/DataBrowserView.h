// The platform's list of rows in columns: a one-level tree view whose cells, row count and selection belong to a
// client that answers as they show. The user's choices of rows, clicks, double clicks, keys and wheel turns go to the
// client; a key the client passes back is handled as the tree handles it (arrows move the selection).
#pragma once

#include "platform/CarbonEvents.h"
#include "platform/Events.h"
#include "platform/MacTypes.h"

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
};

class DataBrowserView {
public:
    struct Column {
        // UTF-8, as layouts hold it.
        std::string title;
        bool checkBox = false;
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

    // 0 without a widget.
    int RowHeight() const;
    int TopRow() const;
    void ScrollToRow(int row);
    // Hands the key being told to the client to the tree; false when there is none.
    bool PassCurrentKey();

private:
    class Model;
    class Tree;
    struct Private;
    std::unique_ptr<Private> d;
};
