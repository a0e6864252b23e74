/*
 * Makes the format assistant's dialogs anew on each request but its panel only once, and leads a
 * failed check before printing to the panel's first problem.
 */
#include "Macintosh/sheets-dialogs/OMFormatAssistantFactory.h"

#include "Common/proofreading/OBRunFormatAssistantCheck.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/sheets-dialogs/OMFormatAssistantOptionsDialog.h"
#include "Macintosh/sheets-dialogs/OMPreScanDialog.h"

void OMFormatAssistantFactory::ShowPanel()
{
    if (!mPanel)
        mPanel = std::make_unique<OMFormatAssistantPanel>();
    mPanel->Show();
}

std::unique_ptr<OBFormatAssistantOptionsDialogImp> OMFormatAssistantFactory::MakeOptionsDialog()
{
    return std::make_unique<OMFormatAssistantOptionsDialog>();
}

std::unique_ptr<OBPreScanDialogImp> OMFormatAssistantFactory::MakePreScanDialog()
{
    return std::make_unique<OMPreScanDialog>();
}

bool OMFormatAssistantFactory::CheckBeforePrinting(OBSPText& text)
{
    return OBRunFormatAssistantCheck(text, [this] {
        // ShowPanel must come first: it creates mPanel, which the next line dereferences.
        ShowPanel();
        mPanel->GetController().Next();
    });
}
