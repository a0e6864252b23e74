// The table of a dialog's rows, one item per row in the order its comparator gives, showing each item's 'name'.
// Selecting a row broadcasts msg_ItemSelected, leaving it msg_ItemDeselected, each with the item.
#pragma once

#include "Core/Macintosh/OMTableView.h"

#include <memory>
#include <string>
#include <vector>

class LComparator;

using DataBrowserPropertyID = UInt32;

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
};

class LDataBrowser : public OMTableView {
public:
    static constexpr ClassIDT class_ID = FourCC("DBrw");
    static constexpr MessageT msg_ItemSelected = 5;
    static constexpr MessageT msg_ItemDeselected = 6;

    explicit LDataBrowser(LStream& stream);
    ~LDataBrowser() override;

    // Items added from then on take their places by it; without one they go last.
    void AdoptComparator(std::unique_ptr<LComparator> comparator);
    // After the items it does not come before.
    void AddItem(std::unique_ptr<LDataBrowserItem> item);
    // An item that is not the browser's is passed over.
    void RemoveItem(const LDataBrowserItem* item);
    void RemoveAllItems();
    // The name cell shows the item's name again.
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

private:
    void ShowRows();
    static std::string NameOf(const LDataBrowserItem& item);

    std::unique_ptr<LComparator> mComparator;
    std::vector<std::unique_ptr<LDataBrowserItem>> mItems;
    const LDataBrowserItem* mSelected = nullptr;
    bool mRefilling = false;
};
