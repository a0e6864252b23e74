/*
 * Writes a text document as PDF to the file chosen in the save panel.
 */
#include "Macintosh/printing/OMSaveTextAsPDFDialog.h"

#include "Common/exporters/OBTextToPDFExportObject.h"

void OMSaveTextAsPDFDialog::Save(const OBFileSpec& file, const std::string& /*formatName*/, int /*option*/)
{
    OBTextToPDFExportObject().ExportIfNamed(&mDocument, file, 0);
}
