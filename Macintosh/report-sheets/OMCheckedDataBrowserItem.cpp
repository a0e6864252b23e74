/*
 * Carries the check box's state between the row and the list, leaving other properties to the base
 * row when read and refusing them when written.
 */
#include "Macintosh/report-sheets/OMCheckedDataBrowserItem.h"

OSStatus OMCheckedDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kCheckProperty)
        return LDataBrowserItem::GetData(property, data);
    data.value = mChecked;
    return noErr;
}

OSStatus OMCheckedDataBrowserItem::SetData(DataBrowserPropertyID property, const LDataBrowserItemData& data)
{
    if (property != kCheckProperty)
        return errDataBrowserPropertyNotSupported;
    // Any value but 0 ticks the row and is stored as 1.
    SetChecked(data.value != 0);
    return noErr;
}
