// A script pane that counts how often it is redrawn as a whole.
#pragma once

#include "Macintosh/script-window/OMScriptDisplay.h"

class CountingScriptDisplay : public OMScriptDisplay {
public:
    using OMScriptDisplay::OMScriptDisplay;
    void Refresh() override
    {
        ++refreshes;
        OMScriptDisplay::Refresh();
    }
    int refreshes = 0;
};
