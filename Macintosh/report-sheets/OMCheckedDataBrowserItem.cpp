#include "Macintosh/report-sheets/OMCheckedDataBrowserItem.h"

void OMCheckedDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kCheckProperty)
        data.value = mChecked;
}

OSStatus OMCheckedDataBrowserItem::SetData(DataBrowserPropertyID property, const LDataBrowserItemData& data)
{
    if (property != kCheckProperty)
        return errDataBrowserPropertyNotSupported;
    SetChecked(data.value != 0);
    return noErr;
}
