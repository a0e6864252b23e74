// The platform's dialogs by kind of document, installed at start-up.
#pragma once

#include "Core/Common/questions/OBCommonDialogFactory.h"

class OMOmbrelCommonDialogFactory : public OBCommonDialogFactory {
public:
    // The print dialog of one kind of document; null for a document of another kind.
    using PrintDialogMaker = std::unique_ptr<OBPrintDialog> (*)(OBDocument& document);

    using FontDialogRunner = bool (*)(OBFontDesc& desc, bool basicStylesOnly);

    // The styled-text layer installs its font dialog here.
    static void SetFontDialogRunner(FontDialogRunner runner);

    // A kind whose jobs carry settings of its own adds its dialog here; adding a maker twice keeps one.
    static void AddPrintDialogMaker(PrintDialogMaker maker);

    // The dialog of the first maker that knows the document, else the system's print dialog.
    std::unique_ptr<OBPrintDialog> CreatePrintDialog(OBDocument& document) override;
    // The save panel of the document's own formats.
    std::unique_ptr<OBSaveAsDialog> CreateSaveAsDialog(OBDocument& document, std::vector<std::string> formatNames,
                                                       std::vector<std::string> extensions, const std::string& title,
                                                       const std::string& fileName) override;
    // False, changing nothing, while no font dialog is installed.
    bool RunFontDialog(OBFontDesc& desc) override;
};
