/*
 * Makes a job from the print settings and runs the document's pages into it; the job is finished
 * only when that run succeeds.
 */
#include "TxeText/Common/OBTxePrintMgr.h"

#include "TxeText/Common/OBTxeDocument.h"
#include "TxeText/Common/OBTxePrintObject.h"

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
