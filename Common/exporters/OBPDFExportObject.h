// The save-as-PDF format: its save prints the document into a PDF file that appears only when every page printed.
#pragma once

#include "Common/exporters/OBExportFormats.h"

class OBPrintContext;

class OBPDFExportObject : public OBExportFormat {
public:
    OBPDFExportObject();

    // A failed print leaves the file as it was and throws OBException; the user has been told why. Throws
    // OBFileException when no file can be made there.
    void Save(OBDocument* document, const OBFileSpec& file, int flag) override;

protected:
    // Prints the document into the job; false when printing failed.
    virtual bool Export(OBDocument& document, OBPrintContext& job) = 0;
};
