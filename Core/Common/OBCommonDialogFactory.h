// Makes the platform's dialogs that depend on the kind of document they serve.
#pragma once

#include "Core/Common/OBAbstractSingleton.h"
#include "Core/Common/OBPrintDialog.h"

#include <memory>

class OBDocument;

class OBCommonDialogFactory : public OBAbstractSingleton<OBCommonDialogFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBCommonDialogFactory& Get();

    // The print dialog for the document's kind.
    virtual std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& document) = 0;
};
