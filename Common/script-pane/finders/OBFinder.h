// The base of the go-to finders: moving a display's selection to a named place, or to the next or previous one.
// Finders keep no place of their own: every search starts from the display's selection.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBSPText;
class OBTextDisplay;

class OBFinder {
public:
    virtual ~OBFinder() = default;

    // Each does nothing in the base. The target text names what to look for where a finder needs it (an element,
    // a revision set); the others ignore it.
    virtual void GoToName(const std::string& name, OBTextDisplay& display);
    virtual void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& target);

protected:
    // Null unless the display shows a script's text.
    static OBSPText* ScriptTextOf(OBTextDisplay& display);
    // Activates the display, selects the range and scrolls it into view with the placement.
    static void ShowFound(OBTextDisplay& display, const OBGenericRange<int>& range, std::int32_t placement);
};
