// Hands the files that advice links name to other programs: scripts to the word processor (the copy that
// runs, or a new one), PDF files to the desktop. A link names one plain file of its folder; anything else,
// and any hand-over that fails, shows "Unable to open document." with the file's name and why, and starts nothing.
#pragma once

#include "platform/rbframework/FolderItem.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace advice {

class DocumentHandOver {
public:
    static constexpr std::chrono::milliseconds kLongestWait{5000};
    static constexpr const char* kFailure = "Unable to open document.";

    // The shipped folders: scripts and PDF files.
    DocumentHandOver();
    DocumentHandOver(FolderItem documents, FolderItem pdfs, FolderItem programs);

    void ShowDocument(const std::string& name) const;
    void ShowPDF(const std::string& name) const;

    // The absolute path of the regular file `name` directly inside `folder`, links resolved; nothing for a
    // name that is not one plain name of that folder's files.
    static std::optional<std::string> LinkedFile(const FolderItem& folder, const std::string& name);

private:
    static void Fail(const std::string& name, const char* reason);
    // False when no copy of the word processor took the file and none could be started for it.
    bool HandToWordProcessor(const std::string& path) const;

    FolderItem mDocuments;
    FolderItem mPDFs;
    FolderItem mPrograms;
};

} // namespace advice
