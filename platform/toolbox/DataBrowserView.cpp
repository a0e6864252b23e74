/*
 * Shows a client's flat list of rows as a Qt tree and tells the client what the user does with it.
 * Model turns row numbers and depths into parents and children, Delegate paints the cells the
 * client draws itself, and Tree takes keys, wheel turns, presses and drags before Qt acts on them.
 * MakeWidget ties the three together, and until it has run there is no tree for the other calls to
 * act on. Changes on the client's side come in through RowsChanged, ColumnsChanged and
 * SelectionChanged, which raise the shared `showing` flag so that the signals they cause are not
 * reported back as the user's choices.
 */
#include "platform/toolbox/DataBrowserView.h"

#include "platform/drawing/DrawingPort.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

constexpr EventParamName kBrowserWheelAxis = FourCC("mwax");
constexpr UInt32 kBrowserWheelAxisX = 0;
constexpr UInt32 kBrowserWheelAxisY = 1;
// Qt measures wheel turns in eighths of a degree, and the usual mouse notch is 15 degrees: 15 * 8
// = 120.
constexpr int kWheelStep = 120;

} // namespace

// The client's rows as a tree: a row's parent is the nearest row above it one level less deep. A model index keeps
// the client's row number, so that the rows below an open container are told apart from the top level's.
class DataBrowserView::Model : public QAbstractItemModel {
public:
    Model(DataBrowserClient& client, std::vector<Column> columns) : mClient(client), mColumns(std::move(columns))
    {
        // Asks the client for its rows at once, so the client must be ready to answer before the
        // model is made.
        Rebuild();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const std::vector<int>& rows = ChildrenOf(parent);
        if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= columnCount({}))
            return {};
        // The position among the siblings goes in as the Qt row, the client's row number as the
        // internal id. With top-level client rows 0 and 3, index(1, 0, {}) has row 1 and id 3.
        return createIndex(row, column, static_cast<quintptr>(rows[static_cast<std::size_t>(row)]));
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!Holds(child))
            return {};
        const int parentRow = mParents[static_cast<std::size_t>(RowOf(child))];
        // Children hang from column 0 alone, in step with rowCount and hasChildren, so the parent
        // index is made for that column.
        return parentRow < 0 ? QModelIndex() : IndexOf(parentRow, 0);
    }
    int rowCount(const QModelIndex& parent) const override
    {
        // The invalid index that stands for the root has column -1, so it passes this test and
        // gets the top-level rows.
        return parent.column() > 0 ? 0 : static_cast<int>(ChildrenOf(parent).size());
    }
    int columnCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(mColumns.size()); }
    // A closed container has no rows here yet still shows that it can open.
    bool hasChildren(const QModelIndex& parent) const override
    {
        if (!parent.isValid())
            return !mTop.empty();
        // The rows of a closed container are not in the client's list, so the client is asked
        // whether there is something to open; without that the row would have no control to open
        // it with.
        return parent.column() == 0 &&
               (!ChildrenOf(parent).empty() || (HasDisclosure() && mClient.RowIsContainer(RowOf(parent))));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractItemModel::flags(index);
        if (!index.isValid())
            return flags;
        if (index.column() < columnCount({}) && IsEditable(ColumnOf(index)))
            flags |= Qt::ItemIsEditable;
        // The client's list may already be shorter than the one this model was built from, until
        // RowsChanged is called; the count is checked so that the client is not asked about a row
        // it no longer has.
        if (RowOf(index) < mClient.RowCount() && mClient.RowDrags(RowOf(index)))
            flags |= Qt::ItemIsDragEnabled;
        return flags;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // As in flags, an index may outlive the client's row or the column it was made for; such a
        // cell is shown empty.
        if (!index.isValid() || RowOf(index) >= mClient.RowCount() || index.column() >= columnCount({}))
            return {};
        const Kind kind = ColumnOf(index).kind;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return kind == Kind::Text ? QVariant(FromRoman(Cell(index).text)) : QVariant();
        case Qt::CheckStateRole:
            // An invalid value means that no box is drawn. Nothing in flags makes the box
            // checkable by the user and setData refuses this role, so a click does not flip it
            // here but reaches the client through CellClicked.
            return kind == Kind::CheckBox ? QVariant(Cell(index).checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::DecorationRole: return kind == Kind::Custom ? QVariant() : IconOf(Cell(index).icon);
        default: return {};
        }
    }
    // The model stores no text of its own: the edit goes to the client, and what the cell shows
    // next is whatever the client's Cell answers.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        mClient.CellEdited(RowOf(index), index.column(), ToRoman(value.toString()));
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount({}))
            return {};
        return QString::fromStdString(mColumns[static_cast<std::size_t>(section)].title);
    }
    // A reset makes the view forget its selection and which rows are open, so whoever calls this
    // has to put both back afterwards, as RowsChanged does.
    void Reset()
    {
        beginResetModel();
        Rebuild();
        endResetModel();
    }
    // The columns are swapped inside the reset, so the view does not meet a column count that
    // disagrees with its header.
    void SetColumns(std::vector<Column> columns)
    {
        beginResetModel();
        mColumns = std::move(columns);
        Rebuild();
        endResetModel();
    }
    // Only has the row's cells read again. Parents and positions stay as they were built, so a
    // change of depth or of the number of rows needs Reset.
    void RowChanged(int row)
    {
        if (row >= 0 && row < static_cast<int>(mParents.size()))
            emit dataChanged(IndexOf(row, 0), IndexOf(row, columnCount({}) - 1));
    }
    // Invalid for a row or column that is not there.
    QModelIndex IndexOf(int row, int column) const
    {
        if (row < 0 || row >= static_cast<int>(mParents.size()) || column < 0 || column >= columnCount({}))
            return {};
        // The row must carry its place among its siblings, not its client number, or Qt would take
        // it for a different index than the one index() makes for the same cell.
        return createIndex(mPositions[static_cast<std::size_t>(row)], column, static_cast<quintptr>(row));
    }
    // An invalid index has the internal id 0 and would pass for row 0, so callers check validity
    // first.
    static int RowOf(const QModelIndex& index) { return static_cast<int>(index.internalId()); }
    const Column& ColumnOf(const QModelIndex& index) const { return mColumns[static_cast<std::size_t>(index.column())]; }
    bool HasDisclosure() const
    {
        return std::any_of(mColumns.begin(), mColumns.end(), [](const Column& column) { return column.disclosure; });
    }

private:
    // An index made before the rows last changed may name a row that is no longer there.
    bool Holds(const QModelIndex& index) const
    {
        return index.isValid() && RowOf(index) < static_cast<int>(mParents.size());
    }
    static bool IsEditable(const Column& column) { return column.editable && column.kind == Kind::Text; }
    // Asks the client anew each time: one cell costs a call for each role that needs it.
    DataBrowserCell Cell(const QModelIndex& index) const { return mClient.Cell(RowOf(index), index.column()); }
    const std::vector<int>& ChildrenOf(const QModelIndex& parent) const
    {
        // Static, because a reference to it is returned.
        static const std::vector<int> kNone;
        if (!parent.isValid())
            return mTop;
        return Holds(parent) ? mChildren[static_cast<std::size_t>(RowOf(parent))] : kNone;
    }
    // Builds the tree in one pass over the client's depths. Depths 0, 1, 2, 1, 0 give mTop {0, 4},
    // row 0 the children {1, 3} and row 1 the child {2}; row 3 then has parent 0 and position 1.
    // Negative counts and depths are taken as 0.
    void Rebuild()
    {
        const auto count = static_cast<std::size_t>(std::max(mClient.RowCount(), 0));
        mTop.clear();
        mParents.assign(count, -1);
        mPositions.assign(count, 0);
        mChildren.assign(count, {});
        // The rows above that the next may belong to, outermost first.
        std::vector<int> containers;
        for (std::size_t row = 0; row < count; ++row) {
            const auto depth = static_cast<std::size_t>(std::max(mClient.RowDepth(static_cast<int>(row)), 0));
            // Drops the rows that cannot contain this one: at depth 1 only the outermost stays, at
            // depth 0 none. A first row that claims depth 2 still goes to the top level, as there
            // is no row above to hold it.
            if (containers.size() > depth)
                containers.resize(depth);
            std::vector<int>& siblings = containers.empty() ? mTop : mChildren[static_cast<std::size_t>(containers.back())];
            mParents[row] = containers.empty() ? -1 : containers.back();
            // Read before the push below, so the count of siblings so far is this row's index
            // among them.
            mPositions[row] = static_cast<int>(siblings.size());
            siblings.push_back(static_cast<int>(row));
            containers.push_back(static_cast<int>(row));
        }
    }
    QVariant IconOf(const std::string& path) const
    {
        if (path.empty())
            return {};
        // One icon is kept for each path as long as the model lives, so rows with the same image
        // share it and a repaint does not make it again.
        auto found = mIcons.find(path);
        if (found == mIcons.end())
            found = mIcons.emplace(path, QIcon(QString::fromStdString(path))).first;
        return found->second;
    }

    DataBrowserClient& mClient;
    std::vector<Column> mColumns;
    // Client rows: those at the top level, and for each row its parent row (-1 at the top), its place among its
    // parent's rows and its own rows.
    std::vector<int> mTop;
    std::vector<int> mParents;
    std::vector<int> mPositions;
    std::vector<std::vector<int>> mChildren;
    // Mutable because data(), which fills it, is const.
    mutable std::map<std::string, QIcon> mIcons;
};

// Custom columns' cells are drawn by the client into a port the size of the cell.
class DataBrowserView::Delegate : public QStyledItemDelegate {
public:
    Delegate(DataBrowserClient& client, const Model& model) : mClient(client), mModel(model) {}

    // The client draws through the current port, so an image of the cell's size is made current
    // for the call and then copied to where the cell stands. Columns of other kinds are left to
    // Qt.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.isValid() || index.column() >= mModel.columnCount({}) || mModel.ColumnOf(index).kind != Kind::Custom)
            return QStyledItemDelegate::paint(painter, option, index);
        const QSize size = option.rect.size();
        if (size.isEmpty())
            return;
        Drawing::ImagePort cell(size.width(), size.height());
        // The current port is shared by all drawing code, so it is remembered here and put back
        // after the call.
        Drawing::Port& previous = Drawing::GetPort();
        Drawing::SetPort(&cell);
        mClient.DrawCell(Model::RowOf(index), index.column(), size.width(), size.height(),
                         option.widget && option.widget->isActiveWindow());
        // Must come before the method ends: `cell` is destroyed then, and the current port would
        // be left pointing at it.
        Drawing::SetPort(&previous);
        painter->drawImage(option.rect.topLeft(), cell.GetImage());
    }

private:
    DataBrowserClient& mClient;
    const Model& mModel;
};

// Offers input to the client before Qt's tree view gets it. A key comes back to the tree when the
// client calls PassCurrentKey from within KeyPressed; a wheel turn comes back when WheelTurned
// returns false.
class DataBrowserView::Tree : public QTreeView {
public:
    explicit Tree(DataBrowserClient& client) : mClient(client) {}

    // Works only while the client is inside KeyPressed, as mCurrent is null at other times. The
    // base class is called by name, since going through this class's keyPressEvent would offer the
    // key to the client again.
    bool PassCurrentKey()
    {
        if (!mCurrent)
            return false;
        QTreeView::keyPressEvent(mCurrent);
        return true;
    }
    // The editor of the cell being edited; null when none is.
    QLineEdit* Editor() const
    {
        // Qt makes a cell's editor a child of the viewport, and its stock delegate edits text in a
        // QLineEdit, so a search of the direct children finds it.
        if (state() != EditingState)
            return nullptr;
        // An editor that was closed stays hidden until it is deleted.
        for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (!editor->isHidden())
                return editor;
        return nullptr;
    }

protected:
    // The base class would use Tab to move the focus before keyPressEvent saw it, so key presses
    // go there directly.
    bool event(QEvent* event) override
    {
        // Tab is offered to the client like any other key, which hands it on to its window.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QTreeView::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key that has no event record cannot be told to the client and goes straight to the
        // tree.
        const auto record = MakeKeyEventRecord(*event);
        if (!record)
            return QTreeView::keyPressEvent(event);
        mCurrent = event;
        // The returned value is not looked at: the tree acts on the key only if the client called
        // PassCurrentKey meanwhile.
        mClient.KeyPressed(*record);
        // Qt owns the event and it lasts no longer than this call, so the pointer must not stay
        // behind.
        mCurrent = nullptr;
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint angle = event->angleDelta();
        // One event carries one axis: the one turned further, and the vertical one when both are
        // equal.
        const bool vertical = std::abs(angle.y()) >= std::abs(angle.x());
        const UInt32 axis = vertical ? kBrowserWheelAxisY : kBrowserWheelAxisX;
        // Whole steps, rounded towards zero: 240 gives 2, -120 gives -1 and 60 gives 0.
        const SInt32 delta = (vertical ? angle.y() : angle.x()) / kWheelStep;
        EventRef wheel = nullptr;
        CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &wheel);
        SetEventParameter(wheel, kBrowserWheelAxis, typeUInt32, sizeof(axis), &axis);
        SetEventParameter(wheel, kEventParamMouseWheelDelta, typeSInt32, sizeof(delta), &delta);
        const bool taken = mClient.WheelTurned(wheel);
        // The event was created here and is released here; a client that needs it after the call
        // has to retain it.
        ReleaseEvent(wheel);
        if (!taken)
            QTreeView::wheelEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Kept because startDrag is given no mouse event, and the client is to learn where the
        // button went down, not where the drag was noticed. A press that makes no record leaves an
        // empty one.
        mPress = MakeEventRecord(*event).value_or(EventRecord{});
        QTreeView::mousePressEvent(event);
        // A click below the rows chooses none.
        if (!indexAt(event->position().toPoint()).isValid())
            mClient.RowsChosen({});
    }
    // Replaces Qt's own drag, which would carry the model's data; the client starts the drag
    // itself. Which rows get this far is decided by the drag flag that Model::flags sets from
    // RowDrags.
    void startDrag(Qt::DropActions /*actions*/) override { mClient.RowsDragged(mPress); }
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeView::focusInEvent(event);
        mClient.FocusTaken();
    }

private:
    DataBrowserClient& mClient;
    QKeyEvent* mCurrent = nullptr;
    EventRecord mPress{};
};

struct DataBrowserView::Private {
    explicit Private(DataBrowserClient& client) : client(client) {}

    DataBrowserClient& client;
    // Guarded, because the caller owns the tree and may destroy it first; the pointer then turns
    // null, which the public methods test for.
    QPointer<Tree> tree;
    // Declared before the delegate, which refers to it: members are destroyed in reverse order, so
    // the delegate goes first. The tree uses both and is deleted before either, in the view's
    // destructor.
    std::unique_ptr<Model> model;
    std::unique_ptr<Delegate> delegate;
    int headerHeight = 0;
    // Remembered even without a tree, so that a frame asked for before MakeWidget is applied
    // there.
    int ownFrame = 0;
    int usualFrameStyle = 0;
    // While the view shows the client's rows and selection, the tree's changes are not the user's.
    bool showing = false;
};

namespace {

// The header has sections only for columns the model already holds, so this runs after the model
// is set or has taken new columns.
void PlaceColumns(QTreeView& tree, const std::vector<DataBrowserView::Column>& columns)
{
    QHeaderView* header = tree.header();
    // A stretched last section would override the width given to the last column.
    header->setStretchLastSection(false);
    int disclosure = -1;
    for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
        const DataBrowserView::Column& column = columns[static_cast<std::size_t>(index)];
        // A given width is a start the user can drag from; columns without one share the space
        // that is left.
        if (column.width > 0) {
            header->setSectionResizeMode(index, QHeaderView::Interactive);
            header->resizeSection(index, column.width);
        } else {
            header->setSectionResizeMode(index, QHeaderView::Stretch);
        }
        // The header has one minimum for all its sections, so it is only ever lowered here. From
        // 30, columns asking for 20 and 50 leave it at 20.
        if (column.minWidth > 0)
            header->setMinimumSectionSize(std::min(header->minimumSectionSize(), column.minWidth));
        if (column.disclosure)
            disclosure = index;
    }
    // Without a disclosure column the rows stand at the left edge and open only when the client opens them.
    tree.setRootIsDecorated(disclosure >= 0);
    tree.setItemsExpandable(disclosure >= 0);
    // Falls back to column 0, which also undoes an earlier choice when new columns have no
    // disclosure column.
    tree.setTreePosition(std::max(disclosure, 0));
}

} // namespace

DataBrowserView::DataBrowserView(DataBrowserClient& client) : d(std::make_unique<Private>(client)) {}

DataBrowserView::~DataBrowserView()
{
    // The tree asks the client, which goes with this view; what the tree tells while it goes is not the user's.
    d->showing = true;
    // Null when the caller has already destroyed the widget, and deleting null does nothing.
    // Otherwise Qt takes the tree out of its parent, which then does not delete it again.
    delete d->tree.data();
}

std::unique_ptr<QWidget> DataBrowserView::MakeWidget(const Settings& settings)
{
    auto tree = std::make_unique<Tree>(d->client);
    d->model = std::make_unique<Model>(d->client, settings.columns);
    d->delegate = std::make_unique<Delegate>(d->client, *d->model);
    tree->setModel(d->model.get());
    tree->setItemDelegate(d->delegate.get());
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    // A double click is the client's to answer, through RowDoubleClicked.
    tree->setExpandsOnDoubleClick(false);
    tree->setDragEnabled(true);
    // Makes the scroll bar count rows instead of pixels; TopRow and ScrollToRow depend on it.
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(settings.multipleSelection ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    tree->setHeaderHidden(!settings.header);
    d->headerHeight = settings.headerHeight;
    if (settings.headerHeight > 0)
        tree->header()->setFixedHeight(settings.headerHeight);
    if (settings.rowHeight > 0)
        tree->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(settings.rowHeight));
    PlaceColumns(*tree, settings.columns);
    // Taken before SetOwnFrame can change it, so that a width of 0 can bring it back.
    d->usualFrameStyle = tree->frameStyle();
    Tree* shown = tree.get();
    // The selection model is made by setModel, so this connection has to come after it. With the
    // tree as context the connections end with the tree, which the view's destructor deletes
    // first, so the captured `this` is still there when they run.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, shown, [this, shown] {
        if (d->showing)
            return;
        std::vector<int> rows;
        for (const QModelIndex& index : shown->selectionModel()->selectedRows())
            rows.push_back(Model::RowOf(index));
        // Qt gives the rows in the order of its selection ranges, while the client is promised
        // ascending ones: 5 chosen before 2 is told as 2, 5.
        std::sort(rows.begin(), rows.end());
        d->client.RowsChosen(rows);
    });
    QObject::connect(tree.get(), &QAbstractItemView::clicked, shown,
                     [this](const QModelIndex& index) { d->client.CellClicked(Model::RowOf(index), index.column()); });
    QObject::connect(tree.get(), &QAbstractItemView::doubleClicked, shown,
                     [this](const QModelIndex& index) { d->client.RowDoubleClicked(Model::RowOf(index)); });
    QObject::connect(tree.get(), &QTreeView::expanded, shown, [this](const QModelIndex& index) {
        if (!d->showing)
            d->client.RowToggled(Model::RowOf(index), true);
    });
    QObject::connect(tree.get(), &QTreeView::collapsed, shown, [this](const QModelIndex& index) {
        if (!d->showing)
            d->client.RowToggled(Model::RowOf(index), false);
    });
    // Has to be set before the three calls below, which reach the tree through it.
    d->tree = shown;
    SetOwnFrame(d->ownFrame);
    ShowOpenRows();
    SelectionChanged();
    return tree;
}

void DataBrowserView::RowsChanged()
{
    if (!d->tree)
        return;
    d->showing = true;
    d->model->Reset();
    // The flag is a plain bool and does not nest: each of the two calls below raises and lowers it
    // for itself. They are needed because the reset lost both the open rows and the selection.
    d->showing = false;
    ShowOpenRows();
    SelectionChanged();
}

void DataBrowserView::RowChanged(int row)
{
    if (d->tree)
        d->model->RowChanged(row);
}

// Gathers the client's selected rows into one selection and applies it in one step, in place of
// whatever was selected before.
void DataBrowserView::SelectionChanged()
{
    if (!d->tree)
        return;
    QItemSelection selection;
    for (int row = 0; row < d->client.RowCount(); ++row)
        if (d->client.IsRowSelected(row))
            selection.select(d->model->IndexOf(row, 0), d->model->IndexOf(row, d->model->columnCount({}) - 1));
    d->showing = true;
    d->tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The lowest selected row becomes the current one, so that the arrow keys start from it;
    // NoUpdate keeps this from changing the selection just made.
    if (!selection.isEmpty())
        d->tree->selectionModel()->setCurrentIndex(selection.indexes().front(), QItemSelectionModel::NoUpdate);
    d->showing = false;
}

void DataBrowserView::ColumnsChanged(const std::vector<Column>& columns)
{
    if (!d->tree)
        return;
    d->showing = true;
    d->model->SetColumns(columns);
    d->showing = false;
    // Comes after the reset, when the header has the new columns' sections to size.
    PlaceColumns(*d->tree, columns);
    ShowOpenRows();
    SelectionChanged();
}

// Only opens rows, never closes them: it counts on a new or freshly reset tree, in which all are
// closed. It does not test for a tree, so callers must have one.
void DataBrowserView::ShowOpenRows()
{
    d->showing = true;
    for (int row = 0; row < d->client.RowCount(); ++row)
        if (d->client.RowIsOpen(row))
            d->tree->expand(d->model->IndexOf(row, 0));
    d->showing = false;
}

int DataBrowserView::RowHeight() const
{
    if (!d->tree || d->client.RowCount() == 0)
        return 0;
    // Row 0 speaks for the others, since the tree is set to uniform row heights.
    return d->tree->sizeHintForRow(0);
}

int DataBrowserView::HeaderHeight() const
{
    if (!d->tree || d->tree->isHeaderHidden())
        return 0;
    return d->headerHeight > 0 ? d->headerHeight : d->tree->header()->sizeHint().height();
}

int DataBrowserView::TopRow() const
{
    // The bar's value is a place among the rows the tree has open, which is the client's row
    // number as long as the containers of all listed rows are open.
    return d->tree ? d->tree->verticalScrollBar()->value() : 0;
}

void DataBrowserView::ScrollToRow(int row)
{
    if (!d->tree)
        return;
    // The bar's range follows the rows only once they are laid out.
    d->tree->doItemsLayout();
    // The bar keeps the value within its range: with 100 rows and room for 20, row 95 ends up with
    // row 80 at the top.
    d->tree->verticalScrollBar()->setValue(row);
}

bool DataBrowserView::PassCurrentKey()
{
    return d->tree && d->tree->PassCurrentKey();
}

int DataBrowserView::RowAt(int h, int v) const
{
    if (!d->tree)
        return -1;
    // Qt looks up cells in the viewport's coordinates, which begin below the header and inside the
    // frame. With a frame of 1 and a header of 20, v = 31 becomes 10.
    const QModelIndex index = d->tree->indexAt(d->tree->viewport()->mapFrom(d->tree, QPoint(h, v)));
    return index.isValid() ? Model::RowOf(index) : -1;
}

Rect DataBrowserView::CellBounds(int row, int column) const
{
    if (!d->tree)
        return {};
    const QModelIndex index = d->model->IndexOf(row, column);
    if (!index.isValid())
        return {};
    // Rows that changed may not be laid out yet, and their places would be out of date.
    d->tree->doItemsLayout();
    const QRect cell = d->tree->visualRect(index).translated(d->tree->viewport()->pos());
    // The bottom and right edges lie just past the cell: a top of 21 and a height of 18 give 39,
    // where QRect::bottom() would say 38.
    return {static_cast<std::int16_t>(cell.top()), static_cast<std::int16_t>(cell.left()),
            static_cast<std::int16_t>(cell.top() + cell.height()), static_cast<std::int16_t>(cell.left() + cell.width())};
}

void DataBrowserView::SetOwnFrame(int width)
{
    d->ownFrame = width;
    if (!d->tree)
        return;
    if (width > 0) {
        d->tree->setFrameStyle(QFrame::Box | QFrame::Plain);
        d->tree->setLineWidth(width);
    } else {
        d->tree->setFrameStyle(d->usualFrameStyle);
        d->tree->setLineWidth(1);
    }
}

bool DataBrowserView::IsEditCommandEnabled(EditCommand command) const
{
    const QLineEdit* editor = d->tree ? d->tree->Editor() : nullptr;
    if (!editor)
        return false;
    switch (command) {
    case EditCommand::Undo: return editor->isUndoAvailable();
    case EditCommand::Redo: return editor->isRedoAvailable();
    case EditCommand::Cut:
    case EditCommand::Clear: return editor->hasSelectedText() && !editor->isReadOnly();
    case EditCommand::Copy: return editor->hasSelectedText();
    case EditCommand::Paste: return !editor->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty();
    case EditCommand::SelectAll: return !editor->text().isEmpty();
    }
    // Reached only by a value outside the enum; without a default case a compiler can warn about a
    // command added and not handled.
    return false;
}

// True means that a cell was being edited, not that its text changed: Clear with nothing selected
// returns true as well.
bool DataBrowserView::ExecuteEditCommand(EditCommand command)
{
    QLineEdit* editor = d->tree ? d->tree->Editor() : nullptr;
    if (!editor)
        return false;
    switch (command) {
    case EditCommand::Undo: editor->undo(); break;
    case EditCommand::Redo: editor->redo(); break;
    case EditCommand::Cut: editor->cut(); break;
    case EditCommand::Copy: editor->copy(); break;
    case EditCommand::Paste: editor->paste(); break;
    // Without a selection the character after the cursor stays.
    case EditCommand::Clear:
        if (editor->hasSelectedText())
            editor->del();
        break;
    case EditCommand::SelectAll: editor->selectAll(); break;
    }
    return true;
}
