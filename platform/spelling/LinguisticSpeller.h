// The linguistic library's speller over Hunspell: checks words and proposes replacements.
#pragma once

#include "Core/Common/text-services/OBEngineText.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Hunspell;

class LinguisticSpeller {
public:
    // Throws OBFileException when either file is missing.
    LinguisticSpeller(const std::filesystem::path& affixFile, const std::filesystem::path& dictionaryFile);
    ~LinguisticSpeller();
    LinguisticSpeller(const LinguisticSpeller&) = delete;
    LinguisticSpeller& operator=(const LinguisticSpeller&) = delete;

    // The speller of a language folder's first affix and dictionary pair; null when it has none.
    static std::unique_ptr<LinguisticSpeller> OpenFolder(const std::filesystem::path& languageFolder);

    // Words are Mac OS Roman.
    [[nodiscard]] bool Check(const std::string& word) const;
    // Proposals Mac OS Roman cannot show are left out.
    std::vector<std::string> Suggestions(const std::string& word) const;
    // Accepts the word for the rest of the run (learned or ignored words).
    void AddWord(const std::string& word);
    // Takes back a word AddWord accepted.
    void RemoveWord(const std::string& word);

private:
    std::unique_ptr<Hunspell> mHunspell;
    OBEngineEncoding mEncoding;
};
