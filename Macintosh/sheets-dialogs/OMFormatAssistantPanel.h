// The format assistant's one panel: a floating window over the document windows, which other windows keep clear of.
// Closing it only hides it, so that the next showing brings back the same window.
#pragma once

#include "carbon-wrappers/OMCWindow.h"

class OMFormatAssistantPanel : public OMCWindow {
public:
    // Throws OBException when the window is missing from the program's layouts.
    OMFormatAssistantPanel();

    // Brings the panel to the front.
    void Show() override;
    void Close() override { Hide(); }
};
