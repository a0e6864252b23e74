/*
 * Passes each request to OMScriptNoteWindow::Make, whose exception goes through to the caller.
 */
#include "Macintosh/script-window/OMScriptNoteWindowFactory.h"

#include "Macintosh/script-window/OMScriptNoteWindow.h"

std::unique_ptr<OBScriptNoteWindow> OMScriptNoteWindowFactory::MakeNoteWindow()
{
    return OMScriptNoteWindow::Make();
}
