// Writes a script's notes into the chosen folder, as a list named after the document with the extension "xml".
#pragma once

#include "Macintosh/export/OMXMLExportDialog.h"

#include <string>

class OBSPText;

class OMScriptNoteExportDialog : public OMXMLExportDialog {
public:
    OMScriptNoteExportDialog(OBSPText& text, std::string documentName);

    // A file of that name is replaced whole; when writing fails the user is told and the old file stays.
    void Export(const OBDirectorySpec& folder) override;

private:
    OBSPText& mText;
    std::string mDocumentName;
};
