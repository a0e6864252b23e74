/*
 * Runs the folder chooser and keeps start and result in one field, so a second Run starts from the
 * folder chosen last.
 */
#include "Core/Macintosh/questions/OMChooseFolderDialog.h"

#include "Core/Macintosh/questions/OMNavFileChooser.h"

OMChooseFolderDialog::OMChooseFolderDialog(const OBDirectory& folder, std::string prompt)
    : mPrompt(std::move(prompt)), mFolder(folder.GetDirectorySpec())
{
}

OBDirectory OMChooseFolderDialog::GetDirectory()
{
    return OBDirectory(mFolder);
}

std::int32_t OMChooseFolderDialog::Run()
{
    OMNavFileChooser chooser(mPrompt);
    if (!chooser.ChooseFolder(mFolder))
        return kCancelled;
    mFolder = chooser.GetChosenFolder();
    return kChosen;
}
