/*
 * Leaves the making of the text to the sheet's RowText.
 */
#include "Macintosh/sheets-dialogs/MacrosTableHelper.h"

#include "Macintosh/sheets-dialogs/OMMacrosSheet.h"

std::string MacrosTableHelper::GetText(SInt32 identifier)
{
    return mSheet.RowText(identifier);
}
