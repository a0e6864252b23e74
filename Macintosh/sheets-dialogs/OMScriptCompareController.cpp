#include "Macintosh/sheets-dialogs/OMScriptCompareController.h"

#include "Common/script-document/compare/OBCompareDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Macintosh/documents/OMSPDocument.h"

namespace {

class ScratchPlatformDocument : public OBPlatformDocument {
public:
    void Refresh() override {}
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    std::string GetName() const override { return {}; }
    void SetTitle(const std::string&) override {}
    void Save() override {}
    OBWindow* GetWindow() const override { return nullptr; }
    OBWindowState GetWindowState() const override { return {}; }
    void SetWindowState(const OBWindowState&) override {}
    bool SaveAs(const OBFileSpec&) override { return false; }
    void WriteContent(OBFile&) override {}
    void AdoptFileSpec(const OBFileSpec&) override {}
    OBFileSpec GetFileSpec() const override { return {}; }
    void Close() override {}

private:
    bool mModified = false;
};

} // namespace

OMScriptCompareController::OMScriptCompareController(OMSPDocument& document)
    : OBScriptCompareController(*document.GetSPDocument()),
      mPlatformDocument(document),
      mScratch(std::make_unique<ScratchPlatformDocument>())
{
}

OMScriptCompareController::~OMScriptCompareController() = default;

std::unique_ptr<OBSPDocument> OMScriptCompareController::CreateDocument()
{
    return std::make_unique<OBSPDocument>(mScratch.get());
}

void OMScriptCompareController::Compare(OBSPDocument& revised)
{
    auto* result = new OMSPDocument(mPlatformDocument.GetSuperCommander());
    bool compared = false;
    try {
        OBCompareDocument comparison(Document().GetScript(), revised.GetScript(), *result->GetSPDocument()->GetSPText());
        compared = comparison.Compare();
    } catch (...) {
        result->DoClose();
        throw;
    }
    if (!compared) {
        result->DoClose();
        return;
    }
    result->Open({}, true);
    result->SetTitle(ResultName());
}
