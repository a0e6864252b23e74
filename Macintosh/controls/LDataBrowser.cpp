#include "Macintosh/controls/LDataBrowser.h"

#include "Core/Macintosh/OMCarbonUtils.h"
#include "platform/DrawingPort.h"
#include "platform/LComparator.h"

#include <algorithm>

namespace {

constexpr int kCheckBoxSize = 12;

std::vector<LDataBrowser::Column> BrowserColumnsOf(const LStream& stream)
{
    const std::vector<SInt32> properties = stream.ReadCodes("columns");
    if (properties.empty())
        return {LDataBrowser::Column{}};
    const std::vector<SInt32> widths = stream.ReadCodes("columnWidths");
    const std::vector<SInt32> checkBoxes = stream.ReadCodes("checkBoxes");
    std::vector<LDataBrowser::Column> columns;
    for (std::size_t index = 0; index < properties.size(); ++index) {
        LDataBrowser::Column column;
        column.property = static_cast<DataBrowserPropertyID>(properties[index]);
        column.checkBox = std::find(checkBoxes.begin(), checkBoxes.end(), properties[index]) != checkBoxes.end();
        column.width = index < widths.size() ? std::max<SInt32>(widths[index], 0) : 0;
        columns.push_back(column);
    }
    return columns;
}

} // namespace

LDataBrowser::LDataBrowser(LStream& stream) : OMTableView(stream), mColumns(BrowserColumnsOf(stream)) {}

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
        SetCellData({position, 1}, TextOf(*item));
        Refresh();
    }
}

Drawing::Rect LDataBrowser::GetColumnBounds(DataBrowserPropertyID property) const
{
    int fixed = 0;
    int shared = 0;
    for (const Column& column : mColumns) {
        fixed += column.width;
        shared += column.width == 0 ? 1 : 0;
    }
    const int share = shared == 0 ? 0 : std::max(GetColWidth() - fixed, 0) / shared;
    int left = 0;
    for (const Column& column : mColumns) {
        const int width = column.width == 0 ? share : column.width;
        if (column.property == property)
            return {0, left, GetRowHeight(), left + width};
        left += width;
    }
    return {};
}

LDataBrowserItemData LDataBrowser::GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property)
{
    LDataBrowserItemData data;
    item.GetData(property, data);
    return data;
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

void LDataBrowser::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    STableCell cell;
    if (!GetCellHitBy(localPoint, cell)) {
        SelectItem(nullptr);
        return;
    }
    OMTableView::ClickSelf(event, localPoint);
    const Column* column = ColumnAt(localPoint.h);
    if (LDataBrowserItem* item = GetItemAt(cell.row); item && column && column->checkBox)
        ToggleCheckBox(*item, column->property);
}

void LDataBrowser::DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect)
{
    const LDataBrowserItem* item = GetItemAt(cell.row);
    if (item == nullptr || (mColumns.size() == 1 && !mColumns.front().checkBox)) {
        OMTableView::DrawCell(port, cell, rect);
        return;
    }
    DrawCellBackground(port, cell, rect);
    for (const Column& column : mColumns) {
        const Drawing::Rect bounds = GetColumnBounds(column.property);
        const Drawing::Rect part{rect.top, rect.left + bounds.left, rect.bottom, rect.left + bounds.right};
        const LDataBrowserItemData data = GetItemData(*item, column.property);
        if (column.checkBox) {
            DrawCheckBox(port, part, data.value != 0);
        } else {
            SetUpTextFont(port);
            OMDrawTruncatedThemeText(port, data.text, {part.top, part.left + 2, part.bottom, part.right - 2},
                                     Drawing::TextJustification::Left);
        }
    }
}

const LDataBrowser::Column* LDataBrowser::ColumnAt(int h) const
{
    for (const Column& column : mColumns) {
        const Drawing::Rect bounds = GetColumnBounds(column.property);
        if (h >= bounds.left && h < bounds.right)
            return &column;
    }
    return nullptr;
}

void LDataBrowser::ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property)
{
    LDataBrowserItemData data = GetItemData(item, property);
    data.value = data.value != 0 ? 0 : 1;
    if (item.SetData(property, data) == noErr)
        UpdateItem(&item);
}

void LDataBrowser::DrawCheckBox(Drawing::Port& port, const Drawing::Rect& column, bool checked)
{
    // Within the row, however small its text makes it.
    const int size = std::max(std::min(kCheckBoxSize, column.Height() - 2), 4);
    const int left = column.left + (column.Width() - size) / 2;
    const int top = column.top + (column.Height() - size) / 2;
    const Drawing::Rect box{top, left, top + size, left + size};
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect(box);
    port.SetForeColor(Drawing::kBlack);
    port.FrameRect(box);
    if (!checked)
        return;
    port.SetPenSize(2, 2);
    port.MoveTo({left + size / 6, top + size / 2});
    port.LineTo({left + size * 5 / 12, top + size * 3 / 4});
    port.LineTo({left + size * 5 / 6, top + size / 6});
    port.PenNormal();
}

void LDataBrowser::ShowRows()
{
    const LDataBrowserItem* selected = mSelected;
    mRefilling = true;
    RemoveRows(GetRowCount(), 1, false);
    InsertRows(static_cast<UInt32>(mItems.size()), 0, std::string(), false);
    for (UInt32 row = 1; row <= mItems.size(); ++row)
        SetCellData({row, 1}, TextOf(*mItems[row - 1]));
    // The selection follows its item to its new row.
    SelectItem(GetItemPosition(selected) != 0 ? selected : nullptr);
    mRefilling = false;
    SelectionChanged();
    Refresh();
}

std::string LDataBrowser::TextOf(const LDataBrowserItem& item) const
{
    const auto text = std::find_if(mColumns.begin(), mColumns.end(), [](const Column& column) { return !column.checkBox; });
    return text == mColumns.end() ? std::string() : GetItemData(item, text->property).text;
}
