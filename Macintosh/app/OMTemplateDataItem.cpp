#include "Macintosh/app/OMTemplateDataItem.h"

#include "Core/Common/strings/OBMacRoman.h"

void OMTemplateDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kNameProperty) {
        LDataBrowserItem::GetData(property, data);
        return;
    }
    data.text = OBMacRoman::FromUTF8(mName).text;
    data.icon = mIcon;
}

void OMTemplateDataItem::ItemNotification(DataBrowserItemNotification message)
{
    if (message == kDataBrowserItemSelected || message == kDataBrowserItemDeselected)
        mSelected = !mSelected;
}
