// The base of the go-to finders: moving a display's selection to a named place, or to the next or previous one.
#pragma once

#include <string>

class OBTextDisplay;

class OBFinder {
public:
    virtual ~OBFinder() = default;

    // Each does nothing in the base.
    virtual void GoToName(const std::string& name, OBTextDisplay& display);
    virtual void GoToNextOrPrevious(bool previous, OBTextDisplay& display);
};
