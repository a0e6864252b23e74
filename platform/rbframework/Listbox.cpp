/*
 * Shows rows of text cells in a flat QTreeView, with a model that keeps the strings and a delegate
 * that paints them through Graphics. Cell reads and writes go to the model, whose signals refresh
 * the view; mouse and drop events come in through a filter on the viewport, and header clicks lead
 * through PressHeader to the sort. Sorting and moving a row both build a list of old row numbers
 * for the model's Reorder to apply. Code that changes the selection holds mSelectingByCode
 * meanwhile, so that SelectionChangedByUser stays quiet.
 */
#include "platform/rbframework/Listbox.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/ListboxColumnWidths.h"
#include "platform/rbframework/RBDrop.h"
#include "platform/rbframework/RBEventFilter.h"
#include "platform/rbframework/RBFont.h"
#include "platform/rbframework/RBString.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <numeric>

// The rows as the list keeps them: every cell given, whatever the number of columns shown.
class ListboxModel : public QAbstractTableModel {
public:
    explicit ListboxModel(QObject* parent) : QAbstractTableModel(parent) {}

    // A valid parent is itself a cell, and cells have no children: this keeps the tree view to a
    // single level.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(mRows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : mColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        return FromRoman(Cell(index.row(), index.column()));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= static_cast<int>(mHeadings.size()))
            return {};
        return FromRoman(mHeadings[static_cast<std::size_t>(section)]);
    }

    int Rows() const { return static_cast<int>(mRows.size()); }
    int Columns() const { return mColumns; }
    bool HasRow(int row) const { return row >= 0 && row < Rows(); }

    // Answers a shared empty string for a cell that is not stored, so rows may be shorter than the
    // column count. The reference holds only until the rows change; copy the text to keep it
    // longer.
    const std::string& Cell(int row, int column) const
    {
        static const std::string kNone;
        if (!HasRow(row) || column < 0)
            return kNone;
        const std::vector<std::string>& cells = mRows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kNone;
    }

    void SetCell(int row, int column, const std::string& text)
    {
        if (!HasRow(row) || column < 0)
            return;
        std::vector<std::string>& cells = mRows[static_cast<std::size_t>(row)];
        // A row grows just far enough for the cell written: setting column 3 in a row of one cell
        // makes four, with 1 and 2 empty.
        if (cells.size() <= static_cast<std::size_t>(column))
            cells.resize(static_cast<std::size_t>(column) + 1);
        cells[static_cast<std::size_t>(column)] = text;
        // A cell beyond the shown columns is stored without a signal, since the view has no index
        // for it; it appears once SetColumns reaches it.
        if (column < mColumns)
            emit dataChanged(index(row, column), index(row, column));
    }

    void Insert(int row, const std::string& text)
    {
        // A row outside the list goes to the nearer end: with 3 rows, 9 inserts after the last and
        // -1 before the first.
        row = std::clamp(row, 0, Rows());
        // Qt needs the begin and end calls around the change to mRows: they let the view and the
        // selection shift their indexes to match.
        beginInsertRows({}, row, row);
        mRows.insert(mRows.begin() + row, {text});
        endInsertRows();
    }

    void Remove(int row)
    {
        if (!HasRow(row))
            return;
        beginRemoveRows({}, row, row);
        mRows.erase(mRows.begin() + row);
        endRemoveRows();
    }

    void Clear()
    {
        beginResetModel();
        mRows.clear();
        endResetModel();
    }

    void SetColumns(int columns)
    {
        // At least one column always remains. Only the count changes here: the cells of a removed
        // column stay in mRows and show again when the count grows.
        columns = std::max(columns, 1);
        if (columns > mColumns) {
            beginInsertColumns({}, mColumns, columns - 1);
            mColumns = columns;
            endInsertColumns();
        } else if (columns < mColumns) {
            beginRemoveColumns({}, columns, mColumns - 1);
            mColumns = columns;
            endRemoveColumns();
        }
    }

    const std::string& Heading(int column) const { return Cell(column, mHeadings); }

    void SetHeading(int column, const std::string& text)
    {
        if (column < 0)
            return;
        if (mHeadings.size() <= static_cast<std::size_t>(column))
            mHeadings.resize(static_cast<std::size_t>(column) + 1);
        mHeadings[static_cast<std::size_t>(column)] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    // Row `order[i]` becomes row i; the selection follows its rows.
    void Reorder(const std::vector<int>& order)
    {
        // Must come before any row moves, as views save their persistent indexes on this signal.
        // Those indexes are then mapped to the new places, and layoutChanged ends the change.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<std::vector<std::string>> sorted;
        // The inverse of `order`, from old row to new place: order {2, 0, 1} gives placeOf {1, 2,
        // 0}.
        std::vector<int> placeOf(order.size());
        for (std::size_t place = 0; place < order.size(); ++place) {
            // The cells are moved out, not copied, so `order` must name each row exactly once; a
            // row named twice would come out empty the second time.
            sorted.push_back(std::move(mRows[static_cast<std::size_t>(order[place])]));
            placeOf[static_cast<std::size_t>(order[place])] = static_cast<int>(place);
        }
        mRows = std::move(sorted);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& held : before)
            after.append(index(placeOf[static_cast<std::size_t>(held.row())], held.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    static const std::string& Cell(int column, const std::vector<std::string>& cells)
    {
        static const std::string kNone;
        return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kNone;
    }

    std::vector<std::vector<std::string>> mRows;
    std::vector<std::string> mHeadings;
    int mColumns = 1;
};

namespace {

constexpr int kCellPadding = 2;
// Headings are the old platform's small system text, whatever the rows' font, so that a narrow list's
// heading still reads whole.
constexpr int kHeadingTextSize = 10;

// Draws the cell's background as the style does, then its text as CellTextPaint leaves it.
class ListboxDelegate : public QStyledItemDelegate {
public:
    ListboxDelegate(Listbox& list, QObject* parent) : QStyledItemDelegate(parent), mList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        // Without this the style would draw the text as well, underneath what is drawn below.
        background.text.clear();
        const QWidget* view = background.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

        const QRect cell = option.rect;
        painter->save();
        // Puts the origin at the cell's corner, so CellTextPaint works in cell coordinates, and
        // the clip keeps long text out of the neighbouring cells. The save and restore around it
        // stop both from reaching the next cell.
        painter->translate(cell.topLeft());
        painter->setClipRect(0, 0, cell.width(), cell.height());
        Graphics g(painter, cell.width(), cell.height());
        g.SetTextFont(mList.TextFont());
        g.SetTextSize(mList.TextSize());
        g.SetBold(mList.Bold());
        g.SetItalic(mList.Italic());
        g.SetUnderline(mList.Underline());
        const bool selected = option.state & QStyle::State_Selected;
        // Taken from the palette so that the colours of SetSelectionColor apply, and set before
        // CellTextPaint so that a handler starts with the right ink.
        const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        g.SetForeColor(Color(ink.red(), ink.green(), ink.blue()));
        const QFontMetrics metrics(RBFont::Make(g.TextFont(), g.TextSize(), g.Bold(), g.Italic()));
        // Centres the line in the cell: with a cell 20 high, a font height of 14 and an ascent of
        // 11, the baseline is 3 + 11 = 14.
        const int baseline = (cell.height() - metrics.height()) / 2 + metrics.ascent();
        // A handler that answers true has dealt with the text itself; otherwise the plain cell
        // text is drawn.
        if (!mList.CellTextPaint(g, index.row(), index.column(), kCellPadding, baseline))
            g.DrawString(mList.Cell(index.row(), index.column()), kCellPadding, baseline);
        painter->restore();
    }

private:
    Listbox& mList;
};

QTreeView* MakeListView()
{
    auto* view = new QTreeView;
    // With no branch marks and no expanding, the tree view behaves as a plain table.
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // Lets the view measure one row and use that height for them all, which holds only while the
    // delegate gives every row the same height.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    // A stretched last section would override the width that ApplyColumnWidths gives it.
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    view->header()->setFont(RBFont::Make("System", kHeadingTextSize));
    return view;
}

} // namespace

// The base class is built first, so Widget() is already the view here. The view is the parent of
// the model and the delegate, and deletes them with itself.
Listbox::Listbox() : Control(MakeListView()), mModel(new ListboxModel(Widget()))
{
    QTreeView* view = View();
    // Has to come before the connections: setModel gives the view a new selection model, and the
    // first connection listens to that one.
    view->setModel(mModel);
    view->setItemDelegate(new ListboxDelegate(*this, view));
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [this] { SelectionChangedByUser(); });
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [this] { DoubleClick(); });
    QObject::connect(view->header(), &QHeaderView::sectionClicked, view, [this](int column) { PressHeader(column); });
    // Qt delivers an item view's mouse and drop events to its viewport, so a filter on the view
    // itself would miss them.
    RBEventFilter::Install(view->viewport(), [this](QEvent* event) { return FilterViewportEvent(event); });
    ApplyColumnWidths();
}

Listbox::~Listbox() = default;

QTreeView* Listbox::View() const
{
    return static_cast<QTreeView*>(Widget());
}

int Listbox::ColumnCount() const
{
    return mModel->Columns();
}

void Listbox::SetColumnCount(int columns)
{
    mModel->SetColumns(columns);
    // The widths depend on the number of columns, so they are worked out again for the new count.
    ApplyColumnWidths();
}

void Listbox::SetColumnWidths(const std::string& widths)
{
    mColumnWidths = widths;
    ApplyColumnWidths();
}

int Listbox::ColumnWidth(int column) const
{
    // Worked out from the width text and the list's present width, not read from the header, so a
    // column the user has dragged wider still gives its computed width.
    const std::vector<int> widths = ListboxColumnWidths::Compute(mColumnWidths, ColumnCount(), Width());
    return column >= 0 && column < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(column)] : 0;
}

void Listbox::SetSelectionColor(Color color)
{
    QPalette palette = View()->palette();
    // Both groups are set so that the colour stays when the window loses the focus. Selected text
    // takes the normal text colour instead of the usual highlight one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(color.Red(), color.Green(), color.Blue()));
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    View()->setPalette(palette);
}

bool Listbox::HasHeading() const
{
    return !View()->isHeaderHidden();
}

void Listbox::SetHasHeading(bool heading)
{
    View()->setHeaderHidden(!heading);
}

void Listbox::SetColumnsResizable(bool resizable)
{
    // Sets all columns at once and so undoes earlier calls of SetColumnResizable; exceptions for
    // single columns must be made after this.
    View()->header()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void Listbox::SetColumnResizable(int column, bool resizable)
{
    if (column >= 0 && column < ColumnCount())
        View()->header()->setSectionResizeMode(column, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void Listbox::SetScrollBarVertical(bool shown)
{
    View()->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetScrollBarHorizontal(bool shown)
{
    View()->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

std::string Listbox::Heading(int column) const
{
    return mModel->Heading(column);
}

void Listbox::SetHeading(int column, const std::string& text)
{
    if (column >= 0) {
        mModel->SetHeading(column, text);
        return;
    }
    // A negative column sets all the headings from one tab-separated text. The loop runs to the
    // larger count, so missing headings are blanked and extra ones kept: with 3 columns, "A", tab,
    // "B" gives "A", "B" and "".
    const std::vector<std::string> headings = RBString::Split(text, "\t");
    for (int each = 0; each < std::max(ColumnCount(), static_cast<int>(headings.size())); ++each)
        mModel->SetHeading(each, each < static_cast<int>(headings.size()) ? headings[static_cast<std::size_t>(each)] : "");
}

int Listbox::ListCount() const
{
    return mModel->Rows();
}

void Listbox::AddRow(const std::string& text)
{
    mModel->Insert(ListCount(), text);
}

void Listbox::InsertRow(int row, const std::string& text)
{
    mModel->Insert(row, text);
}

void Listbox::RemoveRow(int row)
{
    mModel->Remove(row);
}

void Listbox::DeleteAllRows()
{
    // Read before the rows go, because a model reset empties the selection without a
    // selectionChanged signal; Change has to be called by hand.
    const bool selectionTaken = ListIndex() >= 0;
    mModel->Clear();
    if (selectionTaken)
        Change();
}

std::string Listbox::Cell(int row, int column) const
{
    return mModel->Cell(row, column);
}

void Listbox::SetCell(int row, int column, const std::string& text)
{
    mModel->SetCell(row, column, text);
}

int Listbox::ListIndex() const
{
    // Goes from the top, so with several rows selected the answer is the uppermost one.
    for (int row = 0; row < ListCount(); ++row)
        if (Selected(row))
            return row;
    return -1;
}

void Listbox::SetListIndex(int row)
{
    // A row outside the list clears the selection. Select silences the signals, so Change is
    // called once here, even if the same row was already selected.
    Select(mModel->HasRow(row) ? std::vector<int>{row} : std::vector<int>{});
    Change();
}

bool Listbox::Selected(int row) const
{
    return mModel->HasRow(row) && View()->selectionModel()->isRowSelected(row, {});
}

void Listbox::SetSelected(int row, bool selected)
{
    if (!mModel->HasRow(row))
        return;
    // The old value is put back afterwards instead of false, so that a call made while the flag is
    // already held does not release it early. No Change results from this method.
    const bool saved = std::exchange(mSelectingByCode, true);
    // The selection model does not enforce the view's single-selection mode on calls from code, so
    // the other rows must be cleared explicitly.
    const QItemSelectionModel::SelectionFlags how = mSelectionType == SelectionType::Single && selected
                                                        ? QItemSelectionModel::ClearAndSelect
                                                        : (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    View()->selectionModel()->select(mModel->index(row, 0), how | QItemSelectionModel::Rows);
    mSelectingByCode = saved;
}

void Listbox::SetSelectionType(SelectionType type)
{
    mSelectionType = type;
    View()->setSelectionMode(type == SelectionType::Multiple ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
}

void Listbox::SetSortedColumn(int column)
{
    // Records the column and shows its arrow but moves no rows; Sort does that. A negative column
    // hides the arrow and makes Sort do nothing.
    mSortedColumn = column;
    View()->header()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        View()->header()->setSortIndicator(column, ColumnSortDirection(column) == kDescending ? Qt::DescendingOrder
                                                                                            : Qt::AscendingOrder);
}

int Listbox::ColumnSortDirection(int column) const
{
    return column >= 0 && column < static_cast<int>(mSortDirections.size()) ? mSortDirections[static_cast<std::size_t>(column)]
                                                                          : kAscending;
}

void Listbox::SetColumnSortDirection(int column, int direction)
{
    if (column < 0)
        return;
    if (mSortDirections.size() <= static_cast<std::size_t>(column))
        mSortDirections.resize(static_cast<std::size_t>(column) + 1, kAscending);
    // Reduced to one of two values: -3 is descending, while 0 and 5 are ascending.
    mSortDirections[static_cast<std::size_t>(column)] = direction < 0 ? kDescending : kAscending;
    if (column == mSortedColumn)
        SetSortedColumn(column);
}

void Listbox::PressHeader(int column)
{
    if (column < 0 || HeaderPressed(column))
        return;
    // A press on the column already sorted turns its order round; another column keeps the
    // direction it last had, ascending if none was set.
    if (column == mSortedColumn)
        SetColumnSortDirection(column, -ColumnSortDirection(column));
    SetSortedColumn(column);
    // True from the handler means that it has done the sorting, and the built-in sort is skipped.
    if (!SortColumn(column))
        Sort();
}

void Listbox::Sort()
{
    if (mSortedColumn < 0)
        return;
    // Row numbers are sorted here and the rows moved once at the end. CompareRows handlers run in
    // between and must not add or remove rows, as `order` is sized beforehand.
    std::vector<int> order(static_cast<std::size_t>(ListCount()));
    std::iota(order.begin(), order.end(), 0);
    const bool descending = ColumnSortDirection(mSortedColumn) == kDescending;
    // Stable, and a strict weak order whatever the handler answers: equal rows keep their order both ways.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int key = CompareKeys(a, b);
        return descending ? key > 0 : key < 0;
    });
    const bool saved = std::exchange(mSelectingByCode, true);
    mModel->Reorder(order);
    mSelectingByCode = saved;
}

void Listbox::SetAcceptsDrops(bool accept)
{
    mAcceptsDrops = accept;
    View()->setAcceptDrops(accept);
    View()->setDragDropMode(accept ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
}

std::vector<int> Listbox::CellBounds(int row, int column) const
{
    // Measured from the viewport's corner, so the position changes as the list scrolls; a cell
    // that does not exist gives a width and height of 0.
    const QRect cell = View()->visualRect(mModel->index(row, column));
    return {cell.x(), cell.y(), cell.width(), cell.height()};
}

void Listbox::ApplyColumnWidths()
{
    const std::vector<int> widths = ListboxColumnWidths::Compute(mColumnWidths, ColumnCount(), Width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        const int width = widths[static_cast<std::size_t>(column)];
        // Set both ways, so that a column whose width rises from 0 is shown again before it is
        // resized.
        View()->setColumnHidden(column, width == 0);
        if (width > 0)
            View()->header()->resizeSection(column, width);
    }
}

// The handler's answer where it is one both ways round, else the texts ignoring case: a handler that calls
// equal rows "before" both ways must not break the sort.
int Listbox::CompareKeys(int row1, int row2) const
{
    int result = 0;
    if (CompareRows(row1, row2, mSortedColumn, result) && result != 0) {
        // Asks the same question with the rows swapped. Answers of -1 and 1 agree and are used; -1
        // both ways contradict each other, and the texts decide. An answer of 0 in either
        // direction also leaves it to the texts.
        int reverse = 0;
        if (CompareRows(row2, row1, mSortedColumn, reverse) && reverse != 0 && (reverse < 0) != (result < 0))
            return result < 0 ? -1 : 1;
    }
    const int texts = OBStringUtil::CompareNoCase(Cell(row1, mSortedColumn), Cell(row2, mSortedColumn));
    return (texts > 0) - (texts < 0);
}

void Listbox::Select(const std::vector<int>& rows)
{
    const bool saved = std::exchange(mSelectingByCode, true);
    QItemSelectionModel* selection = View()->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        selection->select(mModel->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row, from which the keyboard goes on, without touching the
        // selection. Of several rows the last becomes current; with none, the current row stays as
        // it was.
        selection->setCurrentIndex(mModel->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    mSelectingByCode = saved;
}

void Listbox::MoveRow(int row, int newPosition)
{
    if (row < 0 || row >= ListCount())
        return;
    std::vector<int> order(static_cast<std::size_t>(ListCount()));
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + row);
    // The row has been taken out already, so newPosition is its final place: moving row 0 to 2
    // among four gives {1, 2, 0, 3}. A position past the end means the last place.
    order.insert(order.begin() + std::clamp(newPosition, 0, ListCount() - 1), row);
    const bool saved = std::exchange(mSelectingByCode, true);
    mModel->Reorder(order);
    mSelectingByCode = saved;
}

bool Listbox::FilterViewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint where = mouse->position().toPoint();
        const QModelIndex index = View()->indexAt(where);
        // A point below the rows counts as row ListCount(), so a dragged row let go there goes to
        // the end.
        const int row = index.isValid() ? index.row() : ListCount();
        if (event->type() == QEvent::MouseMove)
            return FollowRowDrag(DragStep::Move, row, (where - QPoint(mPressPoint.first, mPressPoint.second)).manhattanLength());
        if (event->type() == QEvent::MouseButtonRelease)
            return FollowRowDrag(DragStep::Release, row, 0);
        mPressPoint = {where.x(), where.y()};
        // Noted before CellClick is asked, so the drag can start whatever that handler answers.
        FollowRowDrag(DragStep::Press, row, 0);
        if (!index.isValid())
            return false;
        const QRect cell = View()->visualRect(index);
        // The handler gets the point from the cell's own corner: a press at x 75 in a cell that
        // starts at 60 is passed as 15.
        return CellClick(index.row(), index.column(), where.x() - cell.left(), where.y() - cell.top());
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt's drag enter and move events both derive from QDropEvent, so one cast serves for the
        // two.
        auto* drag = static_cast<QDropEvent*>(event);
        const bool wanted = mAcceptsDrops && (drag->mimeData()->hasText() || drag->mimeData()->hasUrls());
        drag->setAccepted(wanted);
        if (wanted)
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!mAcceptsDrops)
            return true;
        drop->acceptProposedAction();
        // Holds the target row only while DropObject runs; it is -1 when the drop is not on a row,
        // since an invalid index has row -1.
        mDropRow = View()->indexAt(drop->position().toPoint()).row();
        DropObject(RBDrop::ItemOf(*drop->mimeData()));
        mDropRow = -1;
        return true;
    }
    default:
        return false;
    }
}

// A row dragged within the list: asked once the mouse has moved far enough, moved where it is let go.
bool Listbox::FollowRowDrag(DragStep step, int row, int distance)
{
    switch (step) {
    case DragStep::Press:
        // Only a press on a row, with reordering enabled, can begin a drag; -1 makes the moves and
        // the release that follow do nothing.
        mPressedRow = mEnableDragReorder && row < ListCount() ? row : -1;
        mDraggingRow = false;
        return false;
    case DragStep::Move:
        // DragRow is asked at most once a press: a refusal sets mPressedRow to -1 and consent sets
        // mDraggingRow, and either ends later moves here. The answer is true only while a drag is
        // on.
        if (mPressedRow < 0 || mDraggingRow || distance < QApplication::startDragDistance())
            return mDraggingRow;
        mDraggingRow = DragRow(DragItem(Cell(mPressedRow, 0), {}), mPressedRow);
        if (!mDraggingRow)
            mPressedRow = -1;
        return mDraggingRow;
    case DragStep::Release:
        break;
    }
    // Both fields are reset before a handler runs, so DragReorderRows finds no drag in progress.
    const int from = std::exchange(mPressedRow, -1);
    if (!std::exchange(mDraggingRow, false))
        return false;
    // A handler that answers true has taken over the move. Otherwise MoveRow does it, and clamps a
    // release below the rows to the last place.
    if (!DragReorderRows(row, -1))
        MoveRow(from, row);
    return true;
}

void Listbox::SelectionChangedByUser()
{
    // The selection model signals changes made by code as well; the flag held by Select,
    // SetSelected, Sort and MoveRow keeps those from raising Change.
    if (!mSelectingByCode)
        Change();
}
