// Makes print contexts whose destination is a PDF file instead of a printer.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/printing/OBPrintContext.h"

#include <memory>

class OBFileSpec;
class OBPrintSpec;

class OBPDFFactory : public OBAbstractSingleton<OBPDFFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBPDFFactory& Get();

    // A job on the document's page format whose pages go to the file. Any number of print
    // objects may print into it; the file appears, whole, at the context's Finish, and a context
    // dropped without it leaves the file as it was. Throws OBFileException when no file can be
    // made there, OBAssert when the print spec belongs to another platform.
    virtual std::unique_ptr<OBPrintContextImp> NewPrintToPDFContext(const OBPrintSpec& document,
                                                                    const OBFileSpec& file) = 0;
};
