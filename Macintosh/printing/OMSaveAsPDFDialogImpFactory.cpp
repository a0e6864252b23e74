/*
 * Makes the save panels for scripts and for plain text documents. Both methods go through one
 * template that differs only in the dialog class, so the format offered is described in a single
 * place. The caller shares ownership of the panel it gets.
 */
#include "Macintosh/printing/OMSaveAsPDFDialogImpFactory.h"

#include "Common/script-document/printing/OBSPToPDFExportObject.h"
#include "Macintosh/printing/OMSaveScriptAsPDFDialog.h"
#include "Macintosh/printing/OMSaveTextAsPDFDialog.h"

namespace {

// Both panels offer the one format, PDF.
template <class Dialog>
std::shared_ptr<OBSaveAsDialog> MakePDFDialog(OBDocument& document, const std::string& title,
                                              const std::string& fileName)
{
    // Made only to be asked for its description and extension; it exports nothing here, and the
    // text panel uses the same wording.
    const OBSPToPDFExportObject pdf(true);
    // The two lists run in parallel, one description to one extension, so a further format needs
    // an entry in both.
    return std::make_shared<Dialog>(document, std::vector<std::string>{pdf.GetDescription()},
                                    std::vector<std::string>{pdf.GetExtension()}, title, fileName);
}

} // namespace

std::shared_ptr<OBSaveAsDialog> OMSaveAsPDFDialogImpFactory::CreateScriptDialog(OBDocument& document,
                                                                              const std::string& title,
                                                                              const std::string& fileName)
{
    return MakePDFDialog<OMSaveScriptAsPDFDialog>(document, title, fileName);
}

std::shared_ptr<OBSaveAsDialog> OMSaveAsPDFDialogImpFactory::CreateTextDialog(OBDocument& document,
                                                                            const std::string& title,
                                                                            const std::string& fileName)
{
    return MakePDFDialog<OMSaveTextAsPDFDialog>(document, title, fileName);
}
