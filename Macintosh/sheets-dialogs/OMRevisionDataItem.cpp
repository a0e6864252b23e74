/*
 * Supplies a browser row's name and check value from its revision set, and sorts rows by
 * subtracting positions: 2 against 5 gives -3, so the first comes earlier.
 */
#include "Macintosh/sheets-dialogs/OMRevisionDataItem.h"

OSStatus OMRevisionDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kNameProperty)
        data.text = Revision().GetName();
    else if (property == kCheckBoxProperty)
        data.value = 1;
    else
        return LDataBrowserItem::GetData(property, data);
    return noErr;
}

SInt32 OMRevisionComparator::Compare(const void* item1, const void* item2) const
{
    return static_cast<const OMRevisionDataItem*>(item1)->Position() - static_cast<const OMRevisionDataItem*>(item2)->Position();
}
