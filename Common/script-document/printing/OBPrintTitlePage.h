// A script's title page printed on its own, every page of it, framed as the script is.
#pragma once

#include "Core/Common/printing/OBPrintObject.h"

#include <string>

class OBSPDocument;

class OBPrintTitlePage : public OBPrintObject {
public:
    // The document must outlive the print object.
    OBPrintTitlePage(const OBPrintContext& job, OBSPDocument& document, std::string name);

    // False when the job failed.
    bool Run();

protected:
    bool PrintPage(int page) override;
    std::string GetTitle() override { return GetName(); }
    int GetPageCount() override;

private:
    OBSPDocument& mDocument;
};
