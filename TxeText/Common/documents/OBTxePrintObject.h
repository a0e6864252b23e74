// One text document printed page by page into a job.
#pragma once

#include "Core/Common/printing/OBPrintObject.h"
#include "TxeText/Common/printing/OBPageNavigator.h"

#include <string>

class OBTxeDocument;

class OBTxePrintObject : public OBPrintObject {
public:
    // The document must outlive the print object. The range is typed as "3-5, 7"; empty prints every page.
    OBTxePrintObject(const OBPrintContext& job, OBTxeDocument& document, const std::string& rangeText);

    // Prints unless the range leaves no page; false when the job failed.
    bool Run();
    // Why the range was refused, if it was.
    const std::string& GetRangeError() const { return mPages.GetError(); }

protected:
    bool PrintPage(int page) override;
    std::string GetTitle() override;
    int GetPageCount() override;

private:
    OBTxeDocument& mDocument;
    OBPageNavigator mPages;
};
