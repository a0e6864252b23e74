/*
 * Loads the two stored preferences into the dialog, runs it, and writes both back only when Run
 * answers 0; any other answer leaves the stored values as they were.
 */
#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"

#include "Common/reports/OBPrintOptions.h"

void OBFormatAssistantOptionsDialog::Edit()
{
    mImp->SetRunFormatAssistant(OBPrintOptions::GetRunFormatAssistant());
    mImp->SetRunFormatAssistantAsk(OBPrintOptions::GetRunFormatAssistantAsk());
    if (mImp->Run() != 0)
        return;
    OBPrintOptions::SetRunFormatAssistant(mImp->GetRunFormatAssistant());
    OBPrintOptions::SetRunFormatAssistantAsk(mImp->GetRunFormatAssistantAsk());
}

void OBEditFormatAssistantOptions(std::unique_ptr<OBFormatAssistantOptionsDialogImp> imp)
{
    OBFormatAssistantOptionsDialog(std::move(imp)).Edit();
}
