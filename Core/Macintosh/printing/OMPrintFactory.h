// The platform's print factory: print areas, sessions, and the default print spec over
// one program-wide print record on the paper documents are laid out on.
#pragma once

#include "Core/Common/printing/OBPrintFactory.h"
#include "platform/toolbox/PrintRecord.h"

class OMPrintFactory : public OBPrintFactory {
public:
    std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() override;
    std::shared_ptr<OBPrintSpecImp> NewDefaultPrintSpec() override;
    std::unique_ptr<OBPrintSessionImp> NewPrintSessionImp(const OBPrintSpec& spec) override;

    // The printer's paper with top and bottom margins of 0.4 inch, so that headers and footers
    // lie where every printer reaches.
    static Printing::Paper MakeDocumentPaper(const Printing::Paper& printerPaper);
};
