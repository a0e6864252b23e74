// Makes the platform's PDF save panels: the script's, with its title-page box, and the text document's.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>
#include <string>

class OBDocument;
class OBSaveAsDialog;

class OBSaveAsPDFDialogImpFactory : public OBAbstractSingleton<OBSaveAsPDFDialogImpFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBSaveAsPDFDialogImpFactory& Get();

    // An empty file name proposes the document's name.
    virtual std::shared_ptr<OBSaveAsDialog> CreateScriptDialog(OBDocument& document, const std::string& title,
                                                               const std::string& fileName) = 0;
    virtual std::shared_ptr<OBSaveAsDialog> CreateTextDialog(OBDocument& document, const std::string& title,
                                                             const std::string& fileName) = 0;
};
