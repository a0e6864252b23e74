// One row of a data browser: it answers for its properties, is told what happens to it, draws the cells of custom
// columns and takes part in drags. The browser that holds it owns it.
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"
#include "platform/toolbox/Drag.h"
#include "platform/toolbox/MacTypes.h"

#include <string>

class LDataBrowser;
class LDataBrowserItem;

using DataBrowserPropertyID = UInt32;
using DataBrowserPropertyType = OSType;
using DataBrowserPropertyPart = OSType;
using DataBrowserItemNotification = UInt32;
using DataBrowserItemState = UInt32;

constexpr OSStatus errDataBrowserItemNotFound = -4971;
constexpr OSStatus errDataBrowserPropertyNotFound = -4972;
// What an item answers for a property it does not have.
constexpr OSStatus errDataBrowserPropertyNotSupported = -4979;

constexpr DataBrowserPropertyType kDataBrowserTextType = FourCC("text");
constexpr DataBrowserPropertyType kDataBrowserCheckboxType = FourCC("chbx");
constexpr DataBrowserPropertyType kDataBrowserIconAndTextType = FourCC("ticn");
// Its cells are drawn by the items' DrawItem.
constexpr DataBrowserPropertyType kDataBrowserCustomType = FourCC("cust");

constexpr DataBrowserPropertyPart kDataBrowserPropertyEnclosingPart = 0;

constexpr DataBrowserItemNotification kDataBrowserItemAdded = 1;
constexpr DataBrowserItemNotification kDataBrowserItemRemoved = 2;
constexpr DataBrowserItemNotification kDataBrowserItemSelected = 5;
constexpr DataBrowserItemNotification kDataBrowserItemDeselected = 6;
constexpr DataBrowserItemNotification kDataBrowserItemDoubleClicked = 7;
constexpr DataBrowserItemNotification kDataBrowserContainerOpened = 8;
constexpr DataBrowserItemNotification kDataBrowserContainerClosing = 9;
constexpr DataBrowserItemNotification kDataBrowserContainerClosed = 10;

constexpr DataBrowserItemState kDataBrowserItemNoState = 0;
constexpr DataBrowserItemState kDataBrowserItemAnyState = 0xFFFFFFFF;
constexpr DataBrowserItemState kDataBrowserItemIsSelected = 1 << 0;
constexpr DataBrowserItemState kDataBrowserContainerIsOpen = 1 << 1;
// Drawing state only: the browser's window is the active one.
constexpr DataBrowserItemState kDataBrowserItemIsActive = 1 << 8;

// What an item answers for one of its properties.
struct LDataBrowserItemData {
    std::string text;
    SInt32 value = 0;
    // The path of an image shown before the text; empty for none.
    std::string icon;
    // An item-valued property's item: the parent container.
    LDataBrowserItem* item = nullptr;
};

class LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kNameProperty = FourCC("name");
    static constexpr DataBrowserPropertyID kIsContainerProperty = 4;
    static constexpr DataBrowserPropertyID kContainerIsOpenableProperty = 5;
    static constexpr DataBrowserPropertyID kContainerIsClosableProperty = 6;
    static constexpr DataBrowserPropertyID kParentContainerProperty = 11;

    LDataBrowserItem() = default;
    virtual ~LDataBrowserItem() = default;
    LDataBrowserItem(const LDataBrowserItem&) = delete;
    LDataBrowserItem& operator=(const LDataBrowserItem&) = delete;

    // The base answers whether the item holds others (and may open and close) and its parent; any other property is
    // errDataBrowserPropertyNotSupported.
    virtual OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const;
    // The user gave the property (a check box, an edited text) the data.
    virtual OSStatus SetData(DataBrowserPropertyID /*property*/, const LDataBrowserItemData& /*data*/)
    {
        return errDataBrowserPropertyNotSupported;
    }
    // The browser tells the item what happened to it; the item must not remove itself here.
    virtual void ItemNotification(DataBrowserItemNotification /*message*/) {}
    // Draws the cell of a custom column into the current port; `state` is the item's, with kDataBrowserItemIsActive
    // while the window is active.
    virtual void DrawItem(DataBrowserPropertyID /*property*/, DataBrowserItemState /*state*/, const Rect& /*cell*/) {}

    // A drag of the selected rows is starting: the item adds its flavours to the drag item whose reference it is
    // handed, free for it, or to another it gives back there; false when it is not dragged.
    virtual bool AddDragItem(DragRef /*drag*/, DragItemRef* /*ioItem*/) { return false; }
    // The drag item dropped on this item, asked about and then received.
    virtual bool AcceptDrag(DragRef /*drag*/, DragItemRef /*item*/) { return false; }
    virtual bool ReceiveDrag(DragRef /*drag*/, DragItemRef /*item*/) { return false; }

    // The part's bounds in the window's port: the cell of the property's column, for every part. `visible` is false
    // for an item its browser does not show; throws OBException when the property has no shown column.
    void GetPartBounds(DataBrowserPropertyID property, DataBrowserPropertyPart part, Rect& outBounds, bool& outVisible) const;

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
