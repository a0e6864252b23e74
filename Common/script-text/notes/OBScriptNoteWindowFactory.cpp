/*
 * Asks the installed factory for a note window, answering null without one.
 */
#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"

std::unique_ptr<OBScriptNoteWindow> OBScriptNoteWindowFactory::MakeWindow()
{
    OBScriptNoteWindowFactory* factory = Instance();
    return factory == nullptr ? nullptr : factory->MakeNoteWindow();
}
