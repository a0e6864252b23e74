// Orders the items of a list: negative when the first comes before the second, 0 when they tie, positive after.
#pragma once

#include "platform/toolbox/MacTypes.h"

class LComparator {
public:
    virtual ~LComparator() = default;

    virtual SInt32 Compare(const void* item1, const void* item2) const = 0;
    // An item against a search key.
    virtual SInt32 CompareToKey(const void* item, const void* key) const = 0;
};
