// The platform's PDF save panels, installed at start-up.
#pragma once

#include "Common/save-as-pdf/OBSaveAsPDFDialogImpFactory.h"

// Gives shared code its PDF save panels through an abstract factory: callers see only
// OBSaveAsDialog and choose between a script's panel and a text's by the method they call.
class OMSaveAsPDFDialogImpFactory : public OBSaveAsPDFDialogImpFactory {
public:
    std::shared_ptr<OBSaveAsDialog> CreateScriptDialog(OBDocument& document, const std::string& title,
                                                       const std::string& fileName) override;
    std::shared_ptr<OBSaveAsDialog> CreateTextDialog(OBDocument& document, const std::string& title,
                                                     const std::string& fileName) override;
};
