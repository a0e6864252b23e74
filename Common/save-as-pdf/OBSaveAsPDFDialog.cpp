/*
 * Runs a platform save panel while a guard holds the print settings aside. The two derived dialogs
 * differ in the panel they ask the factory for; the base class keeps that panel and runs it.
 */
#include "Common/save-as-pdf/OBSaveAsPDFDialog.h"

#include "Common/save-as-pdf/OBSaveAsPDFDialogImpFactory.h"
#include "Common/save-as-pdf/StPDFPrintOptions.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBSaveAsDialog.h"

namespace {

constexpr const char* kTitle = "Save as PDF";

} // namespace

OBSaveAsPDFDialog::OBSaveAsPDFDialog(OBDocument& document, std::shared_ptr<OBSaveAsDialog> imp)
    : mImp(std::move(imp)), mDocument(document)
{
}

bool OBSaveAsPDFDialog::Run()
{
    // Must stay a named local: it lives until the panel's result has been computed, and its
    // destructor then puts the settings back.
    const StPDFPrintOptions printOptions(mDocument.GetPrintSpec());
    return mImp->Run(0);
}

std::string OBSaveAsPDFDialog::ProposedFileName(const std::string& baseName)
{
    // Proposed with its extension, so that a dot inside the name is not taken for one.
    return baseName + ".pdf";
}

// ProposedFileName is static, so it can be called before the base class is constructed; "Draft
// 1.2" becomes "Draft 1.2.pdf".
OBSaveScriptAsPDFDialog::OBSaveScriptAsPDFDialog(OBDocument& document, const std::string& baseName)
    : OBSaveAsPDFDialog(document, OBSaveAsPDFDialogImpFactory::Get().CreateScriptDialog(
                                      document, kTitle, ProposedFileName(baseName)))
{
}

OBSaveTextAsPDFDialog::OBSaveTextAsPDFDialog(OBDocument& document, const std::string& baseName)
    : OBSaveAsPDFDialog(document, OBSaveAsPDFDialogImpFactory::Get().CreateTextDialog(
                                      document, kTitle, ProposedFileName(baseName)))
{
}
