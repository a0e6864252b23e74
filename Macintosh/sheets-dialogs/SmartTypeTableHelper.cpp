/*
 * Fetches the sheet's entry each time a row's text is asked for and changes the case of a copy, so
 * a switch of list needs no update here.
 */
#include "Macintosh/sheets-dialogs/SmartTypeTableHelper.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Macintosh/sheets-dialogs/OMSmartTypeSheet.h"

std::string SmartTypeTableHelper::GetText(SInt32 identifier)
{
    const OBNameObject* entry = mSheet.EntryAt(identifier);
    if (!entry)
        return {};
    std::string shown = entry->GetName();
    if (mSheet.IsCurrentListAllCaps())
        OBStringUtil::MakeUpper(shown.begin(), shown.end());
    else
        OBStringUtil::ToTitleCase(shown.begin(), shown.end());
    return shown;
}
