// The file choosers of the companion programs, asked through the interaction service: one to open a file,
// one to name a file to save.
#pragma once

#include "platform/rbframework/FileType.h"
#include "platform/rbframework/FolderItem.h"

#include <optional>
#include <string>
#include <vector>

class FileDialog {
public:
    enum class Purpose { Open, Save };

    explicit FileDialog(Purpose purpose) : mPurpose(purpose) {}

    std::string mTitle;
    std::string mPromptText;
    // Empty: the standard caption.
    std::string mActionButtonCaption;
    std::string mSuggestedFileName;
    // The kinds offered; none lists every file.
    std::vector<FileType> mFilters;
    // The folder the chooser starts in; empty: the standard one.
    std::string mInitialFolder;

    // The file chosen, or nothing when the user cancelled.
    std::optional<FolderItem> ShowModal() const;

private:
    Purpose mPurpose;
};
