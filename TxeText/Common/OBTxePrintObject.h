// One text document printed page by page into a job.
#pragma once

#include "Core/Common/OBPrintObject.h"

class OBTxeDocument;

class OBTxePrintObject : public OBPrintObject {
public:
    // The document must outlive the print object.
    OBTxePrintObject(const OBPrintContext& job, OBTxeDocument& document);

protected:
    bool PrintPage(int page) override;
    std::string GetTitle() override;
    int GetPageCount() override;

private:
    OBTxeDocument& mDocument;
};
