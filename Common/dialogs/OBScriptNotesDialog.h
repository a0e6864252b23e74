// The platform-neutral half of the script-notes sheet: makes new definitions that clash with none listed, and
// gives the script-note manager the edited list when the user accepts.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"

#include <cstdint>
#include <vector>

class OBScriptNoteMgr;

class OBScriptNotesDialog {
public:
    virtual ~OBScriptNotesDialog() = default;

    // A black definition whose marker, ID and name none of the listed has: the first free character from '!' on
    // (none when every printable one is taken), the smallest free ID from 1, "Note" and the smallest free number.
    static OBNoteMarker NewDefinition(const std::vector<OBNoteMarker>& listed);
    // The manager takes the definitions in this order and the index as its current one.
    void Accept(const std::vector<OBNoteMarker>& definitions, std::int32_t current);

protected:
    virtual OBScriptNoteMgr& GetScriptNoteMgr() = 0;
};
