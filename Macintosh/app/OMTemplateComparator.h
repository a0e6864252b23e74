// Orders the New document dialog's templates by name, ignoring case.
#pragma once

#include "platform/framework/LComparator.h"

#include <string>

class OMTemplateComparator : public LComparator {
public:
    // Items of a data browser, by the names they show.
    SInt32 Compare(const void* item1, const void* item2) const override;
    // The key is a std::string name.
    SInt32 CompareToKey(const void* item, const void* key) const override;

    // Names ignoring case, then as they stand, so that no two names tie.
    static SInt32 CompareNames(const std::string& first, const std::string& second);
};
