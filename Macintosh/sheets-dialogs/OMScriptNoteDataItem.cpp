#include "Macintosh/sheets-dialogs/OMScriptNoteDataItem.h"

void OMScriptNoteDataItem::GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const
{
    if (property == kNameProperty)
        data.text = NoteMarkerLabel(mDefinition);
    else
        LDataBrowserItem::GetData(property, data);
}

SInt32 OMScriptNoteComparator::Compare(const void* item1, const void* item2) const
{
    return static_cast<const OMScriptNoteDataItem*>(item1)->Order() - static_cast<const OMScriptNoteDataItem*>(item2)->Order();
}
