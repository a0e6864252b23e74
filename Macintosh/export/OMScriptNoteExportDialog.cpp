/*
 * Derives the file name from the document's name, runs the note exporter on it and turns a failure
 * into an alert.
 */
#include "Macintosh/export/OMScriptNoteExportDialog.h"

#include "Common/script-text/OBSPText.h"
#include "Common/exporters/OBScriptNoteExporter.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include <exception>
#include <utility>

OMScriptNoteExportDialog::OMScriptNoteExportDialog(OBSPText& text, std::string documentName)
    : mText(text), mDocumentName(std::move(documentName))
{
}

void OMScriptNoteExportDialog::Export(const OBDirectorySpec& folder)
{
    const OBTextUpdateGuard update(mText, 1);
    // The old extension goes first, so "Draft.abc" gives "Draft.xml". Built outside the try
    // because the failure message names the file too.
    const std::string name = OBStringUtil::RemoveExtension(mDocumentName) + ".xml";
    try {
        OBScriptNoteExporter(&mText, OBFileSpec(folder, name)).Run();
    } catch (const std::exception& error) {
        ShowFailure("Unable to export to file " + name, error);
    }
}
