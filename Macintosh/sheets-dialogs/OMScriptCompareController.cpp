/*
 * Compares a script with a revised one and opens the outcome as a new document. Compare creates
 * the result document first, because the comparison writes into its text, and opens it only on
 * success. CreateDocument supplies script documents that share one scratch platform document.
 */
#include "Macintosh/sheets-dialogs/OMScriptCompareController.h"

#include "Common/script-document/compare/OBCompareDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/documents/OBScratchPlatformDocument.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/app/OMWindowCascade.h"
#include "Macintosh/documents/OMSPDocument.h"

OMScriptCompareController::OMScriptCompareController(OMSPDocument& document)
    : OBScriptCompareController(*document.GetSPDocument()),
      mPlatformDocument(document),
      mScratch(std::make_unique<OBScratchPlatformDocument>())
{
}

OMScriptCompareController::~OMScriptCompareController() = default;

std::unique_ptr<OBSPDocument> OMScriptCompareController::CreateDocument()
{
    // The document gets only a plain pointer, so mScratch must stay alive as long as it is in use.
    return std::make_unique<OBSPDocument>(mScratch.get());
}

void OMScriptCompareController::Compare(OBSPDocument& revised)
{
    auto* result = new OMSPDocument(mPlatformDocument.GetSuperCommander());
    bool compared = false;
    try {
        OBCompareDocument comparison(Document().GetScript(), revised.GetScript(), *result->GetSPDocument()->GetSPText());
        compared = comparison.Compare();
    } catch (...) {
        // No smart pointer holds the result, so it has to be closed by hand before the exception
        // goes on, just as when the comparison gives nothing.
        result->DoClose();
        throw;
    }
    if (!compared) {
        result->DoClose();
        return;
    }
    // Beside the compared script, which stays open whatever it is, and a step off it, as a new window opens.
    result->Open({}, true, OMDocument::OpenAs::Beside);
    result->SetTitle(ResultName());
    if (LWindow* window = result->GetOMWindow(); window && mPlatformDocument.GetOMWindow())
        OMPlaceAfter(*window, *mPlatformDocument.GetOMWindow());
}
