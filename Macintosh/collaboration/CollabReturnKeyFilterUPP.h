// The chat entry's key filter: Return and Enter send the line instead of reaching the field.
#pragma once

#include "carbon-wrappers/OMCControlKeyFilter.h"

class CollabReturnKeyFilterUPP : public OMCControlKeyFilter {
public:
    CollabReturnKeyFilterUPP();
    static ControlKeyFilterResult Filter(ControlRef, SInt16* keyCode, SInt16* charCode, EventModifiers*);
};
