#include "Macintosh/documents/OMReportFactory.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-reports/OBStoredSettingsReportDialog.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"

std::unique_ptr<OBReportDialogImp> OMReportFactory::CreateReportDialog(std::int32_t kind, OBWindow* /*parent*/,
                                                                       OBSPText& source)
{
    return std::make_unique<OBStoredSettingsReportDialog>(kind, source);
}

OBReportResult OMReportFactory::OpenTextResultDocument()
{
    OMRTDocument* document = OMRTDocument::Make(&mApplication, OBFileSpec());
    if (document == nullptr)
        throw OBException("The report's document could not be made", -1);
    return {document->GetRTDocument(), document->GetRTWindow()->GetTextDisplay()};
}

OBReportResult OMReportFactory::OpenScriptResultDocument()
{
    OMSPDocument* document = OMSPDocument::Make(&mApplication, OBFileSpec(), OMDocument::OpenAs::NewDocument);
    if (document == nullptr)
        throw OBException("The report's script could not be made", -1);
    OMSPWindow& window = *document->GetSPWindow();
    window.SetSplitViewState(OBSplitViewState());
    window.Show();
    return {document->GetSPDocument(), window.GetTextDisplay()};
}
