// Root of the wrapper layer's polymorphic classes.
#pragma once

#include "platform/toolbox/CoreFoundation.h"

#include <string>

class OMCObject {
public:
    virtual ~OMCObject() = default;
    virtual std::string GetDescription() const { return "OMCObject has not description."; }
    // Owned by the caller.
    virtual CFStringRef CopyDescription() const { return CFSTR("OMCObject has no description."); }
};
