/*
 * Supplies the rich-text report document for the export it derives from, and holds off recent-file
 * recording for as long as it lives.
 */
#include "Macintosh/export/OMAvidXMLExport.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "Macintosh/documents/OMRTDocument.h"

OMAvidXMLExport::OMAvidXMLExport(LCommander* superCommander, OBSPText& text, std::string documentName,
                                 OBDirectorySpec folder)
    : OBAvidXMLExport(text, std::move(documentName), std::move(folder)), mSuperCommander(superCommander)
{
    if (OMRecentOpenedMgr* recent = OMRecentOpenedMgr::Get()) {
        mWasRecording = recent->IsRecording();
        recent->SetRecording(false);
    }
}

OMAvidXMLExport::~OMAvidXMLExport()
{
    // Reset by hand while recording is still off; left to the member's own destruction, the report
    // would close after recording was restored.
    mReport.reset();
    if (OMRecentOpenedMgr* recent = OMRecentOpenedMgr::Get())
        recent->SetRecording(mWasRecording);
}

void OMAvidXMLExport::Closer::operator()(OMRTDocument* document) const
{
    document->Close();
}

OBTxeDocument& OMAvidXMLExport::ReportDocument()
{
    // Made on the first request; later requests get the same document.
    if (!mReport)
        mReport.reset(new OMRTDocument(mSuperCommander));
    return *mReport->GetRTDocument();
}
