/*
 * Supplies the character's name for its own column and leaves other properties to the base row.
 */
#include "Macintosh/report-sheets/OMCharacterReportDataItem.h"

OSStatus OMCharacterReportDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kCharacterProperty)
        return LDataBrowserItem::GetData(property, data);
    data.text = mCharacter.GetName();
    return noErr;
}
