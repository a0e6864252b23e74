/*
 * Supplies the name text of a script-note row from its definition's label, leaving other
 * properties to the base class, and sorts rows by subtracting order numbers.
 */
#include "Macintosh/sheets-dialogs/OMScriptNoteDataItem.h"

OSStatus OMScriptNoteDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property != kNameProperty)
        return LDataBrowserItem::GetData(property, data);
    data.text = NoteMarkerLabel(mDefinition);
    return noErr;
}

SInt32 OMScriptNoteComparator::Compare(const void* item1, const void* item2) const
{
    return static_cast<const OMScriptNoteDataItem*>(item1)->Order() - static_cast<const OMScriptNoteDataItem*>(item2)->Order();
}
