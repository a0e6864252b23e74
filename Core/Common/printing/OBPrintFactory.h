// Makes the platform's halves of printing: print areas, the default print spec and
// print sessions.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintSession.h"
#include "Core/Common/printing/OBPrintSpec.h"

#include <memory>

class OBPrintFactory : public OBAbstractSingleton<OBPrintFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBPrintFactory& Get();

    virtual std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() = 0;
    // Over the program-wide default print record, on the paper documents are laid out on.
    virtual std::shared_ptr<OBPrintSpecImp> NewDefaultPrintSpec() = 0;
    // Null when the print spec belongs to no print record of this platform.
    virtual std::unique_ptr<OBPrintSessionImp> NewPrintSessionImp(const OBPrintSpec& spec)
    {
        static_cast<void>(spec);
        return nullptr;
    }
};
