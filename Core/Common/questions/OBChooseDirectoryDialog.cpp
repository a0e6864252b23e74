/*
 * Wraps a folder dialog that the installed dialog factory makes; the constructor needs that
 * factory in place beforehand.
 */
#include "Core/Common/questions/OBChooseDirectoryDialog.h"

#include "Core/Common/questions/OBDialogFactory.h"

OBChooseDirectoryDialog::OBChooseDirectoryDialog(const OBDirectory& folder, const std::string& prompt)
{
    mImp = OBDialogFactory::Get().CreateChooseDirectoryDialogImp(folder, prompt);
}

OBChooseDirectoryDialog::~OBChooseDirectoryDialog() = default;
