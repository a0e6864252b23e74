/*
 * Passes the accepted list to the script-note manager, replacing its definitions before setting
 * the index that points into them.
 */
#include "Common/dialogs/OBScriptNotesDialog.h"

#include "Common/script-text/notes/OBScriptNoteMgr.h"

void OBScriptNotesDialog::Accept(const std::vector<OBNoteMarker>& definitions, std::int32_t current)
{
    OBScriptNoteMgr& manager = GetScriptNoteMgr();
    manager.GetDefinitions() = definitions;
    manager.SetCurrentDefinitionIndex(current);
}
