// Key filters of edit-text controls: each decides, key by key, whether the field sees the key.
#pragma once

#include "platform/toolbox/Controls.h"

class OMCControlKeyFilter {
public:
    // Adopts a filter procedure made by the caller.
    explicit OMCControlKeyFilter(ControlKeyFilterUPP filter) : mFilter(filter) {}
    virtual ~OMCControlKeyFilter() { DisposeControlKeyFilterUPP(mFilter); }
    OMCControlKeyFilter(const OMCControlKeyFilter&) = delete;
    OMCControlKeyFilter& operator=(const OMCControlKeyFilter&) = delete;

    ControlKeyFilterUPP GetUPP() const { return mFilter; }

private:
    ControlKeyFilterUPP mFilter;
};

// Keeps Escape from the field, so that it reaches the dialog.
class OMCEscapeKeyFilterUPP : public OMCControlKeyFilter {
public:
    OMCEscapeKeyFilterUPP();
    static ControlKeyFilterResult Filter(ControlRef, SInt16* keyCode, SInt16* charCode, EventModifiers*);
};

// Digits, backspace, forward delete and the arrow keys only.
class OMCNumericKeyFilterUPP : public OMCControlKeyFilter {
public:
    OMCNumericKeyFilterUPP();
    static ControlKeyFilterResult Filter(ControlRef, SInt16* keyCode, SInt16* charCode, EventModifiers*);
};
