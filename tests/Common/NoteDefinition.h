// Gives a script a note definition directly, as a stored script would bring it.
#pragma once

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBNoteMarker.h"

#include <cstdint>
#include <string>

inline void DefineNote(OBSPText& text, std::int32_t id, const std::string& name, char marker)
{
    OBNoteMarker definition;
    definition.SetID(id);
    definition.SetName(name);
    definition.SetMarker(marker);
    text.Data().Data().mScriptNoteMgr.GetDefinitions().push_back(definition);
}
