/*
 * Supplies the print, save-as and font dialogs. Other code registers print dialog makers and a
 * font dialog runner here, and the factory consults them when a dialog is wanted. Without a
 * suitable maker the generic print dialog is used; without a runner the font dialog reports false.
 */
#include "Core/Macintosh/questions/OMOmbrelCommonDialogFactory.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"
#include "Core/Macintosh/questions/OMSaveAsDialog.h"

#include <algorithm>
#include <vector>

namespace {

[[maybe_unused]] const auto* sInstalledOmbrelCommonDialogFactory = new OMOmbrelCommonDialogFactory;

// A local static is built on first use, so makers can be added during static initialisation,
// whatever order the source files are initialised in.
std::vector<OMOmbrelCommonDialogFactory::PrintDialogMaker>& PrintDialogMakers()
{
    static std::vector<OMOmbrelCommonDialogFactory::PrintDialogMaker> makers;
    return makers;
}

// Held in a local static for the same reason; null until a runner is set.
OMOmbrelCommonDialogFactory::FontDialogRunner& FontDialog()
{
    static OMOmbrelCommonDialogFactory::FontDialogRunner runner = nullptr;
    return runner;
}

} // namespace

void OMOmbrelCommonDialogFactory::SetFontDialogRunner(FontDialogRunner runner)
{
    FontDialog() = runner;
}

bool OMOmbrelCommonDialogFactory::RunFontDialog(OBFontDesc& desc)
{
    const FontDialogRunner runner = FontDialog();
    return runner != nullptr && runner(desc, false);
}

void OMOmbrelCommonDialogFactory::AddPrintDialogMaker(PrintDialogMaker maker)
{
    std::vector<PrintDialogMaker>& makers = PrintDialogMakers();
    // Adding the same maker twice keeps one entry, at its first position.
    if (std::find(makers.begin(), makers.end(), maker) == makers.end())
        makers.push_back(maker);
}

std::unique_ptr<OBPrintDialog> OMOmbrelCommonDialogFactory::CreatePrintDialog(OBDocument& document)
{
    // Makers are tried in the order they were added. One that returns null declines the document,
    // and the first dialog made is used.
    for (const PrintDialogMaker maker : PrintDialogMakers())
        if (std::unique_ptr<OBPrintDialog> dialog = maker(document))
            return dialog;
    return std::make_unique<OMGenericPrintDialog>(document.GetName());
}

std::unique_ptr<OBSaveAsDialog> OMOmbrelCommonDialogFactory::CreateSaveAsDialog(OBDocument& document,
                                                                              std::vector<std::string> formatNames,
                                                                              std::vector<std::string> extensions,
                                                                              const std::string& title,
                                                                              const std::string& fileName)
{
    return std::make_unique<OMSaveAsDialog>(document, std::move(formatNames), std::move(extensions), title, fileName);
}
