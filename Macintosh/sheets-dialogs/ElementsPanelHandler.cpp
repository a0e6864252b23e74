/*
 * Keeps the dialog under its own type, beside the base class's reference, to forward PanelShown.
 */
#include "Macintosh/sheets-dialogs/ElementsPanelHandler.h"

#include "Macintosh/sheets-dialogs/OMElementsDialog.h"

ElementsPanelHandler::ElementsPanelHandler(OMElementsDialog& dialog) : OMTabPanelHandler(dialog), mDialog(dialog) {}

void ElementsPanelHandler::PanelShown()
{
    mDialog.PanelShown();
}
