// The table of a dialog's rows, one item per row in the order its comparator gives, showing in its columns the
// items' properties: by default one column of each item's 'name'. Selecting a row broadcasts msg_ItemSelected, leaving
// it msg_ItemDeselected, each with the item; a click below the rows selects none. A click in a check-box column hands
// the item the box's opposite value.
#pragma once

#include "Core/Macintosh/OMTableView.h"

#include <memory>
#include <string>
#include <vector>

class LComparator;

using DataBrowserPropertyID = UInt32;

// What an item answers for a property it does not have.
constexpr OSStatus errDataBrowserPropertyNotSupported = -4979;

// What an item answers for one of its properties.
struct LDataBrowserItemData {
    std::string text;
    SInt32 value = 0;
};

class LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kNameProperty = FourCC("name");

    virtual ~LDataBrowserItem() = default;
    // The base leaves the data as it is.
    virtual void GetData(DataBrowserPropertyID /*property*/, LDataBrowserItemData& /*data*/) const {}
    // The user gave the property (a check box) the data's value.
    virtual OSStatus SetData(DataBrowserPropertyID /*property*/, const LDataBrowserItemData& /*data*/)
    {
        return errDataBrowserPropertyNotSupported;
    }
};

class LDataBrowser : public OMTableView {
public:
    static constexpr ClassIDT class_ID = FourCC("DBrw");
    static constexpr MessageT msg_ItemSelected = 5;
    static constexpr MessageT msg_ItemDeselected = 6;

    // A column shows one property of every item, as text or as a check box.
    struct Column {
        DataBrowserPropertyID property = LDataBrowserItem::kNameProperty;
        bool checkBox = false;
        // 0: an equal share of the width the other columns leave.
        int width = 0;
    };

    // The description's "columns" name the properties in order, "columnWidths" their widths and "checkBoxes" those
    // shown as check boxes; without columns, the items' names.
    explicit LDataBrowser(LStream& stream);
    ~LDataBrowser() override;

    const std::vector<Column>& GetColumns() const { return mColumns; }
    // The column's place across a row of the table's width; empty for a column it does not have.
    Drawing::Rect GetColumnBounds(DataBrowserPropertyID property) const;
    // What the item shows in the property's column.
    static LDataBrowserItemData GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property);

    // Items added from then on take their places by it; without one they go last.
    void AdoptComparator(std::unique_ptr<LComparator> comparator);
    // After the items it does not come before.
    void AddItem(std::unique_ptr<LDataBrowserItem> item);
    // An item that is not the browser's is passed over.
    void RemoveItem(const LDataBrowserItem* item);
    void RemoveAllItems();
    // The item's row shows its properties again.
    void UpdateItem(const LDataBrowserItem* item);

    UInt32 GetItemCount() const { return static_cast<UInt32>(mItems.size()); }
    // Positions count from 1; null outside, 0 for an item not the browser's.
    LDataBrowserItem* GetItemAt(UInt32 position) const;
    UInt32 GetItemPosition(const LDataBrowserItem* item) const;
    // In the order the browser lists them.
    std::vector<LDataBrowserItem*> GetItems() const;

    // Null when none.
    LDataBrowserItem* GetSelectedItem() const;
    // The item becomes the only selected one; null selects none.
    void SelectItem(const LDataBrowserItem* item);

    void SelectionChanged() override;

protected:
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    void DrawCell(Drawing::Port& port, const STableCell& cell, const Drawing::Rect& rect) override;

private:
    void ShowRows();
    // What the table's cells hold: the item's first text column.
    std::string TextOf(const LDataBrowserItem& item) const;
    // The column under the horizontal position; null outside every column.
    const Column* ColumnAt(int h) const;
    void ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property);
    static void DrawCheckBox(Drawing::Port& port, const Drawing::Rect& column, bool checked);

    std::vector<Column> mColumns;

    std::unique_ptr<LComparator> mComparator;
    std::vector<std::unique_ptr<LDataBrowserItem>> mItems;
    const LDataBrowserItem* mSelected = nullptr;
    bool mRefilling = false;
};
