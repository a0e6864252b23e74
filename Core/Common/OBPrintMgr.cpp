/*
 * Runs the print dialog, made by the common dialog factory, on the member spec.
 */
#include "Core/Common/OBPrintMgr.h"

#include "Core/Common/OBCommonDialogFactory.h"

bool OBPrintMgr::RunPrintDialog(OBDocument& document)
{
    return OBCommonDialogFactory::Get().CreatePrintDialog(document)->Run(mPrintSpec);
}
