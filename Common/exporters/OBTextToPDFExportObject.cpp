/*
 * Prints a rich-text document into the PDF job under a page layout that lasts until printing ends.
 */
#include "Common/exporters/OBTextToPDFExportObject.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "TxeText/Common/documents/OBTxePrintObject.h"
#include "TxeText/Common/pages/StPageLayout.h"

bool OBTextToPDFExportObject::Export(OBDocument& document, OBPrintContext& job)
{
    // Any other kind of document makes the cast throw std::bad_cast.
    auto& text = dynamic_cast<OBRTDocument&>(document);
    // Pages are counted, and so chosen, as they print.
    const StPageLayout layout(text.Text());
    return OBTxePrintObject(job, text, text.GetPrintSpec().GetPageRangeText()).Run();
}
