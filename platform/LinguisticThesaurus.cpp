/*
 * Looks words up in a MyThes thesaurus, taking and returning Mac OS Roman text. OpenFolder finds
 * the index and data files, and the constructor opens them and reads the declared encoding. Each
 * lookup converts the word to that encoding, copies the entries into the program's own structures
 * and then lets the library free its memory.
 */
#include "platform/LinguisticThesaurus.h"

#include "platform/LinguisticFiles.h"

#include <mythes.hxx>

#include <algorithm>
#include <cctype>

namespace {

std::unique_ptr<MyThes> OpenMyThes(const std::filesystem::path& indexFile, const std::filesystem::path& dataFile)
{
    RequireFile(indexFile);
    RequireFile(dataFile);
    return std::make_unique<MyThes>(indexFile.c_str(), dataFile.c_str());
}

std::string EncodingName(MyThes& thesaurus)
{
    const char* name = thesaurus.get_th_encoding();
    // A missing name becomes an empty one, which LinguisticEncoding refuses with an exception.
    return name ? name : "";
}

std::string LowerCase(std::string word)
{
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

} // namespace

LinguisticThesaurus::LinguisticThesaurus(const std::filesystem::path& indexFile,
                                         const std::filesystem::path& dataFile)
    : mThesaurus(OpenMyThes(indexFile, dataFile)), mEncoding(EncodingName(*mThesaurus))
{
}

LinguisticThesaurus::~LinguisticThesaurus() = default;

// No index file means no thesaurus and gives null, but an index without its data file throws:
// "words.idx" requires "words.dat" beside it.
std::unique_ptr<LinguisticThesaurus> LinguisticThesaurus::OpenFolder(const std::filesystem::path& languageFolder)
{
    const auto indexFile = FirstFileWithExtension(languageFolder, ".idx");
    if (!indexFile)
        return nullptr;
    auto dataFile = *indexFile;
    dataFile.replace_extension(".dat");
    return std::make_unique<LinguisticThesaurus>(*indexFile, dataFile);
}

std::vector<ThesaurusMeaning> LinguisticThesaurus::Lookup(const std::string& word) const
{
    if (word.empty())
        return {};
    auto meanings = LookupExactly(word);
    const std::string lower = LowerCase(word);
    // The word as typed comes first, so an entry with capitals is preferred; lower case is tried
    // only if it differs and nothing was found.
    if (meanings.empty() && lower != word)
        meanings = LookupExactly(lower);
    return meanings;
}

std::vector<ThesaurusMeaning> LinguisticThesaurus::LookupExactly(const std::string& word) const
{
    const std::string encoded = mEncoding.FromRoman(word);
    mentry* entries = nullptr;
    const int count = mThesaurus->Lookup(encoded.c_str(), static_cast<int>(encoded.size()), &entries);
    std::vector<ThesaurusMeaning> meanings;
    for (int i = 0; i < count; ++i)
        meanings.push_back(Meaning(entries[i].defn, entries[i].psyns, entries[i].count));
    // Releases the entries and their strings, so the meanings above must already hold copies.
    mThesaurus->CleanUpAfterLookup(&entries, count);
    return meanings;
}

ThesaurusMeaning LinguisticThesaurus::Meaning(const char* definition, const char* const* synonyms, int count) const
{
    ThesaurusMeaning meaning;
    // A definition that cannot be shown in Mac OS Roman is left empty and the meaning kept,
    // whereas such a synonym is dropped.
    meaning.definition = mEncoding.ToRoman(definition ? definition : "").value_or("");
    for (int i = 0; i < count; ++i) {
        if (auto synonym = mEncoding.ToRoman(synonyms[i] ? synonyms[i] : ""))
            meaning.synonyms.push_back(std::move(*synonym));
    }
    return meaning;
}
