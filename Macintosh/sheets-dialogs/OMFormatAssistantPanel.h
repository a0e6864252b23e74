// The format assistant's one panel: a floating window over the document windows, which other windows keep clear of.
// Closing it only hides it, so that the next showing brings back the same window. While it is in front, menu
// commands go through a palette's commander.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "carbon-wrappers/OMCWindow.h"

#include <memory>

class OMFormatAssistantPanel : public OMCWindow {
public:
    // Throws OBException when the window is missing from the program's layouts.
    OMFormatAssistantPanel();

    // Brings the panel to the front.
    void Show() override;
    void Close() override { Hide(); }
    void Activated() override;

private:
    std::unique_ptr<OMFloatingPaletteCommander> mCommander;
};
