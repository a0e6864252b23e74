/*
 * Prepare settles whether printing goes ahead and DoPrint makes the pages. The print dialog comes
 * before the print options are read; those options then send Prepare straight on, to the format
 * assistant, or first to a question about it. DoPrint has the margins looked at before it takes a
 * context from the print spec, and it finishes that job once the script has run through.
 */
#include "Common/script-document/printing/OBScriptPrintMgr.h"

#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Common/script-document/OBPreScanDialog.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-document/printing/OBPrintScript.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBStringResource.h"
#include "TxeText/Common/pages/OBCheckHeaderFooterMargins.h"
#include "TxeText/Common/pages/OBWarnMarginsOutsidePrintableArea.h"

bool OBScriptPrintMgr::Prepare(int /*request*/)
{
    if (!RunPrintDialog(mDocument))
        return false;
    if (!OBPrintOptions::GetRunFormatAssistant())
        return true;
    if (!OBPrintOptions::GetRunFormatAssistantAsk())
        return RunFormatAssistant();
    return AskFormatAssistant();
}

bool OBScriptPrintMgr::AskFormatAssistant()
{
    OBPreScanDialog dialog;
    const bool confirmed = dialog.Run();
    // Kept even when the user cancelled.
    OBPrintOptions::SetRunFormatAssistantAsk(!dialog.GetStopAsking());
    OBPrintOptions::SetRunFormatAssistant(!dialog.GetStopRunning());
    if (dialog.GetStopRunning())
        OBShowAlert(OBStringResource(kAssistantTurnedOffString).GetString(), "", 0, OBDialogTypeNote);
    // A cancelled question gives true, so the print goes on unchecked. The options just stored are
    // not consulted here: confirming while also choosing to stop running still starts this check.
    return !confirmed || RunFormatAssistant();
}

bool OBScriptPrintMgr::RunFormatAssistant()
{
    return OBFormatAssistantFactory::Get().CheckBeforePrinting(*mDocument.GetSPText());
}

bool OBScriptPrintMgr::DoPrint()
{
    OBCheckHeaderFooterMargins(*mDocument.GetSPText(), GetPrintSpec());
    OBWarnMarginsOutsidePrintableArea(*mDocument.GetSPText(), GetPrintSpec());
    OBPrintContext job = GetPrintSpec().MakeContext();
    OBPrintScript script(job, mDocument, GetPrintSpec().GetPageRangeText(), OBPrintOptions::Get().GetPrintTitlePage());
    if (!script.Run())
        return false;
    job.Finish();
    return true;
}
