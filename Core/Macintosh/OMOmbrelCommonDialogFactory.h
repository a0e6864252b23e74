// The platform's dialogs by kind of document, installed at start-up.
#pragma once

#include "Core/Common/OBCommonDialogFactory.h"

class OMOmbrelCommonDialogFactory : public OBCommonDialogFactory {
public:
    // The system's print dialog, whatever the document.
    std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& document) override;
};
