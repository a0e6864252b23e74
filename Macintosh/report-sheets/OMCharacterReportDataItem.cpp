#include "Macintosh/report-sheets/OMCharacterReportDataItem.h"

void OMCharacterReportDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kCharacterProperty)
        data.text = mCharacter.GetName();
}
