/*
 * Answers requests for a row's name and icon, converting the stored UTF-8 name to Mac Roman, and
 * passes other properties on to the base class.
 */
#include "Macintosh/app/OMTemplateDataItem.h"

#include "Core/Common/strings/OBMacRoman.h"

OSStatus OMTemplateDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kNameProperty)
        return LDataBrowserItem::GetData(property, data);
    data.text = OBMacRoman::FromUTF8(mName).text;
    data.icon = mIcon;
    return noErr;
}

void OMTemplateDataItem::ItemNotification(DataBrowserItemNotification message)
{
    if (message == kDataBrowserItemSelected || message == kDataBrowserItemDeselected)
        mSelected = !mSelected;
}
