// Orders the character report sheet's rows by name, letter case ignored; names that differ only in case keep a
// fixed order, by their bytes.
#pragma once

#include "platform/framework/LComparator.h"

class OMCharacterComparator : public LComparator {
public:
    // The two items are OMCharacterReportDataItem rows.
    SInt32 Compare(const void* item1, const void* item2) const override;
    // Rows are never looked up by key.
    SInt32 CompareToKey(const void* /*item*/, const void* /*key*/) const override { return 0; }
};
