#include "Macintosh/controls/LDataBrowser.h"

#include "platform/LComparator.h"

#include <algorithm>

LDataBrowser::LDataBrowser(LStream& stream) : OMTableView(stream) {}

LDataBrowser::~LDataBrowser() = default;

void LDataBrowser::AdoptComparator(std::unique_ptr<LComparator> comparator)
{
    mComparator = std::move(comparator);
}

void LDataBrowser::AddItem(std::unique_ptr<LDataBrowserItem> item)
{
    auto place = mItems.end();
    if (mComparator)
        place = std::upper_bound(mItems.begin(), mItems.end(), item, [this](const auto& added, const auto& listed) {
            return mComparator->Compare(added.get(), listed.get()) < 0;
        });
    mItems.insert(place, std::move(item));
    ShowRows();
}

void LDataBrowser::RemoveItem(const LDataBrowserItem* item)
{
    const UInt32 position = GetItemPosition(item);
    if (position == 0)
        return;
    if (item == mSelected)
        SelectItem(nullptr);
    mItems.erase(mItems.begin() + (position - 1));
    ShowRows();
}

void LDataBrowser::RemoveAllItems()
{
    SelectItem(nullptr);
    mItems.clear();
    ShowRows();
}

void LDataBrowser::UpdateItem(const LDataBrowserItem* item)
{
    if (const UInt32 position = GetItemPosition(item)) {
        SetCellData({position, 1}, NameOf(*item));
        Refresh();
    }
}

LDataBrowserItem* LDataBrowser::GetItemAt(UInt32 position) const
{
    return position >= 1 && position <= mItems.size() ? mItems[position - 1].get() : nullptr;
}

UInt32 LDataBrowser::GetItemPosition(const LDataBrowserItem* item) const
{
    const auto found = std::find_if(mItems.begin(), mItems.end(), [item](const auto& listed) { return listed.get() == item; });
    return found == mItems.end() ? 0 : static_cast<UInt32>(found - mItems.begin() + 1);
}

std::vector<LDataBrowserItem*> LDataBrowser::GetItems() const
{
    std::vector<LDataBrowserItem*> items;
    for (const auto& item : mItems)
        items.push_back(item.get());
    return items;
}

LDataBrowserItem* LDataBrowser::GetSelectedItem() const
{
    return GetItemAt(GetFirstSelectedCell().row);
}

void LDataBrowser::SelectItem(const LDataBrowserItem* item)
{
    const UInt32 position = GetItemPosition(item);
    if (position == 0)
        UnselectAllCells();
    else
        SelectCell({position, 1});
}

void LDataBrowser::SelectionChanged()
{
    const LDataBrowserItem* selected = GetSelectedItem();
    if (mRefilling || selected == mSelected)
        return;
    if (mSelected)
        BroadcastMessage(msg_ItemDeselected, const_cast<LDataBrowserItem*>(mSelected));
    mSelected = selected;
    if (selected)
        BroadcastMessage(msg_ItemSelected, const_cast<LDataBrowserItem*>(selected));
}

void LDataBrowser::ShowRows()
{
    const LDataBrowserItem* selected = mSelected;
    mRefilling = true;
    RemoveRows(GetRowCount(), 1, false);
    InsertRows(static_cast<UInt32>(mItems.size()), 0, std::string(), false);
    for (UInt32 row = 1; row <= mItems.size(); ++row)
        SetCellData({row, 1}, NameOf(*mItems[row - 1]));
    // The selection follows its item to its new row.
    SelectItem(GetItemPosition(selected) != 0 ? selected : nullptr);
    mRefilling = false;
    SelectionChanged();
    Refresh();
}

std::string LDataBrowser::NameOf(const LDataBrowserItem& item)
{
    LDataBrowserItemData data;
    item.GetData(LDataBrowserItem::kNameProperty, data);
    return data.text;
}
