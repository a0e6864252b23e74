// A print job whose pages go to a PDF file. Print objects printed one after another into it
// make one document; the file appears, whole, at Finish.
#pragma once

#include "Core/Macintosh/printing/OMPrintContext.h"

#include <string>

class OMPrintToPDFContext : public OMPrintContext {
public:
    // Throws OBFileException when no file can be made beside the path.
    OMPrintToPDFContext(Printing::PrintRecord& record, const std::string& path);

    // The file was begun with the context, once for every print object printed into it.
    bool BeginDocument(const std::string&) override { return true; }
    // The file goes on until Finish.
    bool EndDocument() override { return true; }
    // Without Finish the file never appears.
    void AbortDocument() override {}
    // Throws OBFileException when the file cannot be written; the target then stays as it was.
    void Finish() override;

private:
    Drawing::PdfPort* mPdf;
};
