/*
 * Sizes a PDF port to the record's sheet and makes it the port of the print context.
 */
#include "Core/Macintosh/printing/OMPrintToPDFContext.h"

OMPrintToPDFContext::OMPrintToPDFContext(Printing::PrintRecord& record, const std::string& path)
    : OMPrintContext(record)
{
    const Printing::Sheet sheet = record.GetSheet();
    auto pdf = std::make_unique<Drawing::PdfPort>(path, sheet.width, sheet.height, sheet.margins);
    // Taken before the move, because Finish still needs the port.
    mPdf = pdf.get();
    SetPort(std::move(pdf));
}

void OMPrintToPDFContext::Finish()
{
    mPdf->Finish();
}
