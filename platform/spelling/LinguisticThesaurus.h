// The linguistic library's thesaurus over MyThes: the meanings of a word, each with its part of speech or
// definition and its synonyms, generic, similar and related terms and antonyms.
#pragma once

#include "Core/Common/text-services/OBEngineText.h"
#include "Core/Common/text-services/spelling/OBThesaurusMeaning.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MyThes;

class LinguisticThesaurus {
public:
    // Throws OBFileException when either file is missing.
    LinguisticThesaurus(const std::filesystem::path& indexFile, const std::filesystem::path& dataFile);
    ~LinguisticThesaurus();
    LinguisticThesaurus(const LinguisticThesaurus&) = delete;
    LinguisticThesaurus& operator=(const LinguisticThesaurus&) = delete;

    // The thesaurus of a language folder's first index and data pair; null when it has none.
    static std::unique_ptr<LinguisticThesaurus> OpenFolder(const std::filesystem::path& languageFolder);

    // Mac OS Roman in and out; a word the thesaurus lacks in its own case is looked up in lower case.
    std::vector<OBThesaurusMeaning> Lookup(const std::string& word) const;
    // The index's entries around where the word would stand, as many before it as after it; the index is read on
    // the first call.
    std::vector<std::string> Neighbours(const std::string& word);

    static constexpr std::size_t kNeighboursEachSide = 10;

private:
    std::vector<OBThesaurusMeaning> LookupExactly(const std::string& word) const;
    OBThesaurusMeaning Meaning(const char* definition, const char* const* synonyms, int count) const;
    // Nothing when Mac OS Roman cannot show the text.
    std::optional<std::string> Roman(const char* text) const;

    void ReadIndex();

    std::unique_ptr<MyThes> mThesaurus;
    OBEngineEncoding mEncoding;
    std::filesystem::path mIndexFile;
    // Sorted as the index holds them, in the thesaurus's encoding.
    std::vector<std::string> mIndexWords;
};
