// Exports a script's characters for script-based editing into the folder the user chose.
#pragma once

#include "Macintosh/export/OMXMLExportDialog.h"

class OMSPDocument;

class OMAvidExportDialog : public OMXMLExportDialog {
public:
    explicit OMAvidExportDialog(OMSPDocument& document) : mDocument(document) {}

    void Export(const OBDirectorySpec& folder) override;

private:
    OMSPDocument& mDocument;
};
