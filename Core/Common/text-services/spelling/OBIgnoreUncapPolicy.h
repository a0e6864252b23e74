// Decides where a sentence may start with a small letter; the base accepts it nowhere.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

class OBIgnoreUncapPolicy {
public:
    virtual ~OBIgnoreUncapPolicy() = default;
    virtual bool ShouldIgnore(const OBGenericRange<int>&) { return false; }
};
