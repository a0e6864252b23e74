/*
 * Holds the one page setup shared by the reports and runs the dialog that replaces it. Spec may be
 * asked only after RunPageSetup has succeeded once.
 */
#include "tagging/reports/ReportPrinterSetup.h"

#include "Core/Macintosh/printing/OMPageSetupDialog.h"
#include "Core/Macintosh/printing/OMPrintRecord.h"

ReportPrinterSetup& ReportPrinterSetup::Program()
{
    // Deleted at exit, as every service is.
    if (!Instance())
        static_cast<void>(new ReportPrinterSetup);
    return *Instance();
}

ReportPrinterSetup::ReportPrinterSetup() = default;

ReportPrinterSetup::~ReportPrinterSetup() = default;

bool ReportPrinterSetup::RunPageSetup()
{
    // The dialog works on a fresh record, so cancelling just drops it and mRecord stays as it was.
    auto record = std::make_unique<OMPrintRecord>();
    if (!OMPageSetupDialog::Run(*record))
        return false;
    mRecord = std::move(record);
    return true;
}

OBPrintSpec ReportPrinterSetup::Spec() const
{
    OB_ASSERT(mRecord != nullptr, "tagging/reports/ReportPrinterSetup.cpp");
    return mRecord->GetPrintSpec();
}
