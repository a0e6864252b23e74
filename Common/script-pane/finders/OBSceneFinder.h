// Goes to a scene heading by its scene number, or to the next or previous scene heading.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"

class OBSceneFinder : public OBFinder {
public:
    // Both numbers are compared without what follows their last full stop, so "7." finds scene 7 and "7" finds a
    // scene numbered "7.". A number no scene has, or none, does nothing.
    void GoToName(const std::string& number, OBTextDisplay& display) override;
    // Nothing in a script without a Scene Heading element; no further heading beeps.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& target) override;
};
