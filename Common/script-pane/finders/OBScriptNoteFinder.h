// Goes to the next or previous script note of a script.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"

class OBScriptNoteFinder : public OBFinder {
public:
    // Forward from the selection end, backward from its start; selects the note's two characters, or beeps when
    // there is none.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& target) override;
};
