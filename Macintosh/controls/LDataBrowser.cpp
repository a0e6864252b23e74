/*
 * Keeps a list or tree of items and shows it through a native browser view, which asks back for
 * cells, depth and selection by row. mItems owns the items in one flat sorted list, mParent gives
 * the tree, mOpen names the open containers, and mRows is the visible order derived from these by
 * ShowRows. A change to items, order or open state must therefore end in ShowRows. Selection
 * changes pass through SetSelection, which tells the view, then the items, then the listeners. The
 * view counts rows from 0 and the public calls from 1, with 0 for no row.
 */
#include "Macintosh/controls/LDataBrowser.h"

#include "Core/Macintosh/base/OMDragMgr.h"
#include "Macintosh/controls/OMDataBrowserWheelAttachment.h"
#include "platform/toolbox/Appearance.h"
#include "platform/framework/LComparator.h"
#include "platform/framework/LDragAndDrop.h"
#include "platform/framework/LStreamObjects.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <optional>

namespace {

constexpr unsigned char kBrowserTab = 9;

// Without a comparator of the owner's: the order added, or the sort column's texts, then values.
class BrowserDefaultComparator : public LComparator {
public:
    // CompareItems recognises this comparator by its address and goes to the sort column instead,
    // so its answers do not decide the order there.
    SInt32 Compare(const void* /*item1*/, const void* /*item2*/) const override { return 0; }
    SInt32 CompareToKey(const void* /*item*/, const void* /*key*/) const override { return 0; }
};

const BrowserDefaultComparator kBrowserDefaultComparator{};

SInt32 CompareBrowserData(const LDataBrowserItemData& first, const LDataBrowserItemData& second)
{
    // Texts compare by their bytes, so "Zebra" comes before "apple". The value decides only
    // between equal texts: "a" with 1 comes before "a" with 2.
    if (const int texts = first.text.compare(second.text); texts != 0)
        return texts < 0 ? -1 : 1;
    return first.value < second.value ? -1 : (first.value > second.value ? 1 : 0);
}

LDataBrowser::Column BrowserColumnOf(const LStream& description)
{
    LDataBrowser::Column column;
    column.property = static_cast<DataBrowserPropertyID>(description.ReadCode("property", LDataBrowserItem::kNameProperty));
    column.type = static_cast<DataBrowserPropertyType>(description.ReadCode("type", kDataBrowserTextType));
    column.title = description.ReadString("title");
    column.flags = static_cast<UInt32>(description.ReadCode("flags"));
    // Negative widths in a description become 0.
    column.minWidth = std::max<SInt32>(description.ReadCode("minWidth"), 0);
    column.maxWidth = std::max<SInt32>(description.ReadCode("maxWidth"), 0);
    column.width = std::max<SInt32>(description.ReadCode("width"), 0);
    return column;
}

std::vector<LDataBrowser::Column> BrowserColumnsOf(const LStream& stream)
{
    std::vector<LDataBrowser::Column> columns;
    ForEachStreamObject(stream, "columns", [&columns](const LStream& column) { columns.push_back(BrowserColumnOf(column)); });
    // A description without columns still yields one, with the defaults of Column, so there is
    // something to show.
    if (columns.empty())
        columns.emplace_back();
    return columns;
}

// The property of the column numbered from 1; 0 for none.
DataBrowserPropertyID BrowserColumnProperty(const std::vector<LDataBrowser::Column>& columns, SInt32 number)
{
    // Number 2 of three columns reads index 1; 0 and 4 are out of range and give 0.
    return number >= 1 && number <= static_cast<SInt32>(columns.size())
               ? columns[static_cast<std::size_t>(number - 1)].property
               : 0;
}

template <typename Columns>
auto FindBrowserColumn(Columns& columns, DataBrowserPropertyID property)
{
    // A template so that both const and changeable lists can be searched; the first column with
    // the property wins.
    return std::find_if(columns.begin(), columns.end(),
                        [property](const LDataBrowser::Column& column) { return column.property == property; });
}

DataBrowserView::Kind BrowserColumnKind(DataBrowserPropertyType type)
{
    switch (type) {
    case kDataBrowserCheckboxType: return DataBrowserView::Kind::CheckBox;
    case kDataBrowserCustomType: return DataBrowserView::Kind::Custom;
    default: return DataBrowserView::Kind::Text;
    }
}

// Empty for a command the browser does not know.
std::optional<DataBrowserView::EditCommand> BrowserEditCommand(DataBrowserEditCommand command)
{
    switch (command) {
    case kDataBrowserEditMsgUndo: return DataBrowserView::EditCommand::Undo;
    case kDataBrowserEditMsgRedo: return DataBrowserView::EditCommand::Redo;
    case kDataBrowserEditMsgCut: return DataBrowserView::EditCommand::Cut;
    case kDataBrowserEditMsgCopy: return DataBrowserView::EditCommand::Copy;
    case kDataBrowserEditMsgPaste: return DataBrowserView::EditCommand::Paste;
    case kDataBrowserEditMsgClear: return DataBrowserView::EditCommand::Clear;
    case kDataBrowserEditMsgSelectAll: return DataBrowserView::EditCommand::SelectAll;
    default: return std::nullopt;
    }
}

} // namespace

// Drops in the browser's window over its rows: the item under the mouse, or the browser for none, takes them.
class LDataBrowser::DropArea : public LDragAndDrop {
public:
    explicit DropArea(LDataBrowser& browser) : mBrowser(browser) {}

    bool PointInDropArea(Point globalPoint) override
    {
        const OBGenericPoint<int> local = Local(globalPoint);
        // The right and bottom edges are outside: in a pane 100 wide, 99 is in and 100 is not.
        return mBrowser.IsVisible() && local.mX >= 0 && local.mY >= 0 && local.mX < mBrowser.GetFrame().Width() &&
               local.mY < mBrowser.GetFrame().Height();
    }
    bool ItemIsAcceptable(DragRef drag, DragItemRef /*item*/) override
    {
        // The target is worked out again for each drag item from the mouse position of the moment.
        return mBrowser.AcceptDrag(drag, Target(drag));
    }
    void ReceiveDragItem(DragRef drag, DragItemRef /*item*/) override { mBrowser.ReceiveDrag(drag, Target(drag)); }

private:
    OBGenericPoint<int> Local(Point globalPoint) const
    {
        return mBrowser.PortToLocal(mBrowser.GlobalToPort({globalPoint.h, globalPoint.v}));
    }
    LDataBrowserItem* Target(DragRef drag) const
    {
        Point mouse{0, 0};
        GetDragMouse(drag, &mouse, nullptr);
        const OBGenericPoint<int> local = Local(mouse);
        // A view row of -1 becomes row 0, for which ItemAtRow finds no item, and a null target
        // stands for the browser itself.
        return mBrowser.ItemAtRow(static_cast<UInt32>(mBrowser.GetView().RowAt(local.mX, local.mY) + 1));
    }

    LDataBrowser& mBrowser;
};

// mDescriptions keeps every column the layout described, while mColumns starts as a copy and holds
// those now shown. The sort and disclosure properties are looked up in mColumns, so the class must
// declare it before them.
LDataBrowser::LDataBrowser(LStream& stream)
    : DataBrowserPane(stream),
      mDescriptions(BrowserColumnsOf(stream)),
      mColumns(mDescriptions),
      mSortProperty(BrowserColumnProperty(mColumns, stream.ReadCode("sortColumn"))),
      mDisclosureProperty(BrowserColumnProperty(mColumns, stream.ReadCode("disclosureColumn"))),
      mSelectionFlags(static_cast<UInt32>(stream.ReadCode("selectionFlags", kSelectOnlyOne))),
      mRowHeight(stream.ReadCode("rowHeight")),
      mHeaderHeight(stream.ReadCode("headerHeight", -1))
{
}

LDataBrowser::~LDataBrowser()
{
    // The listeners may be going too: only the items are told.
    mSelected.clear();
    // Selection and rows are emptied first, so an item that asks about them while being told of
    // its removal meets no pointer to a destroyed one.
    mRows.clear();
    std::vector<std::unique_ptr<LDataBrowserItem>> items = std::move(mItems);
    for (auto& item : items) {
        item->ItemNotification(kDataBrowserItemRemoved);
        item.reset();
    }
}

OSStatus LDataBrowser::RemoveColumn(DataBrowserPropertyID property)
{
    const int index = ColumnIndex(property);
    if (index < 0)
        return errDataBrowserPropertyNotFound;
    // The description stays in mDescriptions, so AddColumn can bring the column back. Sorting by
    // this property goes on too, since it asks the items and not the column.
    mColumns.erase(mColumns.begin() + index);
    ShowColumns();
    return noErr;
}

OSStatus LDataBrowser::AddColumn(DataBrowserPropertyID property, UInt32 position)
{
    const Column* description = Description(property);
    if (!description)
        return errDataBrowserPropertyNotFound;
    if (ColumnIndex(property) >= 0)
        return paramErr;
    // With three columns shown, position 2 inserts at index 1, while 0 or 4 appends at index 3.
    const std::size_t index = position >= 1 && position <= mColumns.size() ? position - 1 : mColumns.size();
    mColumns.insert(mColumns.begin() + static_cast<std::ptrdiff_t>(index), *description);
    ShowColumns();
    return noErr;
}

void LDataBrowser::RemoveAllColumns()
{
    mColumns.clear();
    ShowColumns();
}

OSStatus LDataBrowser::SetColumnEditable(bool editable, DataBrowserPropertyID property)
{
    const int index = ColumnIndex(property);
    if (index < 0)
        return errDataBrowserPropertyNotFound;
    // This changes the shown column only. One that is removed and added again comes back with the
    // flags of its description.
    UInt32& flags = mColumns[static_cast<std::size_t>(index)].flags;
    flags = editable ? flags | kPropertyIsEditable : flags & ~kPropertyIsEditable;
    ShowColumns();
    return noErr;
}

OSStatus LDataBrowser::ChangeColumnType(DataBrowserPropertyID property, DataBrowserPropertyType type)
{
    Column* description = Description(property);
    if (!description)
        return errDataBrowserPropertyNotFound;
    if (description->type == type)
        return noErr;
    // The place must be noted before the removal. A column at index 1 goes back to position 2,
    // which is index 1 again; the last of three, at index 2, asks for position 3 of the two left
    // and is appended.
    const int index = ColumnIndex(property);
    if (index >= 0)
        RemoveColumn(property);
    // The type is set between removal and return because AddColumn copies the description. A
    // hidden column just takes the new type for when it is next added.
    description->type = type;
    return index >= 0 ? AddColumn(property, static_cast<UInt32>(index + 1)) : noErr;
}

LDataBrowserItemData LDataBrowser::GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property)
{
    // GetData's result is dropped, so a property the item does not supply leaves the record as it
    // was constructed.
    LDataBrowserItemData data;
    item.GetData(property, data);
    return data;
}

void LDataBrowser::AdoptComparator(std::unique_ptr<LComparator> comparator)
{
    // A null comparator is allowed: CompareItems then falls back to the sort column.
    mOwnedComparator = std::move(comparator);
    mComparator = mOwnedComparator.get();
    Sort();
}

void LDataBrowser::SetComparator(const LComparator& comparator)
{
    // The new comparator stays the caller's and must live as long as the browser may sort with it.
    mOwnedComparator.reset();
    mComparator = &comparator;
    Sort();
}

void LDataBrowser::AddItem(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent)
{
    std::vector<std::unique_ptr<LDataBrowserItem>> items;
    items.push_back(std::move(item));
    AddItems(std::move(items), parent);
}

void LDataBrowser::AddItems(std::vector<std::unique_ptr<LDataBrowserItem>> items, LDataBrowserItem* parent)
{
    std::vector<LDataBrowserItem*> added;
    for (auto& item : items)
        if (item) {
            // Null entries are passed over. The plain pointer is kept because ownership moves into
            // mItems on the next line.
            added.push_back(item.get());
            Adopt(std::move(item), parent);
        }
    if (added.empty())
        return;
    // The rows are rebuilt once for the whole batch, and before the notifications, so a handler
    // can already find or select a new item that is visible.
    ShowRows();
    for (LDataBrowserItem* item : added)
        Notify(*item, kDataBrowserItemAdded);
}

void LDataBrowser::RemoveItem(const LDataBrowserItem* item)
{
    const auto found = FindItem(item);
    if (found == mItems.end())
        return;
    // ItemsUnder lists parents before children; reversed, children go first. For A holding B (with
    // child C) and D, the list B, C, D becomes D, C, B, and A itself comes last.
    std::vector<LDataBrowserItem*> removed = ItemsUnder(item, false);
    std::reverse(removed.begin(), removed.end());
    removed.push_back(found->get());
    // Deselecting comes while the items are still listed, since it notifies them and redraws the
    // selection.
    for (LDataBrowserItem* going : removed)
        DeselectItem(going);
    std::vector<std::unique_ptr<LDataBrowserItem>> owned;
    for (LDataBrowserItem* going : removed) {
        // The place is looked up anew each time because every erase shifts the items behind it.
        const auto place = FindItem(going);
        owned.push_back(std::move(*place));
        mItems.erase(place);
        std::erase(mOpen, going);
    }
    // Items are out of the rows before they hear of their removal, yet still alive in owned, so
    // the view cannot reach a destroyed one.
    ShowRows();
    for (auto& going : owned)
        Destroy(std::move(going));
}

void LDataBrowser::RemoveAllItems()
{
    DeselectAll();
    // The items stay alive in a local list until the rows are empty, in the same order of steps as
    // in RemoveItem.
    std::vector<std::unique_ptr<LDataBrowserItem>> items = std::move(mItems);
    mItems.clear();
    mOpen.clear();
    ShowRows();
    for (auto& item : items)
        Destroy(std::move(item));
}

void LDataBrowser::UpdateItem(const LDataBrowserItem* item)
{
    if (FindItem(item) == mItems.end())
        return;
    // Equal neighbours count as in order, so only a real misplacement costs a full sort. Otherwise
    // the one row is redrawn, or nothing when a closed container hides the item.
    const bool inOrder = std::is_sorted(mItems.begin(), mItems.end(), [this](const auto& first, const auto& second) {
        return CompareItems(*first, *second) < 0;
    });
    if (!inOrder)
        Sort();
    else if (const UInt32 row = RowOfItem(item); row != 0)
        GetView().RowChanged(static_cast<int>(row) - 1);
}

void LDataBrowser::UpdateAllItems()
{
    // Sorting also rebuilds the rows and makes the view read them again, so changed data shows
    // even when the order stays.
    Sort();
}

UInt32 LDataBrowser::GetItemCount(const LDataBrowserItem* container, DataBrowserItemState state) const
{
    return static_cast<UInt32>(GetItems(state, container).size());
}

std::vector<LDataBrowserItem*> LDataBrowser::GetItems(DataBrowserItemState state, const LDataBrowserItem* container) const
{
    // Items inside closed containers are included, and a null container means the whole list.
    std::vector<LDataBrowserItem*> items = ItemsUnder(container, false);
    // An item must have every bit asked for: selected and open together leaves out one that is
    // only selected.
    if (state != kDataBrowserItemAnyState)
        std::erase_if(items, [this, state](const LDataBrowserItem* item) { return (GetItemState(item) & state) != state; });
    return items;
}

DataBrowserItemState LDataBrowser::GetItemState(const LDataBrowserItem* item) const
{
    return (IsItemSelected(item) ? kDataBrowserItemIsSelected : 0) | (IsOpen(item) ? kDataBrowserContainerIsOpen : 0);
}

LDataBrowserItem* LDataBrowser::ItemAtRow(UInt32 row) const
{
    // IsValidRow has to refuse 0, because row - 1 would wrap around.
    return IsValidRow(row) ? mRows[row - 1] : nullptr;
}

UInt32 LDataBrowser::RowOfItem(const LDataBrowserItem* item) const
{
    // An item hidden in a closed container is not in mRows and so has row 0, like an unknown one.
    const auto found = std::find(mRows.begin(), mRows.end(), item);
    return item == nullptr || found == mRows.end() ? 0 : static_cast<UInt32>(found - mRows.begin() + 1);
}

OSStatus LDataBrowser::GetItemBounds(const LDataBrowserItem* item, DataBrowserPropertyID property, Rect& outBounds) const
{
    const UInt32 row = RowOfItem(item);
    if (row == 0)
        return errDataBrowserItemNotFound;
    const int column = ColumnIndex(property);
    if (column < 0)
        return errDataBrowserPropertyNotFound;
    // The view answers in its own coordinates; the pane's frame in the port is added to them. With
    // the frame's top at 40, a cell top of 20 becomes 60. outBounds is written only on success.
    const Rect cell = GetView().CellBounds(static_cast<int>(row) - 1, column);
    const Drawing::Rect frame = CalcPortFrameRect();
    outBounds = {static_cast<std::int16_t>(cell.top + frame.top), static_cast<std::int16_t>(cell.left + frame.left),
                 static_cast<std::int16_t>(cell.bottom + frame.top), static_cast<std::int16_t>(cell.right + frame.left)};
    return noErr;
}

bool LDataBrowser::IsItemSelected(const LDataBrowserItem* item) const
{
    return item && std::find(mSelected.begin(), mSelected.end(), item) != mSelected.end();
}

LDataBrowserItem* LDataBrowser::GetSelectionAnchor() const
{
    // The anchor is the topmost selected row, not the item that was chosen first.
    const std::vector<LDataBrowserItem*> selected = GetSelectedItems();
    return selected.empty() ? nullptr : selected.front();
}

std::vector<LDataBrowserItem*> LDataBrowser::GetSelectedItems() const
{
    std::vector<LDataBrowserItem*> selected;
    // Walking the rows gives the items in the order shown, whatever the order of selection.
    for (LDataBrowserItem* item : mRows)
        if (IsItemSelected(item))
            selected.push_back(item);
    return selected;
}

void LDataBrowser::SelectItem(const LDataBrowserItem* item)
{
    if (RowOfItem(item) == 0 || IsItemSelected(item))
        return;
    std::vector<const LDataBrowserItem*> selected;
    // With kSelectOnlyOne the list starts empty, so the new item replaces the old one; otherwise
    // it joins those already selected.
    if ((mSelectionFlags & kSelectOnlyOne) == 0)
        selected = mSelected;
    selected.push_back(item);
    SetSelection(std::move(selected));
}

void LDataBrowser::DeselectItem(const LDataBrowserItem* item)
{
    if (!IsItemSelected(item))
        return;
    std::vector<const LDataBrowserItem*> selected = mSelected;
    std::erase(selected, item);
    SetSelection(std::move(selected));
}

void LDataBrowser::SelectAll()
{
    std::vector<const LDataBrowserItem*> all(mRows.begin(), mRows.end());
    // Where one item is the limit, the first row is taken.
    if ((mSelectionFlags & kSelectOnlyOne) != 0 && all.size() > 1)
        all.resize(1);
    SetSelection(std::move(all));
}

void LDataBrowser::DeselectAll()
{
    SetSelection({});
}

void LDataBrowser::RevealAndSelect(const LDataBrowserItem* item)
{
    // Containers are not opened to reach the item: one hidden in a closed container has row 0 and
    // nothing happens.
    const UInt32 row = RowOfItem(item);
    if (row == 0)
        return;
    SetSelection({item});
    ScrollToRow(static_cast<int>(row) - 1);
}

void LDataBrowser::NotifySelectedItems(DataBrowserItemNotification message)
{
    // GetSelectedItems returns a separate list, so an item may change the selection from its
    // handler without upsetting this loop.
    for (LDataBrowserItem* item : GetSelectedItems())
        item->ItemNotification(message);
}

int LDataBrowser::GetRowHeight() const
{
    return GetView().RowHeight();
}

int LDataBrowser::GetHeaderHeight() const
{
    return GetView().HeaderHeight();
}

int LDataBrowser::GetTopRow() const
{
    return GetView().TopRow();
}

void LDataBrowser::ScrollToRow(int row)
{
    // Negative rows become 0, so scrolling up by 5 from row 2 stops at the top.
    GetView().ScrollToRow(std::max(row, 0));
}

void LDataBrowser::ScrollRows(int rows)
{
    ScrollToRow(GetTopRow() + rows);
}

bool LDataBrowser::EnableEditCommand(DataBrowserEditCommand command) const
{
    const std::optional<DataBrowserView::EditCommand> edit = BrowserEditCommand(command);
    return edit && GetView().IsEditCommandEnabled(*edit);
}

OSStatus LDataBrowser::ExecuteEditCommand(DataBrowserEditCommand command)
{
    const std::optional<DataBrowserView::EditCommand> edit = BrowserEditCommand(command);
    return edit && GetView().ExecuteEditCommand(*edit) ? noErr : paramErr;
}

void LDataBrowser::SetDrawsFrame(bool draws)
{
    // Without this test a second call with the same value would grow or shrink the pane again.
    if (draws == mDrawsFrame)
        return;
    mDrawsFrame = draws;
    SInt32 outset = 0;
    GetThemeMetric(kThemeMetricFocusRectOutset, &outset);
    const int band = draws ? outset : -outset;
    // The pane grows by the band on each side so that its content stays in place. With an outset
    // of 3, a left edge of 10 and width of 100 become 7 and 106; turning the frame off reverses
    // it.
    MoveBy(-band, -band, false);
    ResizeFrameBy(2 * band, 2 * band, true);
    GetView().SetOwnFrame(draws ? outset : 0);
}

bool LDataBrowser::AcceptDrag(DragRef drag, LDataBrowserItem* target)
{
    return OfferDrag(drag, [this, target](DragRef offered, DragItemRef item) {
        return target ? target->AcceptDrag(offered, item) : AcceptDragItem(offered, item);
    });
}

bool LDataBrowser::ReceiveDrag(DragRef drag, LDataBrowserItem* target)
{
    return OfferDrag(drag, [this, target](DragRef offered, DragItemRef item) {
        return target ? target->ReceiveDrag(offered, item) : ReceiveDragItem(offered, item);
    });
}

template <typename Offer>
bool LDataBrowser::OfferDrag(DragRef drag, Offer offer)
{
    UInt16 count = 0;
    CountDragItems(drag, &count);
    bool taken = false;
    // Drag items are numbered from 1. The first refusal ends the loop and makes the answer false,
    // though items before it have already been offered; a drag without items is also false.
    for (UInt16 index = 1; index <= count; ++index) {
        DragItemRef item = 0;
        GetDragItemReferenceNumber(drag, index, &item);
        taken = offer(drag, item);
        if (!taken)
            break;
    }
    return taken;
}

bool LDataBrowser::HandleKeyPress(const EventRecord& keyEvent)
{
    // Tab and command keys go up the chain of commanders, so moving between fields and menu
    // shortcuts still work; other keys go to the native view.
    if (GetEventCharacter(keyEvent) == kBrowserTab || (keyEvent.modifiers & cmdKey) != 0)
        return LCommander::HandleKeyPress(keyEvent);
    GetView().PassCurrentKey();
    return true;
}

void LDataBrowser::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (command == cmd_SelectAll)
        enabled = (mSelectionFlags & kSelectOnlyOne) == 0;
    else
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool LDataBrowser::ObeyCommand(CommandT command, void* parameter)
{
    if (command != cmd_SelectAll)
        return LCommander::ObeyCommand(command, parameter);
    // The command counts as handled even where only one item may be selected, so it does not pass
    // on to another commander.
    if ((mSelectionFlags & kSelectOnlyOne) == 0)
        SelectAll();
    return true;
}

void LDataBrowser::FinishCreateSelf()
{
    // A comparator set before this point is kept.
    if (!mComparator)
        mComparator = &kBrowserDefaultComparator;
    if (GetWindow() && !GetSuperCommander()) {
        SetSuperCommander(GetWindow());
        AddAttachment(std::make_unique<OMDataBrowserWheelAttachment>(*this));
    }
    // The drop area needs the window to install itself in, and it is made once only.
    if (GetWindow() && !mDropArea) {
        mDropArea = std::make_unique<DropArea>(*this);
        mDropArea->InstallDropArea(GetWindow()->GetMacWindow());
    }
    DataBrowserPane::FinishCreateSelf();
}

DataBrowserView::Settings LDataBrowser::GetViewSettings() const
{
    DataBrowserView::Settings settings;
    bool titled = false;
    for (const Column& column : mColumns) {
        settings.columns.push_back({column.title, BrowserColumnKind(column.type), (column.flags & kPropertyIsEditable) != 0,
                                    column.property == mDisclosureProperty, column.width, column.minWidth,
                                    column.maxWidth});
        titled = titled || !column.title.empty();
    }
    settings.multipleSelection = (mSelectionFlags & kSelectOnlyOne) == 0;
    settings.rowHeight = mRowHeight;
    // A header needs a title in at least one column and a height other than 0. The default height
    // of -1 therefore allows one and is passed on as 0.
    settings.header = titled && mHeaderHeight != 0;
    settings.headerHeight = std::max(mHeaderHeight, 0);
    return settings;
}

DataBrowserCell LDataBrowser::Cell(int row, int column) const
{
    const LDataBrowserItem* item = ItemOfViewRow(row);
    const Column* shown = ColumnOfView(column);
    // A row or column that is no longer there gives an empty cell.
    if (!item || !shown)
        return {};
    const LDataBrowserItemData data = GetItemData(*item, shown->property);
    return {data.text, data.value != 0, data.icon};
}

bool LDataBrowser::IsRowSelected(int row) const
{
    return IsItemSelected(ItemOfViewRow(row));
}

void LDataBrowser::RowsChosen(const std::vector<int>& rows)
{
    std::vector<const LDataBrowserItem*> selected;
    for (const int row : rows)
        if (const LDataBrowserItem* item = ItemOfViewRow(row))
            selected.push_back(item);
    // The view reports a choice of rows, but the items and listeners hear of it only through the
    // differences SetSelection finds.
    SetSelection(std::move(selected));
}

void LDataBrowser::CellClicked(int row, int column)
{
    LDataBrowserItem* item = ItemOfViewRow(row);
    const Column* shown = ColumnOfView(column);
    if (item && shown && shown->type == kDataBrowserCheckboxType)
        ToggleCheckBox(*item, shown->property);
}

void LDataBrowser::RowDoubleClicked(int row)
{
    if (ItemOfViewRow(row))
        ItemsDoubleClicked();
}

void LDataBrowser::ItemsDoubleClicked()
{
    // The whole selection is told, not just the row that was clicked; listeners then get one
    // message for all of it.
    NotifySelectedItems(kDataBrowserItemDoubleClicked);
    BroadcastMessage(kDataBrowserItemDoubleClicked, nullptr);
}

bool LDataBrowser::KeyPressed(const EventRecord& key)
{
    return ProcessKeyPress(key);
}

bool LDataBrowser::WheelTurned(EventRef wheel)
{
    // An attachment that takes the wheel answers that the browser itself should not.
    return !ExecuteAttachments(msg_ScrollWheel, wheel);
}

void LDataBrowser::FocusTaken()
{
    LCommander::SwitchTarget(this);
}

int LDataBrowser::RowDepth(int row) const
{
    int depth = 0;
    // A top item has depth 0, its child 1, and so on up the parents.
    for (const LDataBrowserItem* item = ItemOfViewRow(row); item && item->mParent; item = item->mParent)
        ++depth;
    return depth;
}

bool LDataBrowser::RowIsContainer(int row) const
{
    const LDataBrowserItem* item = ItemOfViewRow(row);
    return item && GetItemData(*item, LDataBrowserItem::kIsContainerProperty).value != 0;
}

bool LDataBrowser::RowIsOpen(int row) const
{
    return IsOpen(ItemOfViewRow(row));
}

void LDataBrowser::RowToggled(int row, bool open)
{
    LDataBrowserItem* item = ItemOfViewRow(row);
    if (!item)
        return;
    if (open)
        OpenContainer(*item);
    else
        CloseContainer(*item);
}

void LDataBrowser::CellEdited(int row, int column, const std::string& text)
{
    LDataBrowserItem* item = ItemOfViewRow(row);
    const Column* shown = ColumnOfView(column);
    if (!item || !shown)
        return;
    // The present data is read first so that the value and icon go back to the item unchanged
    // along with the new text.
    LDataBrowserItemData data = GetItemData(*item, shown->property);
    data.text = text;
    // Only an accepted edit updates the row, which may also move it to a new place in the order.
    if (item->SetData(shown->property, data) == noErr)
        UpdateItem(item);
}

void LDataBrowser::DrawCell(int row, int column, int width, int height, bool active)
{
    LDataBrowserItem* item = ItemOfViewRow(row);
    const Column* shown = ColumnOfView(column);
    if (!item || !shown)
        return;
    const DataBrowserItemState state = GetItemState(item) | (active ? kDataBrowserItemIsActive : 0);
    // The rectangle starts at 0, 0, so the cell's corner must be the drawing origin when the view
    // calls.
    item->DrawItem(shown->property, state, Rect{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)});
}

bool LDataBrowser::RowDrags(int row) const
{
    LDataBrowserItem* item = ItemOfViewRow(row);
    if (!item)
        return false;
    DragRef drag = nullptr;
    NewDrag(&drag);
    // The item is asked by filling a trial drag, which is then thrown away. AddDragItem must
    // therefore bear being called without a drag following.
    const bool adds = AddToDrag(drag, {item});
    DisposeDrag(drag);
    return adds;
}

void LDataBrowser::RowsDragged(const EventRecord& mouseDown)
{
    DragRef drag = nullptr;
    NewDrag(&drag);
    // The drag takes every selected item, and tracking starts only if at least one of them added
    // something.
    if (AddToDrag(drag, GetSelectedItems()))
        OMDragMgr::Instance()->TrackDrag(drag, mouseDown);
    DisposeDrag(drag);
}

bool LDataBrowser::AddToDrag(DragRef drag, const std::vector<LDataBrowserItem*>& items)
{
    bool added = false;
    DragItemRef next = 1;
    for (LDataBrowserItem* item : items) {
        // Each item gets a copy of the number, so changing it does not disturb the next. Numbers
        // advance even past an item that adds nothing.
        DragItemRef reference = next++;
        // The call stands before the ||, or items after the first success would not be asked.
        added = item->AddDragItem(drag, &reference) || added;
    }
    return added;
}

SInt32 LDataBrowser::CompareItems(const LDataBrowserItem& first, const LDataBrowserItem& second) const
{
    // A comparator set by the owner decides alone, and the sort column is then not looked at. With
    // neither, all items are equal and stay in the order added.
    if (mComparator && mComparator != &kBrowserDefaultComparator)
        return mComparator->Compare(&first, &second);
    if (mSortProperty == 0)
        return 0;
    return CompareBrowserData(GetItemData(first, mSortProperty), GetItemData(second, mSortProperty));
}

void LDataBrowser::Sort()
{
    // A stable sort keeps equal items in their present order, so repeated updates do not shuffle
    // them. Sorting the flat list also sorts each level, because ItemsUnder picks children out in
    // this order.
    std::stable_sort(mItems.begin(), mItems.end(),
                     [this](const auto& first, const auto& second) { return CompareItems(*first, *second) < 0; });
    ShowRows();
}

void LDataBrowser::ShowRows()
{
    // mRows must be new before the view is told, since its questions about cells and depth are
    // answered from it.
    mRows = ItemsUnder(nullptr, true);
    GetView().RowsChanged();
}

std::vector<LDataBrowserItem*> LDataBrowser::ItemsUnder(const LDataBrowserItem* container, bool openOnly) const
{
    std::vector<LDataBrowserItem*> items;
    // Each level scans the whole list for children of its container and puts their own children
    // right behind them. For C (child of A), A, B in mItems, the result is A, C, B when A is open;
    // with openOnly and A closed it is A, B.
    for (const auto& item : mItems) {
        if (item->mParent != container)
            continue;
        items.push_back(item.get());
        if (!openOnly || IsOpen(item.get())) {
            const std::vector<LDataBrowserItem*> under = ItemsUnder(item.get(), openOnly);
            items.insert(items.end(), under.begin(), under.end());
        }
    }
    return items;
}

bool LDataBrowser::IsOpen(const LDataBrowserItem* item) const
{
    return item && std::find(mOpen.begin(), mOpen.end(), item) != mOpen.end();
}

void LDataBrowser::OpenContainer(LDataBrowserItem& item)
{
    if (IsOpen(&item) || GetItemData(item, LDataBrowserItem::kContainerIsOpenableProperty).value == 0) {
        // The tree opened what stays closed.
        GetView().RowsChanged();
        return;
    }
    // Marking the item open comes before the rebuild, which would otherwise leave its children
    // out; listeners hear last, when the rows are there.
    mOpen.push_back(&item);
    ShowRows();
    Notify(item, kDataBrowserContainerOpened);
}

void LDataBrowser::CloseContainer(LDataBrowserItem& item)
{
    if (!IsOpen(&item) || GetItemData(item, LDataBrowserItem::kContainerIsClosableProperty).value == 0) {
        // A refused closing makes the view read its rows again, which restores what it shows to
        // what mOpen says.
        GetView().RowsChanged();
        return;
    }
    // The closing message goes out while the children are still in the rows, so a handler can
    // still ask for them.
    Notify(item, kDataBrowserContainerClosing);
    // What is hidden is no longer selected.
    for (const LDataBrowserItem* hidden : ItemsUnder(&item, false))
        DeselectItem(hidden);
    // Only this item leaves mOpen. Open containers inside it stay listed and appear open when it
    // is opened again.
    std::erase(mOpen, &item);
    ShowRows();
    Notify(item, kDataBrowserContainerClosed);
}

void LDataBrowser::Adopt(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent)
{
    // Browser and parent are set before the search below, because comparing asks the item for its
    // data.
    item->mBrowser = this;
    item->mParent = parent;
    if (parent)
        parent->mIsContainer = true;
    // The search relies on mItems being sorted and puts the item after its equals: 2 added to 1,
    // 2, 2, 3 lands at index 3, so equal items keep the order added.
    const auto place = std::upper_bound(mItems.begin(), mItems.end(), item, [this](const auto& one, const auto& listed) {
        return CompareItems(*one, *listed) < 0;
    });
    mItems.insert(place, std::move(item));
}

void LDataBrowser::Notify(LDataBrowserItem& item, DataBrowserItemNotification message)
{
    item.ItemNotification(message);
    BroadcastMessage(message, nullptr);
}

void LDataBrowser::SetSelection(std::vector<const LDataBrowserItem*> selected)
{
    // Both differences are taken before mSelected changes. Going from A, B to B, C, A is told it
    // was deselected and C that it was selected, while B hears nothing.
    std::vector<const LDataBrowserItem*> left;
    for (const LDataBrowserItem* item : mSelected)
        if (std::find(selected.begin(), selected.end(), item) == selected.end())
            left.push_back(item);
    std::vector<const LDataBrowserItem*> chosen;
    for (const LDataBrowserItem* item : selected)
        if (!IsItemSelected(item))
            chosen.push_back(item);
    mSelected = std::move(selected);
    // The view is brought up to date before any handler runs, so handlers see the new selection on
    // both sides.
    GetView().SelectionChanged();
    for (const LDataBrowserItem* item : left)
        Notify(const_cast<LDataBrowserItem&>(*item), kDataBrowserItemDeselected);
    // A handler called above may have changed the selection again, so an item no longer selected
    // is not told that it is.
    for (const LDataBrowserItem* item : chosen)
        if (IsItemSelected(item))
            Notify(const_cast<LDataBrowserItem&>(*item), kDataBrowserItemSelected);
}

void LDataBrowser::Destroy(std::unique_ptr<LDataBrowserItem> item)
{
    // The item is still whole while it and the listeners are told; it is destroyed when the
    // parameter goes out of scope.
    Notify(*item, kDataBrowserItemRemoved);
}

void LDataBrowser::ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property)
{
    LDataBrowserItemData data = GetItemData(item, property);
    // Any value other than 0 counts as checked and becomes 0. If SetData refuses, the row is left
    // as it was.
    data.value = data.value != 0 ? 0 : 1;
    if (item.SetData(property, data) == noErr)
        UpdateItem(&item);
}

std::vector<std::unique_ptr<LDataBrowserItem>>::iterator LDataBrowser::FindItem(const LDataBrowserItem* item)
{
    // Only addresses are compared, so null or an item of another browser is simply not found.
    return std::find_if(mItems.begin(), mItems.end(), [item](const auto& listed) { return listed.get() == item; });
}

LDataBrowserItem* LDataBrowser::ItemOfViewRow(int row) const
{
    // Negative rows are refused before the cast to unsigned; view row 0 is row 1 here.
    return row >= 0 ? ItemAtRow(static_cast<UInt32>(row + 1)) : nullptr;
}

const LDataBrowser::Column* LDataBrowser::ColumnOfView(int column) const
{
    return column >= 0 && column < static_cast<int>(mColumns.size()) ? &mColumns[static_cast<std::size_t>(column)] : nullptr;
}

int LDataBrowser::ColumnIndex(DataBrowserPropertyID property) const
{
    const auto found = FindBrowserColumn(mColumns, property);
    return found == mColumns.end() ? -1 : static_cast<int>(found - mColumns.begin());
}

LDataBrowser::Column* LDataBrowser::Description(DataBrowserPropertyID property)
{
    const auto found = FindBrowserColumn(mDescriptions, property);
    // The pointer reaches into mDescriptions itself, so a change through it lasts and is used by
    // later calls of AddColumn.
    return found == mDescriptions.end() ? nullptr : &*found;
}

void LDataBrowser::ShowColumns()
{
    // The settings are built anew from mColumns, but only their columns are passed to the view.
    GetView().ColumnsChanged(GetViewSettings().columns);
}
