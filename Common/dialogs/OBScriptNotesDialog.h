// The platform-neutral half of the script-notes sheet: gives the script-note manager the edited list when the user
// accepts.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"

#include <cstdint>
#include <vector>

class OBScriptNoteMgr;

class OBScriptNotesDialog {
public:
    virtual ~OBScriptNotesDialog() = default;

    // The manager takes the definitions in this order and the index as its current one.
    void Accept(const std::vector<OBNoteMarker>& definitions, std::int32_t current);

protected:
    virtual OBScriptNoteMgr& GetScriptNoteMgr() = 0;
};
