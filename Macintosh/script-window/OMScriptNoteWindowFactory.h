// The program's maker of script-note windows. The program has no note window yet, so it makes none, and a note
// asked to open stays closed.
#pragma once

#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"

class OMScriptNoteWindowFactory : public OBScriptNoteWindowFactory {
public:
    std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() override { return nullptr; }
};
