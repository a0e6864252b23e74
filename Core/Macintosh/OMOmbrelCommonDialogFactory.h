// The platform's dialogs by kind of document, installed at start-up.
#pragma once

#include "Core/Common/OBCommonDialogFactory.h"

class OMOmbrelCommonDialogFactory : public OBCommonDialogFactory {
public:
    // The system's print dialog, whatever the document.
    std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& document) override;
    // The save panel of the document's own formats.
    std::unique_ptr<OBSaveAsDialog> CreateSaveAsDialog(OBDocument& document, std::vector<std::string> formatNames,
                                                       std::vector<std::string> extensions, const std::string& title,
                                                       const std::string& fileName) override;
};
