// The script comparison of a script window: the chosen file is read into a script document that has no window,
// and the result is a new untitled script window, shown only when the comparison gave one.
#pragma once

#include "Common/script-document/compare/OBScriptCompareController.h"

#include <memory>

class OBPlatformDocument;
class OMSPDocument;

class OMScriptCompareController : public OBScriptCompareController {
public:
    explicit OMScriptCompareController(OMSPDocument& document);
    ~OMScriptCompareController() override;

protected:
    std::unique_ptr<OBSPDocument> CreateDocument() override;
    void Compare(OBSPDocument& revised) override;

private:
    OMSPDocument& mPlatformDocument;
    // The platform half of the documents read for comparing: no window, no file, nothing to save.
    std::unique_ptr<OBPlatformDocument> mScratch;
};
