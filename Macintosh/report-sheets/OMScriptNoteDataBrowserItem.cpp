/*
 * Supplies the marker and name of a note definition, passing the check box on to the base row.
 */
#include "Macintosh/report-sheets/OMScriptNoteDataBrowserItem.h"

OSStatus OMScriptNoteDataBrowserItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    // The marker is a single character, made into a one-character string for the list.
    if (property == kMarkProperty)
        data.text = std::string(1, mDefinition.Marker());
    else if (property == kNameProperty)
        data.text = mDefinition.GetName();
    else
        return OMCheckedDataBrowserItem::GetData(property, data);
    return noErr;
}
