/*
 * Makes the platform's print and save dialogs and hands each to the caller, who owns it. One
 * factory object is constructed while the program's statics are initialised, and nothing here
 * deletes it.
 */
#include "Core/Macintosh/OMOmbrelCommonDialogFactory.h"

#include "Core/Macintosh/OMGenericPrintDialog.h"
#include "Core/Macintosh/OMSaveAsDialog.h"

namespace {

[[maybe_unused]] const auto* sInstalled = new OMOmbrelCommonDialogFactory;

} // namespace

std::unique_ptr<OBPrintDialog> OMOmbrelCommonDialogFactory::CreatePrintDialog(OBDocument& /*document*/)
{
    return std::make_unique<OMGenericPrintDialog>();
}

std::unique_ptr<OBSaveAsDialog> OMOmbrelCommonDialogFactory::CreateSaveAsDialog(OBDocument& document,
                                                                              std::vector<std::string> formatNames,
                                                                              std::vector<std::string> extensions,
                                                                              const std::string& title,
                                                                              const std::string& fileName)
{
    // Both lists arrive by value and are moved on, so the dialog can take them without another
    // copy.
    return std::make_unique<OMSaveAsDialog>(document, std::move(formatNames), std::move(extensions), title, fileName);
}
