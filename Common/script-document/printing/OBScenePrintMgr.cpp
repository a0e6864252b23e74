/*
 * Runs the caller's printer over a new job, finishing the job only on success.
 */
#include "Common/script-document/printing/OBScenePrintMgr.h"

bool OBScenePrintMgr::DoPrint()
{
    OBPrintContext job = GetPrintSpec().MakeContext();
    if (!mMakePrinter(job)->Run())
        return false;
    job.Finish();
    return true;
}
