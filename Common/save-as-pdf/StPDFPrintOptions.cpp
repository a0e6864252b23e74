/*
 * Swaps the print settings for whole-document ones on construction and puts the saved ones back on
 * destruction.
 */
#include "Common/save-as-pdf/StPDFPrintOptions.h"

// Members are initialized in declaration order, so mPrintSpec already holds the moved spec when
// the range and pages are read from it.
StPDFPrintOptions::StPDFPrintOptions(OBPrintSpec printSpec)
    : mSavedOptions(OBPrintOptions::Get()),
      mPrintSpec(std::move(printSpec)),
      mSavedPageRange(mPrintSpec.GetPageRangeText()),
      mSavedChosenPages(mPrintSpec.GetChosenPages())
{
    mPrintSpec.SetPageRangeText("");
    mPrintSpec.ChooseAllPages();
    OBPrintOptions::Get().Clear();
}

StPDFPrintOptions::~StPDFPrintOptions()
{
    mPrintSpec.SetChosenPages(mSavedChosenPages);
    mPrintSpec.SetPageRangeText(mSavedPageRange);
    OBPrintOptions::Get() = mSavedOptions;
}
