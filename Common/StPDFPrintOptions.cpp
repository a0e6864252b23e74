/*
 * Clears the shared print options and its print spec's page range while the object lives, then
 * restores both from what it saved.
 */
#include "Common/StPDFPrintOptions.h"

StPDFPrintOptions::StPDFPrintOptions(OBPrintSpec printSpec)
    : mSavedOptions(OBPrintOptions::Get()),
      mPrintSpec(std::move(printSpec)),
      mSavedPageRange(mPrintSpec.GetPageRangeText())
{
    mPrintSpec.SetPageRangeText("");
    OBPrintOptions::Get().Clear();
}

StPDFPrintOptions::~StPDFPrintOptions()
{
    mPrintSpec.SetPageRangeText(mSavedPageRange);
    OBPrintOptions::Get() = mSavedOptions;
}
