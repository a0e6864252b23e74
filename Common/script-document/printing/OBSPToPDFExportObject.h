// A script saved as PDF: printed whole with its notes and omitted scenes hidden, the title page where the print
// options put it when it is included.
#pragma once

#include "Common/exporters/OBPDFExportObject.h"

class OBSPToPDFExportObject : public OBPDFExportObject {
public:
    explicit OBSPToPDFExportObject(bool includeTitlePage) : mIncludeTitlePage(includeTitlePage) {}

protected:
    // The document must be a script.
    bool Export(OBDocument& document, OBPrintContext& job) override;

private:
    bool mIncludeTitlePage;
};
