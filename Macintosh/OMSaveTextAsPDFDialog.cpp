/*
 * Exports the document to the chosen file as PDF, ignoring format name and option.
 */
#include "Macintosh/OMSaveTextAsPDFDialog.h"

#include "Common/OBTextToPDFExportObject.h"

void OMSaveTextAsPDFDialog::Save(const OBFileSpec& file, const std::string& /*formatName*/, int /*option*/)
{
    OBTextToPDFExportObject().ExportIfNamed(&mDocument, file, 0);
}
