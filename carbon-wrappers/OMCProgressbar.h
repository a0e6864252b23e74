// Holder of a progress bar control.
#pragma once

#include "carbon-wrappers/OMCControl.h"

class OMCProgressbar : public OMCControl {
public:
    OMCProgressbar(WindowRef window, SInt32 id) : OMCControl(window, id) {}
    void SetIndeterminate(bool indeterminate);
};
