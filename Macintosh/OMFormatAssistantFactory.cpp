/*
 * Supplies the format assistant's panel and dialogs, and runs its check before printing with
 * ShowPanel as the callback.
 */
#include "Macintosh/OMFormatAssistantFactory.h"

#include "Common/OBRunFormatAssistantCheck.h"
#include "Common/OBSPText.h"
#include "Macintosh/OMFormatAssistantOptionsDialog.h"
#include "Macintosh/OMPreScanDialog.h"

void OMFormatAssistantFactory::ShowPanel()
{
    // Made at the first request and then kept, so later calls show the same panel.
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
    return OBRunFormatAssistantCheck(text, [this] { ShowPanel(); });
}
