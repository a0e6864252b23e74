// Installs a language for the user: its files are copied into a new folder that takes the language's name in the
// user's spelling folder only once all of them are there, and only then does the record gain the name.
#pragma once

#include "plugins/spellpane/LanguageSource.h"

#include <filesystem>
#include <string>

class LanguageInstaller {
public:
    explicit LanguageInstaller(std::filesystem::path userFolder);

    // Whether the user's folder holds the language already.
    bool IsInstalled(const std::string& base) const;
    // Throws std::runtime_error with a sentence naming the language and the file or folder at fault; nothing of the
    // install is left behind then, neither a folder nor a line of the record.
    void Install(const LanguageSource& source, const std::string& base) const;

private:
    std::filesystem::path mUserFolder;
};
