// The folder of the linguistic library's data: one subfolder per installed language, and the
// user's dictionary files beside them. The user's own folder of languages, which the setup program
// fills, joins the installation's: a language both hold is the user's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class OBSpellingDataFolder {
public:
    explicit OBSpellingDataFolder(std::filesystem::path folder, std::filesystem::path userFolder = {});

    const std::filesystem::path& Path() const { return mFolder; }
    // The names of the language subfolders of both folders, sorted, each once; empty when
    // neither folder exists.
    std::vector<std::string> AvailableLanguages() const;
    // The folder of an installed language, the user's first. A name that is not installed (a
    // path, say) gives the first installed language; empty when none is installed.
    std::filesystem::path LanguageFolder(const std::string& name) const;
    // The dictionary file of that name in the folder, its extension added once. Empty for a
    // name that is not a plain file name.
    std::filesystem::path DictionaryFile(const std::string& name) const;

private:
    std::filesystem::path mFolder;
    std::filesystem::path mUserFolder;
};
