// The list of a dialog's rows ('dbrw'): one item per row, in the order its comparator gives, showing the items'
// properties in the columns its description lists. An item added under a parent makes the parent a container, whose
// items show below it, in the same order, while it is open; containers start closed. The browser owns its items: it
// tells each one it is added (1), removed (2), selected (5), deselected (6), double-clicked (7, every selected item),
// opened (8), closing (9) or closed (10), then broadcasts the message; a removed item is destroyed by the browser
// once told. A click in a check-box column hands the item the box's opposite value. The wheel moves the rows three at
// a time.
#pragma once

#include "Macintosh/controls/LDataBrowserItem.h"
#include "platform/framework/DataBrowserPane.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <string>
#include <vector>

class LComparator;
class LDragAndDrop;

using DataBrowserEditCommand = OSType;

constexpr DataBrowserEditCommand kDataBrowserEditMsgUndo = FourCC("undo");
constexpr DataBrowserEditCommand kDataBrowserEditMsgRedo = FourCC("redo");
constexpr DataBrowserEditCommand kDataBrowserEditMsgCut = FourCC("cut ");
constexpr DataBrowserEditCommand kDataBrowserEditMsgCopy = FourCC("copy");
constexpr DataBrowserEditCommand kDataBrowserEditMsgPaste = FourCC("past");
constexpr DataBrowserEditCommand kDataBrowserEditMsgClear = FourCC("clea");
constexpr DataBrowserEditCommand kDataBrowserEditMsgSelectAll = FourCC("sall");

class LDataBrowser : public DataBrowserPane, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("dbrw");
    static constexpr MessageT msg_ItemSelected = kDataBrowserItemSelected;
    static constexpr MessageT msg_ItemDeselected = kDataBrowserItemDeselected;
    static constexpr CommandT cmd_SelectAll = 16;
    // Selection flag: at most one item is selected.
    static constexpr UInt32 kSelectOnlyOne = 1 << 1;
    // Column flag: the user may edit the column's texts.
    static constexpr UInt32 kPropertyIsEditable = 1 << 0;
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

    // The description's "columns" are objects with "property", "type" ("text", "chbx", "ticn", "cust"), "title",
    // "flags", "minWidth", "maxWidth" and "width"; without columns, the items' names. "sortColumn" and
    // "disclosureColumn" are column numbers from 1, "selectionFlags" the selection flags (only one item by default),
    // "rowHeight" and "headerHeight" (0 hides the titles) in pixels.
    explicit LDataBrowser(LStream& stream);
    ~LDataBrowser() override;

    // The columns shown, in order; those the description lists may be shown again.
    const std::vector<Column>& GetColumns() const { return mColumns; }
    UInt32 GetColumnCount() const { return static_cast<UInt32>(mColumns.size()); }
    // errDataBrowserPropertyNotFound when the property has no shown column.
    OSStatus RemoveColumn(DataBrowserPropertyID property);
    // Shows the description's column for the property at the position counted from 1; 0 or a position past the last
    // puts it last. errDataBrowserPropertyNotFound when the description has no such column, paramErr when it shows.
    OSStatus AddColumn(DataBrowserPropertyID property, UInt32 position);
    void RemoveAllColumns();
    // errDataBrowserPropertyNotFound when the property has no shown column.
    OSStatus SetColumnEditable(bool editable, DataBrowserPropertyID property);
    // The description's column takes the type; a shown column is shown again, in its place, with it.
    // errDataBrowserPropertyNotFound when the description has no such column.
    OSStatus ChangeColumnType(DataBrowserPropertyID property, DataBrowserPropertyType type);
    // 0 without a sort column.
    DataBrowserPropertyID GetSortProperty() const { return mSortProperty; }
    DataBrowserPropertyID GetDisclosureProperty() const { return mDisclosureProperty; }
    UInt32 GetSelectionFlags() const { return mSelectionFlags; }
    // What the item shows in the property's column.
    static LDataBrowserItemData GetItemData(const LDataBrowserItem& item, DataBrowserPropertyID property);

    // The order of the items from then on; without one they sort by the sort column, or keep the order added.
    void AdoptComparator(std::unique_ptr<LComparator> comparator);
    void SetComparator(const LComparator& comparator);

    // After the items it does not come before, under the parent (null for the top level).
    void AddItem(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent = nullptr);
    // The same for each item, the rows shown again once; null items are passed over.
    void AddItems(std::vector<std::unique_ptr<LDataBrowserItem>> items, LDataBrowserItem* parent = nullptr);
    // The items under it go first. An item that is not the browser's is passed over.
    void RemoveItem(const LDataBrowserItem* item);
    void RemoveAllItems();
    // The item's row shows its properties again, in its place by the comparator.
    void UpdateItem(const LDataBrowserItem* item);
    void UpdateAllItems();

    // Rows shown.
    UInt32 GetItemCount() const { return static_cast<UInt32>(mRows.size()); }
    // Items under the container (null: all), at every depth, whose state has every bit of `state`;
    // kDataBrowserItemAnyState counts them all.
    UInt32 GetItemCount(const LDataBrowserItem* container, DataBrowserItemState state) const;
    // Those items, each container before the items under it.
    std::vector<LDataBrowserItem*> GetItems(DataBrowserItemState state = kDataBrowserItemAnyState,
                                            const LDataBrowserItem* container = nullptr) const;
    // Selected and open bits; kDataBrowserItemNoState for an item that is not the browser's.
    DataBrowserItemState GetItemState(const LDataBrowserItem* item) const;
    // Rows count from 1; null outside.
    LDataBrowserItem* ItemAtRow(UInt32 row) const;
    // 0 for an item not shown.
    UInt32 RowOfItem(const LDataBrowserItem* item) const;
    bool IsValidRow(UInt32 row) const { return row >= 1 && row <= mRows.size(); }
    // The cell of the item's row in the property's column, in the window's port. errDataBrowserItemNotFound for an
    // item not shown, errDataBrowserPropertyNotFound for a property without a shown column.
    OSStatus GetItemBounds(const LDataBrowserItem* item, DataBrowserPropertyID property, Rect& outBounds) const;

    bool IsItemSelected(const LDataBrowserItem* item) const;
    // The first selected item in row order; null when none.
    LDataBrowserItem* GetSelectionAnchor() const;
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
    // 0 without a widget or while the titles are hidden.
    int GetHeaderHeight() const;
    // Rows count from 0 here: the row at the top.
    int GetTopRow() const;
    void ScrollToRow(int row);
    void ScrollRows(int rows);

    // The edit commands act on the text of the cell being edited: none is enabled without one, when executing them
    // answers paramErr.
    bool EnableEditCommand(DataBrowserEditCommand command) const;
    OSStatus ExecuteEditCommand(DataBrowserEditCommand command);

    // The control draws its own frame in a band the width of the theme's focus ring around the rows: the pane grows
    // by that band on each side when it starts, and shrinks when it stops. Off at first.
    bool GetDrawsFrame() const { return mDrawsFrame; }
    void SetDrawsFrame(bool draws);

    // The drag's items, in turn, are offered to the target item (the browser's own for none) until one is refused;
    // the last answer, false for a drag without items.
    bool AcceptDrag(DragRef drag, LDataBrowserItem* target);
    bool ReceiveDrag(DragRef drag, LDataBrowserItem* target);

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;

protected:
    void FinishCreateSelf() override;
    DataBrowserView::Settings GetViewSettings() const override;
    // A row was double-clicked: every selected item is told, then the listeners.
    virtual void ItemsDoubleClicked();
    // A drag item dropped outside the items; the browser takes none.
    virtual bool AcceptDragItem(DragRef /*drag*/, DragItemRef /*item*/) { return false; }
    virtual bool ReceiveDragItem(DragRef /*drag*/, DragItemRef /*item*/) { return false; }

private:
    class DropArea;

    int RowCount() const override { return static_cast<int>(mRows.size()); }
    DataBrowserCell Cell(int row, int column) const override;
    bool IsRowSelected(int row) const override;
    void RowsChosen(const std::vector<int>& rows) override;
    void CellClicked(int row, int column) override;
    void RowDoubleClicked(int row) override;
    bool KeyPressed(const EventRecord& key) override;
    bool WheelTurned(EventRef wheel) override;
    void FocusTaken() override;
    int RowDepth(int row) const override;
    bool RowIsContainer(int row) const override;
    bool RowIsOpen(int row) const override;
    void RowToggled(int row, bool open) override;
    void CellEdited(int row, int column, const std::string& text) override;
    void DrawCell(int row, int column, int width, int height, bool active) override;
    // An item goes with a drag when it adds itself to one.
    bool RowDrags(int row) const override;
    // The selected items that add themselves to a drag are dragged.
    void RowsDragged(const EventRecord& mouseDown) override;

    SInt32 CompareItems(const LDataBrowserItem& first, const LDataBrowserItem& second) const;
    void Sort();
    // The rows again from the items, then the view.
    void ShowRows();
    std::vector<LDataBrowserItem*> ItemsUnder(const LDataBrowserItem* container, bool openOnly) const;
    bool IsOpen(const LDataBrowserItem* item) const;
    void OpenContainer(LDataBrowserItem& item);
    void CloseContainer(LDataBrowserItem& item);
    void Adopt(std::unique_ptr<LDataBrowserItem> item, LDataBrowserItem* parent);
    void Notify(LDataBrowserItem& item, DataBrowserItemNotification message);
    void SetSelection(std::vector<const LDataBrowserItem*> selected);
    void Destroy(std::unique_ptr<LDataBrowserItem> item);
    void ToggleCheckBox(LDataBrowserItem& item, DataBrowserPropertyID property);
    std::vector<std::unique_ptr<LDataBrowserItem>>::iterator FindItem(const LDataBrowserItem* item);
    // The view counts rows and columns from 0; null outside.
    LDataBrowserItem* ItemOfViewRow(int row) const;
    const Column* ColumnOfView(int column) const;
    // The shown column's number from 0; -1 for none.
    int ColumnIndex(DataBrowserPropertyID property) const;
    // The description's column for the property; null for none.
    Column* Description(DataBrowserPropertyID property);
    void ShowColumns();
    template <typename Offer>
    bool OfferDrag(DragRef drag, Offer offer);
    // Each item, with a reference of its own, may add itself to the drag: true when one did.
    static bool AddToDrag(DragRef drag, const std::vector<LDataBrowserItem*>& items);

    std::vector<Column> mDescriptions;
    std::vector<Column> mColumns;
    DataBrowserPropertyID mSortProperty = 0;
    DataBrowserPropertyID mDisclosureProperty = 0;
    UInt32 mSelectionFlags = kSelectOnlyOne;
    int mRowHeight = 0;
    int mHeaderHeight = -1;
    bool mDrawsFrame = false;

    std::unique_ptr<LComparator> mOwnedComparator;
    const LComparator* mComparator = nullptr;
    // Every item, in the comparator's order; the rows are those whose containers are all open, each container's
    // items right below it.
    std::vector<std::unique_ptr<LDataBrowserItem>> mItems;
    std::vector<LDataBrowserItem*> mRows;
    std::vector<const LDataBrowserItem*> mOpen;
    std::vector<const LDataBrowserItem*> mSelected;
    std::unique_ptr<LDragAndDrop> mDropArea;
};
