/*
 * Runs the character export over the open script's text and turns a failure into an alert.
 */
#include "Macintosh/export/OMAvidExportDialog.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBDirectorySpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Macintosh/export/OMAvidXMLExport.h"
#include "Macintosh/documents/OMSPDocument.h"

void OMAvidExportDialog::Export(const OBDirectorySpec& folder)
{
    OBSPText& text = *mDocument.GetSPDocument()->GetSPText();
    // Declared outside the try, so the guard still covers the text while the failure alert is
    // shown.
    const OBTextUpdateGuard update(text, 1);
    try {
        OMAvidXMLExport(&mDocument, text, mDocument.GetName(), folder).Run();
    } catch (const std::exception& error) {
        ShowFailure("Unable to export to folder " + folder.GetPath(), error);
    }
}
