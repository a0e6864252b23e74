/*
 * Gets the dialog's implementation from the factory and owns it; running the question and reading
 * its boxes both go through that object.
 */
#include "Core/Common/documents/OBAskBeforeAutosaveDialog.h"

#include "Core/Common/questions/OBDialogFactory.h"

OBAskBeforeAutosaveDialog::OBAskBeforeAutosaveDialog(const std::string& message, const std::string& title,
                                                     const std::string& confirmText)
{
    mImp = OBDialogFactory::Get().CreateAskBeforeAutosaveDlgImp(message, title, confirmText);
}

OBAskBeforeAutosaveDialog::~OBAskBeforeAutosaveDialog() = default;
