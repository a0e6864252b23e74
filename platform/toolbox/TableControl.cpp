/*
 * Shows a client's rows in a QTableView that fills its parent widget. The column list and the row
 * count live in the control, and a Qt model reads them there, asking the client for a cell's text
 * when the view wants it. Columns come and go, and the row count changes, between the model's
 * begin and end calls, so that view and list agree. Qt's signals reach the client through Connect,
 * if one is set. A column has a logical position, its index in the list, and a visual one, which
 * the user changes by dragging.
 */
#include "platform/toolbox/TableControl.h"

#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtStrings.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

// Holds no data of its own: counts and columns are read from the control at each call, so the
// control must change them only between a Begin and its End.
class TableControl::Model : public QAbstractTableModel {
public:
    explicit Model(TableControl& table) : mTable(table) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : mTable.mRows; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(mTable.mColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || mTable.mClient == nullptr || index.column() >= columnCount({}))
            return {};
        const Column& column = mTable.mColumns[static_cast<std::size_t>(index.column())];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentOf(column.alignment));
        // An image column answers only the decoration role and any other only the display role, so
        // the client is not asked for text on behalf of fonts, colours or tool tips.
        if (role != (column.image ? Qt::DecorationRole : Qt::DisplayRole))
            return {};
        const std::string text = mTable.mClient->CellText(index.row(), column.id);
        // The cut is made before the conversion, while a character is still one byte of Mac OS
        // Roman: a column 40 pixels wide passes on at most 41 characters.
        if (!column.image)
            return FromRoman(Showable(text, mTable.View().columnWidth(index.column())));
        return text.empty() ? QVariant() : QVariant(QPixmap(QString::fromStdString(text)));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({}))
            return {};
        const Column& column = mTable.mColumns[static_cast<std::size_t>(section)];
        switch (role) {
        case Qt::DisplayRole: return FromRoman(column.id);
        case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(column.alignment));
        // The header asks for this role when a section is first clicked, and so learns which way
        // to sort.
        case Qt::InitialSortOrderRole:
            return static_cast<int>(column.initiallyAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void Reload()
    {
        // An empty table has no first or last cell to name as the changed range.
        if (rowCount({}) > 0 && columnCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }
    void BeginInsert(int at) { beginInsertColumns({}, at, at); }
    void EndInsert() { endInsertColumns(); }
    void BeginRemove(int at) { beginRemoveColumns({}, at, at); }
    void EndRemove() { endRemoveColumns(); }

private:
    // No character is narrower than a pixel: a text longer than its column is wide is cut to one character more,
    // which the view elides just as it would the whole, without laying all of it out on every paint.
    static std::string Showable(const std::string& text, int width)
    {
        return text.substr(0, static_cast<std::size_t>(std::max(width, 0)) + 1);
    }
    static Qt::Alignment AlignmentOf(Alignment alignment)
    {
        switch (alignment) {
        case Alignment::Center: return Qt::AlignCenter;
        case Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case Alignment::Justified: return Qt::AlignJustify | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    TableControl& mTable;
};

// Keeps the table as large as the widget it fills.
class TableControl::Filter : public QObject {
public:
    explicit Filter(QTableView& table) : mTable(&table) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The watched object is the parent widget. The event is only observed: answering false
        // lets the parent handle its resize as well.
        if (event->type() == QEvent::Resize && mTable != nullptr)
            mTable->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    // Becomes null by itself if the parent widget deletes the view first.
    QPointer<QTableView> mTable;
};

// The view belongs to its parent widget, the model and the filter to the control. The destructor
// relies on the guarded pointer to learn whether the view still exists.
struct TableControl::Private {
    QPointer<QTableView> view;
    std::unique_ptr<Model> model;
    std::unique_ptr<Filter> filter;
};

// The window's widget is dereferenced at once, so the window must already have one.
TableControl::TableControl(WindowRef window) : TableControl(*GetWindowWidget(window)) {}

TableControl::TableControl(QWidget& parent) : d(std::make_unique<Private>())
{
    d->model = std::make_unique<Model>(*this);
    auto* view = new QTableView(&parent);
    d->view = view;
    view->setModel(d->model.get());
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicatorClearable(false);
    // Section -1 is no section: the table starts without an arrow.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setStretchLastSection(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter hears only later resizes, so the first size is set by hand.
    view->setGeometry(parent.rect());
    d->filter = std::make_unique<Filter>(*view);
    parent.installEventFilter(d->filter.get());
    view->show();
    Connect();
}

// When the parent widget went first, it took the view along and the guarded pointer is null, so
// there is nothing left to detach or delete.
TableControl::~TableControl()
{
    if (d->view != nullptr) {
        if (QWidget* parent = d->view->parentWidget())
            parent->removeEventFilter(d->filter.get());
        // The model goes with the control, so the view must not outlive it.
        delete d->view.data();
    }
}

// The handlers capture the control itself. They end with the view and its header, which the
// destructor deletes before the control's members go. The client is looked up at each signal, so
// it can be changed or cleared at any time.
void TableControl::Connect()
{
    QTableView* view = d->view.data();
    QHeaderView* header = view->horizontalHeader();
    QObject::connect(view, &QTableView::clicked, [this](const QModelIndex& index) {
        if (mClient != nullptr)
            mClient->RowClicked(index.row());
    });
    QObject::connect(view, &QTableView::doubleClicked, [this](const QModelIndex& index) {
        if (mClient != nullptr)
            mClient->RowDoubleClicked(index.row());
    });
    // Only the user's clicks reach here: SetSort changes the arrow with the header's signals blocked.
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, [this](int, Qt::SortOrder) {
        if (mClient != nullptr)
            mClient->SortChanged();
    });
    // Widening a section in KeepMinimum sends this signal again; the second call finds the minimum
    // met and stops there.
    QObject::connect(header, &QHeaderView::sectionResized,
                     [this](int logical, int, int) { KeepMinimum(logical); });
    QObject::connect(header, &QHeaderView::sectionMoved, [this](int, int, int) {
        if (mClient != nullptr)
            mClient->ColumnMoved();
    });
    QObject::connect(header, &QHeaderView::customContextMenuRequested, [this, header](const QPoint& at) {
        const QPoint screen = header->mapToGlobal(at);
        if (mClient != nullptr)
            mClient->HeaderMenu({screen.x(), screen.y()});
    });
}

QTableView& TableControl::View() const
{
    return *d->view;
}

// The pointer leads into mColumns and is good only until a column is added or removed. Of several
// columns with one identifier the first is found.
const TableControl::Column* TableControl::Find(const std::string& id) const
{
    const auto found = std::find_if(mColumns.begin(), mColumns.end(), [&id](const Column& c) { return c.id == id; });
    return found != mColumns.end() ? &*found : nullptr;
}

// The distance from the start of mColumns is also the model's section number, because the model
// lists columns in that order; dragging a header does not alter it.
int TableControl::LogicalOf(const std::string& id) const
{
    const Column* column = Find(id);
    return column != nullptr ? static_cast<int>(column - mColumns.data()) : -1;
}

// The title is measured without an arrow and room for two is added, one on each side: a title
// section of 50 pixels with a mark of 12 needs 50 + 2 * 12 = 74.
int TableControl::TitleWidthWithArrows(const std::string& id) const
{
    const QHeaderView& header = *d->view->horizontalHeader();
    QStyleOptionHeader title;
    title.initFrom(&header);
    title.text = FromRoman(id);
    title.sortIndicator = QStyleOptionHeader::None;
    const int natural = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &title, QSize(), &header).width();
    return natural + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
}

void TableControl::KeepMinimum(int logical)
{
    if (logical < 0 || logical >= static_cast<int>(mColumns.size()))
        return;
    const int minimum = TitleWidthWithArrows(mColumns[static_cast<std::size_t>(logical)].id);
    QHeaderView* header = d->view->horizontalHeader();
    if (header->sectionSize(logical) < minimum)
        header->resizeSection(logical, minimum);
}

void TableControl::AddColumn(const Column& column)
{
    // The new column goes last in the list. Its section exists in the header only after EndInsert,
    // so the width can be set no earlier.
    const int at = static_cast<int>(mColumns.size());
    d->model->BeginInsert(at);
    mColumns.push_back(column);
    d->model->EndInsert();
    d->view->horizontalHeader()->resizeSection(at, column.width);
    // Asked for directly as well, since the header sends no resize signal when the width it is
    // given is the one it has.
    KeepMinimum(at);
}

void TableControl::RemoveColumn(const std::string& id)
{
    // Every column with this identifier goes. The position is looked up anew each time, because
    // erasing shifts those behind it; an unknown identifier gives -1 and removes nothing.
    for (int at = LogicalOf(id); at >= 0; at = LogicalOf(id)) {
        d->model->BeginRemove(at);
        mColumns.erase(mColumns.begin() + at);
        d->model->EndRemove();
    }
}

void TableControl::RemoveAllColumns()
{
    d->model->BeginReset();
    mColumns.clear();
    d->model->EndReset();
}

std::vector<std::string> TableControl::ShownColumns() const
{
    const QHeaderView* header = d->view->horizontalHeader();
    std::vector<std::string> shown;
    // Walks the visual positions and translates each to its place in mColumns: with A, B, C and C
    // dragged to the front, the logical indexes are 2, 0, 1 and the answer is C, A, B.
    for (int visual = 0; visual < ColumnCount(); ++visual)
        shown.push_back(mColumns[static_cast<std::size_t>(header->logicalIndex(visual))].id);
    return shown;
}

bool TableControl::HasColumn(const std::string& id) const
{
    return Find(id) != nullptr;
}

int TableControl::ColumnWidth(const std::string& id) const
{
    const int at = LogicalOf(id);
    return at >= 0 ? d->view->horizontalHeader()->sectionSize(at) : -1;
}

int TableControl::MinimumColumnWidth(const std::string& id) const
{
    return LogicalOf(id) >= 0 ? TitleWidthWithArrows(id) : -1;
}

void TableControl::SetColumnWidth(const std::string& id, int width)
{
    const int at = LogicalOf(id);
    if (at >= 0)
        d->view->horizontalHeader()->resizeSection(at, width);
}

void TableControl::SetInitiallyAscending(const std::string& id, bool ascending)
{
    const int at = LogicalOf(id);
    if (at >= 0)
        mColumns[static_cast<std::size_t>(at)].initiallyAscending = ascending;
}

bool TableControl::IsInitiallyAscending(const std::string& id) const
{
    const Column* column = Find(id);
    // An unknown column counts as ascending, as a new Column does by default.
    return column == nullptr || column->initiallyAscending;
}

int TableControl::ColumnIndex(const std::string& id) const
{
    return LogicalOf(id);
}

int TableControl::ColumnCount() const
{
    return static_cast<int>(mColumns.size());
}

void TableControl::ScrollToColumn(int shownIndex)
{
    const int logical = d->view->horizontalHeader()->logicalIndex(shownIndex);
    if (logical >= 0 && mRows > 0)
        d->view->scrollTo(d->model->index(0, logical));
    else if (logical >= 0)
        d->view->horizontalScrollBar()->setValue(d->view->horizontalHeader()->sectionViewportPosition(logical));
}

std::string TableControl::SortColumn() const
{
    const int section = d->view->horizontalHeader()->sortIndicatorSection();
    // The header answers a section number even when no column is sorted, so it is checked against
    // the list before use.
    return section >= 0 && section < ColumnCount() ? mColumns[static_cast<std::size_t>(section)].id : std::string();
}

bool TableControl::IsAscending() const
{
    // Without a sorted column the answer is true, whatever order the header still holds.
    return SortColumn().empty() || d->view->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
}

void TableControl::SetSort(const std::string& id, bool ascending)
{
    QHeaderView* header = d->view->horizontalHeader();
    const QSignalBlocker quiet(header);
    // An unknown or empty identifier becomes -1, which takes the arrow away.
    header->setSortIndicator(LogicalOf(id), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header->viewport()->update();
}

void TableControl::SetRowCount(int rows)
{
    // A reset would forget the row a click pressed, and with it a double click that the first click's reload
    // came between.
    if (std::max(0, rows) == mRows) {
        d->model->Reload();
        return;
    }
    // Reached only when the number differs. The reset makes the view drop its selection, and mRows
    // must change inside it. A negative number counts as 0.
    d->model->BeginReset();
    mRows = std::max(0, rows);
    d->model->EndReset();
}

int TableControl::SelectedRow() const
{
    const QModelIndexList rows = d->view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TableControl::SelectRow(int row)
{
    // A row is selected through its cell in column 0, so without columns there is nothing to
    // select.
    if (row < 0 || row >= mRows || ColumnCount() == 0)
        return;
    // The Rows flag extends the selection from that one cell to the whole row. The client is not
    // told, as only mouse clicks send the signal it hears.
    d->view->selectionModel()->select(d->model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TableControl::DeselectAll()
{
    d->view->clearSelection();
}

void TableControl::ScrollRowToVisible(int row)
{
    // Scrolling to a cell moves the view both ways, so the cell of the leftmost shown column is
    // taken, whichever column was dragged there.
    if (row >= 0 && row < mRows && ColumnCount() > 0)
        d->view->scrollTo(d->model->index(row, d->view->horizontalHeader()->logicalIndex(0)));
}

std::pair<int, int> TableControl::VisibleRows() const
{
    const QWidget* viewport = d->view->viewport();
    const int first = d->view->rowAt(0);
    if (first < 0)
        return {-1, -1};
    // rowAt answers -1 below the last row. Three rows of 20 pixels in a viewport of 100 give 0 at
    // the top and -1 at 99, so the answer is {0, 2}.
    const int last = d->view->rowAt(viewport->height() - 1);
    return {first, last >= 0 ? last : mRows - 1};
}

Drawing::Point TableControl::Size() const
{
    return {d->view->width(), d->view->height()};
}
