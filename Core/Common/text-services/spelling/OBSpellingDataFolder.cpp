/*
 * Finds language folders and dictionary files below an installation folder and an optional user
 * folder. The folders are read anew at each call, so a language added while the program runs is
 * found without a restart. Language names are looked up in the list of what is there, while
 * dictionary names are checked for their form only.
 */
#include "Core/Common/text-services/spelling/OBSpellingDataFolder.h"

#include "Core/Common/files/OBFileTypeRegistry.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

constexpr int kDictionaryKind = 13;

bool IsPlainFileName(const std::string& name)
{
    // A separator would let a name lead out of the folder it is joined to, and an absolute path
    // would replace that folder altogether.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void AddSubfolderNames(const std::filesystem::path& folder, std::vector<std::string>& names)
{
    if (folder.empty())
        return;
    std::error_code error;
    // Given an error code, the iterator of a missing or unreadable folder starts at its end, so
    // such a folder adds no names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory(error))
            names.push_back(entry.path().filename().string());
    }
}

bool HoldsLanguage(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    return !folder.empty() && IsPlainFileName(name) && std::filesystem::is_directory(folder / name, error);
}

} // namespace

OBSpellingDataFolder::OBSpellingDataFolder(std::filesystem::path folder, std::filesystem::path userFolder)
    : mFolder(std::move(folder)), mUserFolder(std::move(userFolder))
{
}

std::vector<std::string> OBSpellingDataFolder::AvailableLanguages() const
{
    std::vector<std::string> languages;
    AddSubfolderNames(mFolder, languages);
    AddSubfolderNames(mUserFolder, languages);
    // Sorted first because unique drops only neighbouring repeats: German and English from one
    // folder with English and French from the other become English, French, German.
    std::sort(languages.begin(), languages.end());
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    return languages;
}

std::filesystem::path OBSpellingDataFolder::LanguageFolder(const std::string& name) const
{
    const std::vector<std::string> languages = AvailableLanguages();
    if (languages.empty())
        return {};
    const bool installed = std::find(languages.begin(), languages.end(), name) != languages.end();
    const std::string language = installed ? name : languages.front();
    // The name comes from the joined list, so if the user's folder lacks it the installation's had
    // it. An unknown name has by now become the first language in sorted order.
    return HoldsLanguage(mUserFolder, language) ? mUserFolder / language : mFolder / language;
}

std::filesystem::path OBSpellingDataFolder::DictionaryFile(const std::string& name) const
{
    const std::string extension = "." + OBFileTypeRegistry::ExtensionOfKind(kDictionaryKind);
    std::string stem = name;
    // If the extension were ".dic", "mine" and "mine.dic" would both give "mine.dic". The strict
    // comparison keeps a name that is nothing but the extension from becoming empty.
    if (stem.size() > extension.size() && stem.ends_with(extension))
        stem.resize(stem.size() - extension.size());
    if (!IsPlainFileName(stem))
        return {};
    return mFolder / (stem + extension);
}
