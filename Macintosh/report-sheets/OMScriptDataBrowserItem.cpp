#include "Macintosh/report-sheets/OMScriptDataBrowserItem.h"

void OMScriptDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kNameProperty)
        data.text = mElement.GetDisplayName();
    else
        OMCheckedDataBrowserItem::GetData(property, data);
}
