/*
 * Supplies what a script report needs on this platform: a sheet for its options and a new document
 * for its result. The sheet is chosen by report kind and attached to the parent window. The result
 * comes back as a document paired with the text display of its window, either rich text or script,
 * and failure to make one is thrown as OBException.
 */
#include "Macintosh/documents/OMReportFactory.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/report-sheets/OMCastReportSheet.h"
#include "Macintosh/report-sheets/OMCharacterReportSheet.h"
#include "Macintosh/report-sheets/OMLocationReportSheet.h"
#include "Macintosh/report-sheets/OMSceneReportSheet.h"
#include "Macintosh/report-sheets/OMScriptNoteReportSheet.h"
#include "Macintosh/report-sheets/OMScriptReportSheet.h"
#include "Macintosh/report-sheets/OMStatReportSheet.h"
#include "platform/framework/LWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"

std::unique_ptr<OBReportDialogImp> OMReportFactory::CreateReportDialog(std::int32_t kind, OBWindow* parent,
                                                                       OBSPText& source)
{
    // The parent arrives as the portable window type and must also be an LWindow to carry a sheet.
    // If it is not, or is null, the cast gives null and so does the method.
    auto* window = dynamic_cast<LWindow*>(parent);
    if (window == nullptr)
        return nullptr;
    // Some sheets also take the source text, which they receive by reference.
    switch (kind) {
    case OBReportImp::kScriptReport: return std::make_unique<OMScriptReportSheet>(*window, source);
    case OBReportImp::kSceneReport: return std::make_unique<OMSceneReportSheet>(*window);
    case OBReportImp::kLocationReport: return std::make_unique<OMLocationReportSheet>(*window);
    case OBReportImp::kCharacterReport: return std::make_unique<OMCharacterReportSheet>(*window, source);
    case OBReportImp::kCastReport: return std::make_unique<OMCastReportSheet>(*window);
    case OBReportImp::kScriptNoteReport: return std::make_unique<OMScriptNoteReportSheet>(*window, source);
    // Statistics has no case of its own, so an unknown kind also gets this sheet rather than null.
    default: return std::make_unique<OMStatReportSheet>(*window);
    }
}

OBReportResult OMReportFactory::OpenTextResultDocument()
{
    // An empty file spec asks for an untitled document. Make has already activated its window by
    // the time it returns, so nothing needs showing here.
    OMRTDocument* document = OMRTDocument::Make(&mApplication, OBFileSpec());
    if (document == nullptr)
        throw OBException("The report's document could not be made", -1);
    // The result refers to the open document and its display.
    return {document->GetRTDocument(), document->GetRTWindow()->GetTextDisplay()};
}

OBReportResult OMReportFactory::OpenScriptResultDocument()
{
    OMSPDocument* document = OMSPDocument::Make(&mApplication, OBFileSpec(), OMDocument::OpenAs::NewDocument);
    if (document == nullptr)
        throw OBException("The report's script could not be made", -1);
    OMSPWindow& window = *document->GetSPWindow();
    // The default split state is set before Show, so the window first appears with it.
    window.SetSplitViewState(OBSplitViewState());
    window.Show();
    return {document->GetSPDocument(), window.GetTextDisplay()};
}
