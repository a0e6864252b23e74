// The paper the reports print on, held from the first page setup the user accepts until the program ends, so that
// page setup is asked only while none is held.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/printing/OBPrintSpec.h"

#include <memory>

class OMPrintRecord;

class ReportPrinterSetup : public OBAbstractSingleton<ReportPrinterSetup> {
public:
    // The program's, made on first use.
    static ReportPrinterSetup& Program();

    ReportPrinterSetup();
    ~ReportPrinterSetup() override;

    bool IsHeld() const { return mRecord != nullptr; }
    // Asks the page setup on a new setup and holds it when the user accepts; true then. A cancelled one leaves
    // what was held.
    bool RunPageSetup();
    // Throws OBAssert while none is held.
    OBPrintSpec Spec() const;

private:
    std::unique_ptr<OMPrintRecord> mRecord;
};
