// Asks the user for a folder, starting from a given one.
#pragma once

#include "Core/Common/files/OBDirectory.h"

#include <cstdint>
#include <memory>
#include <string>

class OBChooseDirectoryDialogImp {
public:
    enum Answer : std::int32_t { kChosen = 0, kCancelled = 1 };

    virtual ~OBChooseDirectoryDialogImp() = default;
    // The chosen folder, or the starting one when nothing was chosen.
    virtual OBDirectory GetDirectory() = 0;
    virtual std::int32_t Run() = 0;
};

class OBChooseDirectoryDialog {
public:
    OBChooseDirectoryDialog(const OBDirectory& folder, const std::string& prompt);
    ~OBChooseDirectoryDialog();

    // kChosen or kCancelled.
    std::int32_t Run() { return mImp->Run(); }
    OBDirectory GetDirectory() { return mImp->GetDirectory(); }

private:
    std::unique_ptr<OBChooseDirectoryDialogImp> mImp;
};
