// Makes the platform's dialogs that depend on the kind of document they serve.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/printing/OBPrintDialog.h"

#include <memory>
#include <string>
#include <vector>

class OBDocument;
class OBFontDesc;
class OBSaveAsDialog;

class OBCommonDialogFactory : public OBAbstractSingleton<OBCommonDialogFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBCommonDialogFactory& Get();

    // The print dialog for the document's kind.
    virtual std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& document) = 0;
    // The names and extensions of the document's formats pair up by position; an empty file name proposes the
    // document's name.
    virtual std::unique_ptr<OBSaveAsDialog> CreateSaveAsDialog(OBDocument& document,
                                                               std::vector<std::string> formatNames,
                                                               std::vector<std::string> extensions,
                                                               const std::string& title,
                                                               const std::string& fileName) = 0;
    // Edits the description in the font dialog, every style offered: true when the user pressed OK, the
    // description then holding the dialog's values.
    virtual bool RunFontDialog(OBFontDesc& desc) = 0;
};
