// The export of a script's characters for script-based editing, with each report written into a rich-text document
// of the program; no file it saves is recorded among the recent files.
#pragma once

#include "Common/exporters/video-xml/OBAvidXMLExport.h"

#include <memory>

class LCommander;
class OMRTDocument;

class OMAvidXMLExport : public OBAvidXMLExport {
public:
    // Recording of recent files stops until the export is deleted, and is then as it was.
    OMAvidXMLExport(LCommander* superCommander, OBSPText& text, std::string documentName, OBDirectorySpec folder);
    ~OMAvidXMLExport() override;

protected:
    OBTxeDocument& ReportDocument() override;

private:
    struct Closer {
        void operator()(OMRTDocument* document) const;
    };

    LCommander* mSuperCommander;
    std::unique_ptr<OMRTDocument, Closer> mReport;
    bool mWasRecording = true;
};
