#include "Core/Common/text-services/spelling/OBSpellingDataFolder.h"

#include "Core/Common/files/OBFileTypeRegistry.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

constexpr int kDictionaryKind = 13;

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

OBSpellingDataFolder::OBSpellingDataFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {}

std::vector<std::string> OBSpellingDataFolder::AvailableLanguages() const
{
    std::vector<std::string> languages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder, error)) {
        if (entry.is_directory(error))
            languages.push_back(entry.path().filename().string());
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::filesystem::path OBSpellingDataFolder::LanguageFolder(const std::string& name) const
{
    const std::vector<std::string> languages = AvailableLanguages();
    if (languages.empty())
        return {};
    const bool installed = std::find(languages.begin(), languages.end(), name) != languages.end();
    return mFolder / (installed ? name : languages.front());
}

std::filesystem::path OBSpellingDataFolder::DictionaryFile(const std::string& name) const
{
    const std::string extension = "." + OBFileTypeRegistry::ExtensionOfKind(kDictionaryKind);
    std::string stem = name;
    if (stem.size() > extension.size() && stem.ends_with(extension))
        stem.resize(stem.size() - extension.size());
    if (!IsPlainFileName(stem))
        return {};
    return mFolder / (stem + extension);
}
