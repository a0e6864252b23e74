/*
 * Supplies the element's display name and leaves the check box to the base row.
 */
#include "Macintosh/report-sheets/OMScriptDataBrowserItem.h"

OSStatus OMScriptDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kNameProperty)
        return OMCheckedDataBrowserItem::GetData(property, data);
    data.text = mElement.GetDisplayName();
    return noErr;
}
