/*
 * Asks the dialog factory for the platform's folder dialog and keeps it as the implementation
 * behind this class.
 */
#include "Core/Common/OBChooseDirectoryDialog.h"

#include "Core/Common/OBDialogFactory.h"

OBChooseDirectoryDialog::OBChooseDirectoryDialog(const OBDirectory& folder, const std::string& prompt)
{
    mImp = OBDialogFactory::Get().CreateChooseDirectoryDialogImp(folder, prompt);
}

OBChooseDirectoryDialog::~OBChooseDirectoryDialog() = default;
