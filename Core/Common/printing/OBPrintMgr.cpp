/*
 * Runs the document's dialog directly on the manager's own print settings.
 */
#include "Core/Common/printing/OBPrintMgr.h"

#include "Core/Common/questions/OBCommonDialogFactory.h"

bool OBPrintMgr::RunPrintDialog(OBDocument& document)
{
    return OBCommonDialogFactory::Get().CreatePrintDialog(document)->Run(mPrintSpec);
}
