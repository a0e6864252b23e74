/*
 * Finds the window and document behind a cards pane and opens the print-cards sheet there.
 */
#include "Macintosh/printing/OMPrintCardsPrinting.h"

#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/printing/OMPrintCardsSheet.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/script-window/OMSPWindow.h"

void OMPrintCardsPrinting::PrintCards(OBIndexCardPane& pane, const std::vector<std::int32_t>& selected,
                                      bool scriptCards)
{
    // Each step needs the one before: pane, window, document. A failure at one leaves the rest
    // null, and the method returns without a sheet.
    auto* cards = dynamic_cast<OMIndexCardPane*>(&pane);
    OMSPWindow* window = cards != nullptr ? OMSPWindow::FromView(*cards) : nullptr;
    auto* document = window != nullptr ? dynamic_cast<OMSPDocument*>(window->GetSuperCommander()) : nullptr;
    if (document == nullptr || document->GetSPDocument() == nullptr)
        return;
    // The document takes ownership, so the sheet outlives this call.
    document->KeepSheet(
        std::make_unique<OMPrintCardsSheet>(*document->GetSPDocument(), *window, selected, scriptCards));
}
