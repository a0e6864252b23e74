// A row of the script-notes sheet: a copy of one definition and its place in the list, and the order of rows.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"
#include "Macintosh/controls/LDataBrowser.h"
#include "platform/framework/LComparator.h"

#include <cstdint>

class OMScriptNoteDataItem : public LDataBrowserItem {
public:
    OMScriptNoteDataItem(const OBNoteMarker& definition, std::int32_t order) : mDefinition(definition), mOrder(order) {}

    OBNoteMarker& Definition() { return mDefinition; }
    const OBNoteMarker& Definition() const { return mDefinition; }
    std::int32_t Order() const { return mOrder; }

    // 'name' is the definition's label.
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;

private:
    OBNoteMarker mDefinition;
    std::int32_t mOrder;
};

// By order number; no row matches a key.
class OMScriptNoteComparator : public LComparator {
public:
    SInt32 Compare(const void* item1, const void* item2) const override;
    SInt32 CompareToKey(const void* /*item*/, const void* /*key*/) const override { return 0; }
};
