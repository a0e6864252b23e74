/*
 * Shows a client's rows in a flat Qt tree that keeps no cells of its own. The model asks the
 * client for counts and cells whenever Qt paints, and the tree turns keys, wheel turns, clicks and
 * focus into calls on the client. The selection lives on both sides, so a shared flag marks the
 * spans in which the view copies the client's selection into the tree, and changes made then are
 * not reported back. MakeWidget has to come first: until it has run, and again once the widget is
 * gone, the other calls do nothing or answer zero or false.
 */
#include "platform/DataBrowserView.h"

#include "platform/QtEvents.h"
#include "platform/QtStrings.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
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
constexpr int kWheelStep = 120;

} // namespace

// A table model over the client: cell contents are fetched at each request, while the columns are
// fixed at construction.
class DataBrowserView::Model : public QAbstractTableModel {
public:
    Model(DataBrowserClient& client, std::vector<Column> columns) : mClient(client), mColumns(std::move(columns)) {}

    // A valid parent is itself a row; answering 0 for it keeps the tree one level deep.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : mClient.RowCount(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The client's row count can have shrunk since Qt took this index, so it is checked again
        // before a cell is asked for.
        if (!index.isValid() || index.row() >= mClient.RowCount() || index.column() >= columnCount({}))
            return {};
        // A check box column shows the box and no text; other columns show text and no box.
        const bool checkBox = mColumns[static_cast<std::size_t>(index.column())].checkBox;
        switch (role) {
        case Qt::DisplayRole: return checkBox ? QVariant() : QVariant(FromRoman(Cell(index).text));
        case Qt::CheckStateRole:
            return checkBox ? QVariant(Cell(index).checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::DecorationRole: return IconOf(Cell(index).icon);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount({}))
            return {};
        // Titles are UTF-8, unlike cell text, which is converted from Roman.
        return QString::fromStdString(mColumns[static_cast<std::size_t>(section)].title);
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount({}) - 1)); }
    const std::vector<Column>& Columns() const { return mColumns; }

private:
    DataBrowserCell Cell(const QModelIndex& index) const { return mClient.Cell(index.row(), index.column()); }
    // Keeps one icon per path for the model's life, since Qt asks for decorations at each repaint;
    // an empty path gives no icon.
    QVariant IconOf(const std::string& path) const
    {
        if (path.empty())
            return {};
        auto found = mIcons.find(path);
        if (found == mIcons.end())
            found = mIcons.emplace(path, QIcon(QString::fromStdString(path))).first;
        return found->second;
    }

    DataBrowserClient& mClient;
    std::vector<Column> mColumns;
    mutable std::map<std::string, QIcon> mIcons;
};

class DataBrowserView::Tree : public QTreeView {
public:
    explicit Tree(DataBrowserClient& client) : mClient(client) {}

    // Works only while KeyPressed is running, when mCurrent is set. Calling the base class handler
    // directly keeps the key from being offered to the client a second time.
    bool PassCurrentKey()
    {
        if (!mCurrent)
            return false;
        QTreeView::keyPressEvent(mCurrent);
        return true;
    }

protected:
    bool event(QEvent* event) override
    {
        // Tab is offered to the client like any other key, which hands it on to its window.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QTreeView::event(event);
    }
    // A key that yields no event record goes straight to the tree. Any other goes to the client,
    // whose answer is not consulted here: the tree acts on it only if the client calls
    // PassCurrentKey before returning.
    void keyPressEvent(QKeyEvent* event) override
    {
        const auto record = MakeKeyEventRecord(*event);
        if (!record)
            return QTreeView::keyPressEvent(event);
        mCurrent = event;
        mClient.KeyPressed(*record);
        mCurrent = nullptr;
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint angle = event->angleDelta();
        // The larger movement picks the axis, and a tie counts as vertical. An angle of x 0, y
        // -240 is sent as axis 1 with delta -2.
        const bool vertical = std::abs(angle.y()) >= std::abs(angle.x());
        const UInt32 axis = vertical ? kBrowserWheelAxisY : kBrowserWheelAxisX;
        const SInt32 delta = (vertical ? angle.y() : angle.x()) / kWheelStep;
        EventRef wheel = nullptr;
        CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &wheel);
        SetEventParameter(wheel, kBrowserWheelAxis, typeUInt32, sizeof(axis), &axis);
        SetEventParameter(wheel, kEventParamMouseWheelDelta, typeSInt32, sizeof(delta), &delta);
        // The event is released after this call, so it must still be held here; the tree scrolls
        // by itself only when the client declines.
        const bool taken = mClient.WheelTurned(wheel);
        ReleaseEvent(wheel);
        if (!taken)
            QTreeView::wheelEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        QTreeView::mousePressEvent(event);
        // A click below the rows chooses none.
        if (!indexAt(event->position().toPoint()).isValid())
            mClient.RowsChosen({});
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeView::focusInEvent(event);
        mClient.FocusTaken();
    }

private:
    DataBrowserClient& mClient;
    QKeyEvent* mCurrent = nullptr;
};

struct DataBrowserView::Private {
    explicit Private(DataBrowserClient& client) : client(client) {}

    DataBrowserClient& client;
    // The widget belongs to MakeWidget's caller and may be destroyed first; this pointer then
    // turns null, which the methods test for.
    QPointer<Tree> tree;
    std::unique_ptr<Model> model;
    // While the view shows the client's selection, the tree's changes are not the user's.
    bool showing = false;
};

DataBrowserView::DataBrowserView(DataBrowserClient& client) : d(std::make_unique<Private>(client)) {}

DataBrowserView::~DataBrowserView()
{
    // The tree asks the client, which goes with this view; what the tree tells while it goes is not the user's.
    d->showing = true;
    // Deleted here, while the model still exists, because the tree reads from it; if the owner
    // already destroyed the tree, this deletes null.
    delete d->tree.data();
}

std::unique_ptr<QWidget> DataBrowserView::MakeWidget(const Settings& settings)
{
    auto tree = std::make_unique<Tree>(d->client);
    d->model = std::make_unique<Model>(d->client, settings.columns);
    tree->setModel(d->model.get());
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    // Makes the scroll bar count rows instead of pixels, which TopRow and ScrollToRow depend on.
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(settings.multipleSelection ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    tree->setHeaderHidden(!settings.header);
    if (settings.rowHeight > 0)
        tree->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }").arg(settings.rowHeight));
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    // A column with a width starts at it and can be dragged; one with 0 stretches. In a header 200
    // pixels wide, widths 40 and 0 give 40 and 160.
    for (int index = 0; index < static_cast<int>(settings.columns.size()); ++index) {
        const Column& column = settings.columns[static_cast<std::size_t>(index)];
        if (column.width > 0) {
            header->setSectionResizeMode(index, QHeaderView::Interactive);
            header->resizeSection(index, column.width);
        } else {
            header->setSectionResizeMode(index, QHeaderView::Stretch);
        }
        if (column.minWidth > 0)
            header->setMinimumSectionSize(std::min(header->minimumSectionSize(), column.minWidth));
    }
    Tree* shown = tree.get();
    // Connected after setModel, which creates the selection model. Rows come back in no promised
    // order, so they are sorted: choosing 5 and then adding 2 reports 2, 5.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, shown, [this, shown] {
        if (d->showing)
            return;
        std::vector<int> rows;
        for (const QModelIndex& index : shown->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        d->client.RowsChosen(rows);
    });
    QObject::connect(tree.get(), &QAbstractItemView::clicked, shown,
                     [this](const QModelIndex& index) { d->client.CellClicked(index.row(), index.column()); });
    QObject::connect(tree.get(), &QAbstractItemView::doubleClicked, shown,
                     [this](const QModelIndex& index) { d->client.RowDoubleClicked(index.row()); });
    // Must be set before SelectionChanged, which returns at once without a tree.
    d->tree = shown;
    SelectionChanged();
    return tree;
}

void DataBrowserView::RowsChanged()
{
    if (!d->tree)
        return;
    // A model reset drops the tree's selection; the flag keeps that from reaching the client as a
    // choice, and SelectionChanged then restores the client's rows.
    d->showing = true;
    d->model->Reset();
    d->showing = false;
    SelectionChanged();
}

void DataBrowserView::RowChanged(int row)
{
    if (d->tree)
        d->model->RowChanged(row);
}

void DataBrowserView::SelectionChanged()
{
    if (!d->tree)
        return;
    QItemSelection selection;
    for (int row = 0; row < d->client.RowCount(); ++row)
        if (d->client.IsRowSelected(row))
            selection.select(d->model->index(row, 0), d->model->index(row, d->model->columnCount({}) - 1));
    d->showing = true;
    // Replaces the whole selection, so rows the client no longer selects are cleared. The first
    // selected row then becomes current, where arrow keys start, without altering the selection:
    // with rows 2 and 5 selected, that is 2.
    d->tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty())
        d->tree->selectionModel()->setCurrentIndex(selection.indexes().front(), QItemSelectionModel::NoUpdate);
    d->showing = false;
}

int DataBrowserView::RowHeight() const
{
    if (!d->tree || d->client.RowCount() == 0)
        return 0;
    // Row 0 stands for all, as the tree was set to uniform heights; with no rows there is nothing
    // to measure.
    return d->tree->sizeHintForRow(0);
}

int DataBrowserView::TopRow() const
{
    return d->tree ? d->tree->verticalScrollBar()->value() : 0;
}

void DataBrowserView::ScrollToRow(int row)
{
    if (!d->tree)
        return;
    // The bar's range follows the rows only once they are laid out.
    d->tree->doItemsLayout();
    d->tree->verticalScrollBar()->setValue(row);
}

bool DataBrowserView::PassCurrentKey()
{
    return d->tree && d->tree->PassCurrentKey();
}
