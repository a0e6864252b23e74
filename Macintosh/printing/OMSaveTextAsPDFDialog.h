// The save panel of a text document as PDF: one format, PDF, and nothing else to choose.
#pragma once

#include "Core/Macintosh/questions/OMSaveAsDialog.h"

class OMSaveTextAsPDFDialog : public OMSaveAsDialog {
public:
    using OMSaveAsDialog::OMSaveAsDialog;

protected:
    void Save(const OBFileSpec& file, const std::string& formatName, int option) override;
};
