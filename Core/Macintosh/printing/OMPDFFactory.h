// The platform's PDF factory: print-to-PDF jobs on a document's print record.
#pragma once

#include "Core/Common/printing/OBPDFFactory.h"

class OMPDFFactory : public OBPDFFactory {
public:
    std::unique_ptr<OBPrintContextImp> NewPrintToPDFContext(const OBPrintSpec& document,
                                                            const OBFileSpec& file) override;
};
