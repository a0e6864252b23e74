/*
 * Runs the Avid XML export of the document's text into the chosen folder, and reports a failure in
 * an alert.
 */
#include "Macintosh/OMAvidExportDialog.h"

#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBDirectorySpec.h"
#include "Core/Common/OBTextUpdateGuard.h"
#include "Macintosh/OMAvidXMLExport.h"
#include "Macintosh/OMSPDocument.h"

void OMAvidExportDialog::Export(const OBDirectorySpec& folder)
{
    OBSPText& text = *mDocument.GetSPDocument()->GetSPText();
    // Declared outside the try, so it is still held while the alert shows.
    const OBTextUpdateGuard update(text, 1);
    try {
        OMAvidXMLExport(&mDocument, text, mDocument.GetName(), folder).Run();
    } catch (const std::exception& error) {
        ShowFailure("Unable to export to folder " + folder.GetPath(), error);
    }
}
