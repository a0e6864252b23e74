// Answers which text display the user works in now, for code that has no window at hand.
#pragma once

#include "Core/Common/OBAbstractSingleton.h"

class OBTextDisplay;

class OBDisplayMgr : public OBAbstractSingleton<OBDisplayMgr> {
public:
    // The text display of the front document window; null when no document window is open.
    virtual OBTextDisplay* GetActiveDisplay() = 0;

    // Null while no manager is installed.
    static OBTextDisplay* ActiveDisplay() { return Instance() != nullptr ? Instance()->GetActiveDisplay() : nullptr; }
};
