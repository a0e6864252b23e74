/*
 * Builds a print job from the stored settings and runs the script's print over it.
 */
#include "Common/OBScriptPrintMgr.h"

#include "Common/OBPrintOptions.h"
#include "Common/OBPrintScript.h"

bool OBScriptPrintMgr::DoPrint()
{
    OBPrintContext job = GetPrintSpec().MakeContext();
    OBPrintScript script(job, mDocument, GetPrintSpec().GetPageRangeText(), OBPrintOptions::Get().GetPrintTitlePage());
    if (!script.Run())
        return false;
    // Reached only after a successful run; otherwise the caller gets false and the job is not
    // finished here.
    job.Finish();
    return true;
}
