// A rich-text document saved as PDF: its pages in the range its print record holds, every page when none.
#pragma once

#include "Common/exporters/OBPDFExportObject.h"

class OBTextToPDFExportObject : public OBPDFExportObject {
protected:
    // The document must be a rich-text document.
    bool Export(OBDocument& document, OBPrintContext& job) override;
};
