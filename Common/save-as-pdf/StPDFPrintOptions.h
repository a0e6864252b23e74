// While a document is saved as PDF, the print options, the typed page range and the pages chosen in the print
// dialog stand aside, so that the PDF holds the whole document whatever the last print chose; all come back when
// the guard goes, however it goes.
#pragma once

#include "Common/reports/OBPrintOptions.h"
#include "Core/Common/printing/OBPrintSpec.h"

#include <string>
#include <utility>

class StPDFPrintOptions {
public:
    explicit StPDFPrintOptions(OBPrintSpec printSpec);
    ~StPDFPrintOptions();
    StPDFPrintOptions(const StPDFPrintOptions&) = delete;
    StPDFPrintOptions& operator=(const StPDFPrintOptions&) = delete;

private:
    OBPrintOptions mSavedOptions;
    OBPrintSpec mPrintSpec;
    std::string mSavedPageRange;
    std::pair<int, int> mSavedChosenPages;
};
