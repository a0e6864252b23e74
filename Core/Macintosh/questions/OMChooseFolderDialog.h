// The folder chooser put through the interaction service.
#pragma once

#include "Core/Common/questions/OBChooseDirectoryDialog.h"
#include "Core/Common/files/OBDirectorySpec.h"

class OMChooseFolderDialog : public OBChooseDirectoryDialogImp {
public:
    OMChooseFolderDialog(const OBDirectory& folder, std::string prompt);
    OBDirectory GetDirectory() override;
    // A cancelled choice keeps the starting folder.
    std::int32_t Run() override;

private:
    std::string mPrompt;
    OBDirectorySpec mFolder;
};
