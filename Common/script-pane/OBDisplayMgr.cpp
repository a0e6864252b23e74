/*
 * Texts are compared by identity, so a selection made in a text the active display does not show
 * is passed over.
 */
#include "Common/script-pane/OBDisplayMgr.h"

#include "TxeText/Common/editing/OBTextDisplay.h"

void OBDisplayMgr::TakeUpSelectionOf(const OBTxeText* text)
{
    OBTextDisplay* display = ActiveDisplay();
    if (text != nullptr && display != nullptr && display->GetTxeText() == text)
        display->SelectionMayHaveChanged();
}
