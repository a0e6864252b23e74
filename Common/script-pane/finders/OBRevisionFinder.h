// Goes to the next or previous stretch of a revision set: its revised text and the places where text of it was
// deleted, touching ones taken together.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"

class OBRevisionFinder : public OBFinder {
public:
    // The set is the one of that name, or the current one for an empty name. Forward from the selection end,
    // backward from its start. A name no set has, or nothing found, does nothing.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& setName) override;
};
