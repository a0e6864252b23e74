/*
 * Answers container and parent queries from the item's own fields, and passes cell bounds and row
 * refreshes to the browser holding it.
 */
#include "Macintosh/controls/LDataBrowserItem.h"

#include "Core/Common/base/OBException.h"
#include "Macintosh/controls/LDataBrowser.h"

OSStatus LDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    switch (property) {
    case kIsContainerProperty:
    case kContainerIsOpenableProperty:
    case kContainerIsClosableProperty: data.value = mIsContainer ? 1 : 0; return noErr;
    case kParentContainerProperty: data.item = mParent; return noErr;
    default: return errDataBrowserPropertyNotSupported;
    }
}

void LDataBrowserItem::GetPartBounds(DataBrowserPropertyID property, DataBrowserPropertyPart /*part*/, Rect& outBounds,
                                     bool& outVisible) const
{
    // An item in no browser is treated like one not shown: outVisible becomes false, nothing is
    // thrown, and outBounds keeps the caller's values.
    const OSStatus status = mBrowser ? mBrowser->GetItemBounds(this, property, outBounds) : errDataBrowserItemNotFound;
    if (status != noErr && status != errDataBrowserItemNotFound)
        throw OBException("The list has no column for this property.", status);
    outVisible = status == noErr;
}

void LDataBrowserItem::Update()
{
    // An item can be changed before a browser holds it; the call then does nothing.
    if (mBrowser)
        mBrowser->UpdateItem(this);
}
