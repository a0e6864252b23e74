/*
 * Relies on At returning null for an unknown index, which becomes empty text.
 */
#include "Macintosh/sheets-dialogs/ElementsTableHelper.h"

#include "Common/dialogs/OBElementsDialog.h"

std::string ElementsTableHelper::GetText(SInt32 indexOrID)
{
    const OBElement* element = mDialog.GetElements().At(indexOrID);
    return element ? element->GetDisplayName() : std::string();
}
