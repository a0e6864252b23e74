/*
 * Shows the print dialog for a text document, then prints the page range of the print settings
 * through a print object, finishing the job only when that succeeds.
 */
#include "TxeText/Common/documents/OBTxePrintMgr.h"

#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Common/documents/OBTxePrintObject.h"

bool OBTxePrintMgr::Prepare(int /*request*/)
{
    return RunPrintDialog(mDocument);
}

bool OBTxePrintMgr::DoPrint()
{
    OBPrintContext job = GetPrintSpec().MakeContext();
    if (!OBTxePrintObject(job, mDocument, GetPrintSpec().GetPageRangeText()).Run())
        return false;
    job.Finish();
    return true;
}
