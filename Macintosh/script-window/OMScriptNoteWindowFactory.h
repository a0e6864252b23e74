// The program's maker of script-note windows.
#pragma once

#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"

class OMScriptNoteWindowFactory : public OBScriptNoteWindowFactory {
public:
    std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() override;
};
