#include "Macintosh/controls/LDataBrowser.h"

#include "Macintosh/controls/OMDataBrowserWheelAttachment.h"
#include "platform/LComparator.h"
#include "platform/LWindow.h"
#include "platform/LStreamObjects.h"

#include <algorithm>

namespace {

constexpr unsigned char kBrowserTab = 9;

// Without a comparator of the owner's: the order added, or the sort column's texts, then values.
class BrowserDefaultComparator : public LComparator {
public:
    SInt32 Compare(const void* /*item1*/, const void* /*item2*/) const override { return 0; }
    SInt32 CompareToKey(const void* /*item*/, const void* /*key*/) const override { return 0; }
};

const BrowserDefaultComparator kBrowserDefaultComparator{};

SInt32 CompareBrowserData(const LDataBrowserItemData& first, const LDataBrowserItemData& second)
{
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
    column.minWidth = std::max<SInt32>(description.ReadCode("minWidth"), 0);
    column.maxWidth = std::max<SInt32>(description.ReadCode("maxWidth"), 0);
    column.width = std::max<SInt32>(description.ReadCode("width"), 0);
    return column;
}

std::vector<LDataBrowser::Column> BrowserColumnsOf(const LStream& stream)
{
    std::vector<LDataBrowser::Column> columns;
    ForEachStreamObject(stream, "columns", [&columns](const LStream& column) { columns.push_back(BrowserColumnOf(column)); });
    if (columns.empty())
        columns.emplace_back();
    return columns;
}

// The property of the column numbered from 1; 0 for none.
DataBrowserPropertyID BrowserColumnProperty(const std::vector<LDataBrowser::Column>& columns, SInt32 number)
{
    return number >= 1 && number <= static_cast<SInt32>(columns.size())
               ? columns[static_cast<std::size_t>(number - 1)].property
               : 0;
}

} // namespace

void LDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kIsContainerProperty || property == kContainerIsOpenableProperty ||
        property == kContainerIsClosableProperty)
        data.value = mIsContainer ? 1 : 0;
}

void LDataBrowserItem::Update()
{
    if (mBrowser)
        mBrowser->UpdateItem(this);
}

LDataBrowser::LDataBrowser(LStream& stream)
    : DataBrowserPane(stream),
      mColumns(BrowserColumnsOf(stream)),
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
    std::vector<std::unique_ptr<LDataBrowserItem>> items = std::move(mItems);
    for (auto* list : {&items, &mHidden})
        for (auto& item : *list) {
            item->ItemNotification(kDataBrowserItemRemoved);
            item.reset();
        }
}

LDataBrowserItemData LDataBrowser::GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property)
{
    LDataBrowserItemData data;
    item.GetData(property, data);
    return data;
}

void LDataBrowser::AdoptComparator(std::unique_ptr<LComparator> comparator)
{
    mOwnedComparator = std::move(comparator);
    mComparator = mOwnedComparator.get();
    Sort();
}

void LDataBrowser::SetComparator(const LComparator& comparator)
{
    mOwnedComparator.reset();
    mComparator = &comparator;
    Sort();
}

void LDataBrowser::AddItem(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent)
{
    if (!item)
        return;
    LDataBrowserItem& added = *item;
    added.mBrowser = this;
    added.mParent = parent;
    if (parent) {
        parent->mIsContainer = true;
        mHidden.push_back(std::move(item));
    } else {
        const auto place = std::upper_bound(mItems.begin(), mItems.end(), item, [this](const auto& one, const auto& listed) {
            return CompareItems(*one, *listed) < 0;
        });
        mItems.insert(place, std::move(item));
        GetView().RowsChanged();
    }
    Notify(added, kDataBrowserItemAdded);
}

void LDataBrowser::RemoveItem(const LDataBrowserItem* item)
{
    for (auto* list : {&mItems, &mHidden}) {
        const auto found = std::find_if(list->begin(), list->end(), [item](const auto& listed) { return listed.get() == item; });
        if (found == list->end())
            continue;
        DeselectItem(item);
        std::unique_ptr<LDataBrowserItem> removed = std::move(*found);
        list->erase(found);
        GetView().RowsChanged();
        Destroy(std::move(removed));
        return;
    }
}

void LDataBrowser::RemoveAllItems()
{
    DeselectAll();
    std::vector<std::unique_ptr<LDataBrowserItem>> items = std::move(mItems);
    mItems.clear();
    for (auto& item : mHidden)
        items.push_back(std::move(item));
    mHidden.clear();
    GetView().RowsChanged();
    for (auto& item : items)
        Destroy(std::move(item));
}

void LDataBrowser::UpdateItem(const LDataBrowserItem* item)
{
    const UInt32 row = RowOfItem(item);
    if (row == 0)
        return;
    const bool inOrder = std::is_sorted(mItems.begin(), mItems.end(), [this](const auto& first, const auto& second) {
        return CompareItems(*first, *second) < 0;
    });
    if (inOrder)
        GetView().RowChanged(static_cast<int>(row) - 1);
    else
        Sort();
}

void LDataBrowser::UpdateAllItems()
{
    Sort();
}

LDataBrowserItem* LDataBrowser::ItemAtRow(UInt32 row) const
{
    return IsValidRow(row) ? mItems[row - 1].get() : nullptr;
}

UInt32 LDataBrowser::RowOfItem(const LDataBrowserItem* item) const
{
    const auto found = std::find_if(mItems.begin(), mItems.end(), [item](const auto& listed) { return listed.get() == item; });
    return item == nullptr || found == mItems.end() ? 0 : static_cast<UInt32>(found - mItems.begin() + 1);
}

std::vector<LDataBrowserItem*> LDataBrowser::GetItems() const
{
    std::vector<LDataBrowserItem*> items;
    for (const auto& item : mItems)
        items.push_back(item.get());
    return items;
}

bool LDataBrowser::IsItemSelected(const LDataBrowserItem* item) const
{
    return item && std::find(mSelected.begin(), mSelected.end(), item) != mSelected.end();
}

LDataBrowserItem* LDataBrowser::GetSelectedItem() const
{
    const std::vector<LDataBrowserItem*> selected = GetSelectedItems();
    return selected.empty() ? nullptr : selected.front();
}

std::vector<LDataBrowserItem*> LDataBrowser::GetSelectedItems() const
{
    std::vector<LDataBrowserItem*> selected;
    for (const auto& item : mItems)
        if (IsItemSelected(item.get()))
            selected.push_back(item.get());
    return selected;
}

void LDataBrowser::SelectItem(const LDataBrowserItem* item)
{
    if (RowOfItem(item) == 0 || IsItemSelected(item))
        return;
    std::vector<const LDataBrowserItem*> selected;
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
    std::vector<const LDataBrowserItem*> all;
    for (const auto& item : mItems)
        all.push_back(item.get());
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
    const UInt32 row = RowOfItem(item);
    if (row == 0)
        return;
    SetSelection({item});
    ScrollToRow(static_cast<int>(row) - 1);
}

void LDataBrowser::NotifySelectedItems(DataBrowserItemNotification message)
{
    for (LDataBrowserItem* item : GetSelectedItems())
        item->ItemNotification(message);
}

int LDataBrowser::GetRowHeight() const
{
    return GetView().RowHeight();
}

int LDataBrowser::GetTopRow() const
{
    return GetView().TopRow();
}

void LDataBrowser::ScrollToRow(int row)
{
    GetView().ScrollToRow(std::max(row, 0));
}

void LDataBrowser::ScrollRows(int rows)
{
    ScrollToRow(GetTopRow() + rows);
}

bool LDataBrowser::HandleKeyPress(const EventRecord& keyEvent)
{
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
    if ((mSelectionFlags & kSelectOnlyOne) == 0)
        SelectAll();
    return true;
}

void LDataBrowser::FinishCreateSelf()
{
    if (!mComparator)
        mComparator = &kBrowserDefaultComparator;
    if (GetWindow() && !GetSuperCommander()) {
        SetSuperCommander(GetWindow());
        AddAttachment(std::make_unique<OMDataBrowserWheelAttachment>(*this));
    }
    DataBrowserPane::FinishCreateSelf();
}

DataBrowserView::Settings LDataBrowser::GetViewSettings() const
{
    DataBrowserView::Settings settings;
    bool titled = false;
    for (const Column& column : mColumns) {
        settings.columns.push_back({column.title, column.type == kDataBrowserCheckboxType, column.width,
                                    column.minWidth, column.maxWidth});
        titled = titled || !column.title.empty();
    }
    settings.multipleSelection = (mSelectionFlags & kSelectOnlyOne) == 0;
    settings.rowHeight = mRowHeight;
    settings.header = titled && mHeaderHeight != 0;
    return settings;
}

DataBrowserCell LDataBrowser::Cell(int row, int column) const
{
    const LDataBrowserItem* item = ItemAtRow(static_cast<UInt32>(row + 1));
    if (!item || column < 0 || column >= static_cast<int>(mColumns.size()))
        return {};
    const LDataBrowserItemData data = GetItemData(*item, mColumns[static_cast<std::size_t>(column)].property);
    return {data.text, data.value != 0, data.icon};
}

bool LDataBrowser::IsRowSelected(int row) const
{
    return IsItemSelected(ItemAtRow(static_cast<UInt32>(row + 1)));
}

void LDataBrowser::RowsChosen(const std::vector<int>& rows)
{
    std::vector<const LDataBrowserItem*> selected;
    for (const int row : rows)
        if (const LDataBrowserItem* item = ItemAtRow(static_cast<UInt32>(row + 1)))
            selected.push_back(item);
    SetSelection(std::move(selected));
}

void LDataBrowser::CellClicked(int row, int column)
{
    LDataBrowserItem* item = ItemAtRow(static_cast<UInt32>(row + 1));
    if (item && column >= 0 && column < static_cast<int>(mColumns.size()) &&
        mColumns[static_cast<std::size_t>(column)].type == kDataBrowserCheckboxType)
        ToggleCheckBox(*item, mColumns[static_cast<std::size_t>(column)].property);
}

void LDataBrowser::RowDoubleClicked(int row)
{
    if (ItemAtRow(static_cast<UInt32>(row + 1)))
        ItemsDoubleClicked();
}

void LDataBrowser::ItemsDoubleClicked()
{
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

SInt32 LDataBrowser::CompareItems(const LDataBrowserItem& first, const LDataBrowserItem& second) const
{
    if (mComparator && mComparator != &kBrowserDefaultComparator)
        return mComparator->Compare(&first, &second);
    if (mSortProperty == 0)
        return 0;
    return CompareBrowserData(GetItemData(first, mSortProperty), GetItemData(second, mSortProperty));
}

void LDataBrowser::Sort()
{
    std::stable_sort(mItems.begin(), mItems.end(),
                     [this](const auto& first, const auto& second) { return CompareItems(*first, *second) < 0; });
    GetView().RowsChanged();
}

void LDataBrowser::Notify(LDataBrowserItem& item, DataBrowserItemNotification message)
{
    item.ItemNotification(message);
    BroadcastMessage(message, nullptr);
}

void LDataBrowser::SetSelection(std::vector<const LDataBrowserItem*> selected)
{
    std::vector<const LDataBrowserItem*> left;
    for (const LDataBrowserItem* item : mSelected)
        if (std::find(selected.begin(), selected.end(), item) == selected.end())
            left.push_back(item);
    std::vector<const LDataBrowserItem*> chosen;
    for (const LDataBrowserItem* item : selected)
        if (!IsItemSelected(item))
            chosen.push_back(item);
    mSelected = std::move(selected);
    GetView().SelectionChanged();
    for (const LDataBrowserItem* item : left)
        Notify(const_cast<LDataBrowserItem&>(*item), kDataBrowserItemDeselected);
    for (const LDataBrowserItem* item : chosen)
        if (IsItemSelected(item))
            Notify(const_cast<LDataBrowserItem&>(*item), kDataBrowserItemSelected);
}

void LDataBrowser::Destroy(std::unique_ptr<LDataBrowserItem> item)
{
    Notify(*item, kDataBrowserItemRemoved);
}

void LDataBrowser::ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property)
{
    LDataBrowserItemData data = GetItemData(item, property);
    data.value = data.value != 0 ? 0 : 1;
    if (item.SetData(property, data) == noErr)
        UpdateItem(&item);
}
