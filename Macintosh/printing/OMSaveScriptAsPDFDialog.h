// The save panel of a script as PDF: one format, PDF, and a box that says whether the title page goes in, ticked
// as the user last left it.
#pragma once

#include "Core/Macintosh/questions/OMSaveAsDialog.h"

class OMSaveScriptAsPDFDialog : public OMSaveAsDialog {
public:
    using OMSaveAsDialog::OMSaveAsDialog;

protected:
    // The box is ticked until the user first leaves it unticked.
    void ConfigurePanel(OBQuestion& question) override;
    // Keeps the box's state for the next time, then writes the PDF.
    void Save(const OBFileSpec& file, const std::string& formatName, int option) override;
};
