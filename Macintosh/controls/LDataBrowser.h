// The list of a dialog's rows ('dbrw'): one item per row, in the order its comparator gives, showing the items'
// properties in the columns its description lists. The browser owns its items: it tells each one it is added (1),
// removed (2), selected (5), deselected (6) or double-clicked (7, every selected item), then broadcasts the message;
// a removed item is destroyed by the browser once told. A click in a check-box column hands the item the box's
// opposite value. The wheel moves the rows three at a time.
#pragma once

#include "platform/DataBrowserPane.h"
#include "platform/LCommander.h"
#include "platform/URegistrar.h"

#include <memory>
#include <string>
#include <vector>

class LComparator;
class LDataBrowser;

using DataBrowserPropertyID = UInt32;
using DataBrowserPropertyType = OSType;
using DataBrowserItemNotification = UInt32;

constexpr OSStatus errDataBrowserItemNotFound = -4971;
constexpr OSStatus errDataBrowserPropertyNotFound = -4972;
// What an item answers for a property it does not have.
constexpr OSStatus errDataBrowserPropertyNotSupported = -4979;

constexpr DataBrowserPropertyType kDataBrowserTextType = FourCC("text");
constexpr DataBrowserPropertyType kDataBrowserCheckboxType = FourCC("chbx");
constexpr DataBrowserPropertyType kDataBrowserIconAndTextType = FourCC("ticn");

constexpr DataBrowserItemNotification kDataBrowserItemAdded = 1;
constexpr DataBrowserItemNotification kDataBrowserItemRemoved = 2;
constexpr DataBrowserItemNotification kDataBrowserItemSelected = 5;
constexpr DataBrowserItemNotification kDataBrowserItemDeselected = 6;
constexpr DataBrowserItemNotification kDataBrowserItemDoubleClicked = 7;

// What an item answers for one of its properties.
struct LDataBrowserItemData {
    std::string text;
    SInt32 value = 0;
    // The path of an image shown before the text; empty for none.
    std::string icon;
};

class LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kNameProperty = FourCC("name");
    static constexpr DataBrowserPropertyID kIsContainerProperty = 4;
    static constexpr DataBrowserPropertyID kContainerIsOpenableProperty = 5;
    static constexpr DataBrowserPropertyID kContainerIsClosableProperty = 6;

    virtual ~LDataBrowserItem() = default;
    // The base answers whether the item holds others.
    virtual void GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const;
    // The user gave the property (a check box) the data's value.
    virtual OSStatus SetData(DataBrowserPropertyID /*property*/, const LDataBrowserItemData& /*data*/)
    {
        return errDataBrowserPropertyNotSupported;
    }
    // The browser tells the item what happened to it; the item must not remove itself here.
    virtual void ItemNotification(DataBrowserItemNotification /*message*/) {}

    LDataBrowser* GetBrowser() const { return mBrowser; }
    LDataBrowserItem* GetParent() const { return mParent; }
    bool IsContainer() const { return mIsContainer; }
    void SetIsContainer(bool container) { mIsContainer = container; }
    // Its row shows its properties again.
    void Update();

private:
    friend class LDataBrowser;
    LDataBrowser* mBrowser = nullptr;
    LDataBrowserItem* mParent = nullptr;
    bool mIsContainer = false;
};

class LDataBrowser : public DataBrowserPane, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("dbrw");
    static constexpr MessageT msg_ItemSelected = kDataBrowserItemSelected;
    static constexpr MessageT msg_ItemDeselected = kDataBrowserItemDeselected;
    static constexpr CommandT cmd_SelectAll = 16;
    // Selection flag: at most one item is selected.
    static constexpr UInt32 kSelectOnlyOne = 1 << 1;
    static constexpr int kRowsPerWheelStep = 3;

    // One column: the item property it shows, as the description's "columns" list it.
    struct Column {
        DataBrowserPropertyID property = LDataBrowserItem::kNameProperty;
        DataBrowserPropertyType type = kDataBrowserTextType;
        std::string title;
        UInt32 flags = 0;
        int minWidth = 0;
        int maxWidth = 0;
        // 0: an equal share of the width the other columns leave.
        int width = 0;
    };

    // The description's "columns" are objects with "property", "type" ("text", "chbx", "ticn"), "title", "flags",
    // "minWidth", "maxWidth" and "width"; without columns, the items' names. "sortColumn" and "disclosureColumn" are
    // column numbers from 1, "selectionFlags" the selection flags (only one item by default), "rowHeight" and
    // "headerHeight" (0 hides the titles) in pixels.
    explicit LDataBrowser(LStream& stream);
    ~LDataBrowser() override;

    const std::vector<Column>& GetColumns() const { return mColumns; }
    UInt32 GetColumnCount() const { return static_cast<UInt32>(mColumns.size()); }
    // 0 without a sort column.
    DataBrowserPropertyID GetSortProperty() const { return mSortProperty; }
    DataBrowserPropertyID GetDisclosureProperty() const { return mDisclosureProperty; }
    UInt32 GetSelectionFlags() const { return mSelectionFlags; }
    // What the item shows in the property's column.
    static LDataBrowserItemData GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property);

    // The order of the items from then on; without one they sort by the sort column, or keep the order added.
    void AdoptComparator(std::unique_ptr<LComparator> comparator);
    void SetComparator(const LComparator& comparator);

    // After the items it does not come before. An item under a parent is not shown: containers stay closed.
    void AddItem(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent = nullptr);
    // An item that is not the browser's is passed over.
    void RemoveItem(const LDataBrowserItem* item);
    void RemoveAllItems();
    // The item's row shows its properties again, in its place by the comparator.
    void UpdateItem(const LDataBrowserItem* item);
    void UpdateAllItems();

    // Items shown.
    UInt32 GetItemCount() const { return static_cast<UInt32>(mItems.size()); }
    // Rows count from 1; null outside.
    LDataBrowserItem* ItemAtRow(UInt32 row) const;
    // 0 for an item not shown.
    UInt32 RowOfItem(const LDataBrowserItem* item) const;
    bool IsValidRow(UInt32 row) const { return row >= 1 && row <= mItems.size(); }
    // In the order the browser lists them.
    std::vector<LDataBrowserItem*> GetItems() const;

    bool IsItemSelected(const LDataBrowserItem* item) const;
    // The first selected item in row order; null when none.
    LDataBrowserItem* GetSelectedItem() const;
    std::vector<LDataBrowserItem*> GetSelectedItems() const;
    // Adds the item to the selection; in a single-selection list it becomes the only one.
    void SelectItem(const LDataBrowserItem* item);
    void DeselectItem(const LDataBrowserItem* item);
    void SelectAll();
    void DeselectAll();
    // The item becomes the only one selected, its row at the top.
    void RevealAndSelect(const LDataBrowserItem* item);
    void NotifySelectedItems(DataBrowserItemNotification message);

    // 0 without a widget.
    int GetRowHeight() const;
    // Rows count from 0 here: the row at the top.
    int GetTopRow() const;
    void ScrollToRow(int row);
    void ScrollRows(int rows);

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;

protected:
    void FinishCreateSelf() override;
    DataBrowserView::Settings GetViewSettings() const override;
    // A row was double-clicked: every selected item is told, then the listeners.
    virtual void ItemsDoubleClicked();

private:
    int RowCount() const override { return static_cast<int>(mItems.size()); }
    DataBrowserCell Cell(int row, int column) const override;
    bool IsRowSelected(int row) const override;
    void RowsChosen(const std::vector<int>& rows) override;
    void CellClicked(int row, int column) override;
    void RowDoubleClicked(int row) override;
    bool KeyPressed(const EventRecord& key) override;
    bool WheelTurned(EventRef wheel) override;
    void FocusTaken() override;

    SInt32 CompareItems(const LDataBrowserItem& first, const LDataBrowserItem& second) const;
    void Sort();
    void Notify(LDataBrowserItem& item, DataBrowserItemNotification message);
    void SetSelection(std::vector<const LDataBrowserItem*> selected);
    void Destroy(std::unique_ptr<LDataBrowserItem> item);
    void ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property);

    std::vector<Column> mColumns;
    DataBrowserPropertyID mSortProperty = 0;
    DataBrowserPropertyID mDisclosureProperty = 0;
    UInt32 mSelectionFlags = kSelectOnlyOne;
    int mRowHeight = 0;
    int mHeaderHeight = -1;

    std::unique_ptr<LComparator> mOwnedComparator;
    const LComparator* mComparator = nullptr;
    // The shown items in row order, then those under a parent.
    std::vector<std::unique_ptr<LDataBrowserItem>> mItems;
    std::vector<std::unique_ptr<LDataBrowserItem>> mHidden;
    std::vector<const LDataBrowserItem*> mSelected;
};
