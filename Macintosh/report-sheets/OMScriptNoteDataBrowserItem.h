// A row of the script note report's sheet: one script-note definition, its marker and name beside its box.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"
#include "Macintosh/report-sheets/OMCheckedDataBrowserItem.h"

class OMScriptNoteDataBrowserItem : public OMCheckedDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kMarkProperty = FourCC("mark");

    explicit OMScriptNoteDataBrowserItem(const OBNoteMarker& definition) : mDefinition(definition) {}

    const OBNoteMarker& GetDefinition() const { return mDefinition; }
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;

private:
    OBNoteMarker mDefinition;
};
