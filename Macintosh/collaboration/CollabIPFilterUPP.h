// The host address field's key filter: periods, digits and the editing keys only.
#pragma once

#include "carbon-wrappers/OMCControlKeyFilter.h"

class CollabIPFilterUPP : public OMCControlKeyFilter {
public:
    CollabIPFilterUPP();
    static ControlKeyFilterResult Filter(ControlRef, SInt16* keyCode, SInt16* charCode, EventModifiers*);
};
