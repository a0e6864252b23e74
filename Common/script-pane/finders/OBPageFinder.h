// Goes to the start of a page by its label, or to the page before or after the one the writer is at.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"

class OBPageFinder : public OBFinder {
public:
    // The label of the page the writer is at does nothing; a label that names no page shows an alert and leaves
    // the selection alone.
    void GoToName(const std::string& label, OBTextDisplay& display) override;
    // The page the writer is at holds the selection start while it shows, else the middle of the visible area.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& target) override;
};
