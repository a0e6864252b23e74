/*
 * Answers word lookups through MyThes and lists a word's neighbours from the index file, which it
 * reads itself. Words are converted from Mac OS Roman to the thesaurus's encoding on the way in,
 * and results back on the way out. The two paths share only that encoding: lookups go to the
 * MyThes object, while neighbours come from a sorted word list filled when first needed.
 */
#include "platform/spelling/LinguisticThesaurus.h"

#include "platform/spelling/LinguisticFiles.h"

#include <mythes.hxx>

#include <algorithm>
#include <fstream>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

std::unique_ptr<MyThes> OpenMyThes(const std::filesystem::path& indexFile, const std::filesystem::path& dataFile)
{
    RequireFile(indexFile);
    RequireFile(dataFile);
    return std::make_unique<MyThes>(indexFile.c_str(), dataFile.c_str());
}

std::string EncodingName(MyThes& thesaurus)
{
    // A null name becomes an empty string, since building a std::string from null is undefined.
    const char* name = thesaurus.get_th_encoding();
    return name ? name : "";
}

std::string LowerCase(std::string word)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which Mac OS Roman bytes from 0x80 up would be as signed chars.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// The thesaurus marks a word of another kind than a synonym after it: "content (related term)".
std::pair<OBThesaurusMeaning::Kind, std::string> KindOf(const std::string& entry)
{
    static const std::pair<const char*, OBThesaurusMeaning::Kind> kMarks[] = {
        {" (generic term)", OBThesaurusMeaning::kGenericTerm},
        {" (similar term)", OBThesaurusMeaning::kSimilarTerm},
        {" (related term)", OBThesaurusMeaning::kRelatedTerm},
        {" (antonym)", OBThesaurusMeaning::kAntonym}};
    for (const auto& [mark, kind] : kMarks) {
        const std::string_view suffix(mark);
        // The strict size test keeps an entry that is nothing but a mark from becoming an empty
        // word. "content (related term)" has 22 characters and its mark 15, so the first 7 remain.
        if (entry.size() > suffix.size() && entry.ends_with(suffix))
            return {kind, entry.substr(0, entry.size() - suffix.size())};
    }
    return {OBThesaurusMeaning::kSynonym, entry};
}

} // namespace

LinguisticThesaurus::LinguisticThesaurus(const std::filesystem::path& indexFile,
                                         const std::filesystem::path& dataFile)
    : mThesaurus(OpenMyThes(indexFile, dataFile)),
      mEncoding(OBEngineEncodingNamed(EncodingName(*mThesaurus))), mIndexFile(indexFile)
{
}

// Defined here, where MyThes is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
LinguisticThesaurus::~LinguisticThesaurus() = default;

std::unique_ptr<LinguisticThesaurus> LinguisticThesaurus::OpenFolder(const std::filesystem::path& languageFolder)
{
    const auto files = FirstFilePair(languageFolder, ".idx", ".dat");
    return files ? std::make_unique<LinguisticThesaurus>(files->first, files->second) : nullptr;
}

std::vector<OBThesaurusMeaning> LinguisticThesaurus::Lookup(const std::string& word) const
{
    if (word.empty())
        return {};
    auto meanings = LookupExactly(word);
    const std::string lower = LowerCase(word);
    // The second lookup is made only when lowering changed the word, so a missing "house" is not
    // searched for twice, while "House" falls back to "house".
    if (meanings.empty() && lower != word)
        meanings = LookupExactly(lower);
    return meanings;
}

std::vector<OBThesaurusMeaning> LinguisticThesaurus::LookupExactly(const std::string& word) const
{
    const std::string encoded = ToEngineText(word, mEncoding);
    mentry* entries = nullptr;
    const int count = mThesaurus->Lookup(encoded.c_str(), static_cast<int>(encoded.size()), &entries);
    std::vector<OBThesaurusMeaning> meanings;
    for (int i = 0; i < count; ++i)
        meanings.push_back(Meaning(entries[i].defn, entries[i].psyns, entries[i].count));
    // MyThes frees the entries here, so the meanings must already hold their own copies of the
    // strings.
    mThesaurus->CleanUpAfterLookup(&entries, count);
    return meanings;
}

OBThesaurusMeaning LinguisticThesaurus::Meaning(const char* definition, const char* const* synonyms, int count) const
{
    OBThesaurusMeaning meaning;
    const std::string text = Roman(definition).value_or("");
    // "(noun) word" names the part of speech, then repeats the meaning's first word, which its list holds; any
    // other text defines the meaning.
    const std::size_t close = text.find(')');
    // For "(noun) word" the closing bracket is at 5, so the 4 characters from position 1 give
    // "noun". A text without a closing bracket is kept whole as a definition.
    if (!text.empty() && text.front() == '(' && close != std::string::npos)
        meaning.texts[1] = text.substr(1, close - 1);
    else
        meaning.texts[2] = text;
    for (int i = 0; i < count; ++i) {
        // A synonym Mac OS Roman cannot show is left out, and the rest of the meaning stays.
        if (auto synonym = Roman(synonyms[i])) {
            const auto [kind, word] = KindOf(*synonym);
            meaning.Add(kind, word);
        }
    }
    return meaning;
}

std::optional<std::string> LinguisticThesaurus::Roman(const char* text) const
{
    OBMacRoman::Conversion conversion = FromEngineText(text ? text : "", mEncoding);
    if (conversion.replaced != 0)
        return std::nullopt;
    return std::move(conversion.text);
}

std::vector<std::string> LinguisticThesaurus::Neighbours(const std::string& word)
{
    if (mIndexWords.empty())
        ReadIndex();
    // The list holds words in the thesaurus's encoding, so the word is converted before it is
    // compared. The place found is the word itself if listed, else the first entry after it.
    const auto place = std::lower_bound(mIndexWords.begin(), mIndexWords.end(), ToEngineText(word, mEncoding));
    const auto available = static_cast<std::size_t>(place - mIndexWords.begin());
    // Both ends are held within the list. With the place at 3 in a list of 100, this starts at 0
    // and ends before 13: 3 entries before the place and 10 from it on.
    const auto first = place - static_cast<std::ptrdiff_t>(std::min(kNeighboursEachSide, available));
    const auto last = place + std::min<std::ptrdiff_t>(kNeighboursEachSide, mIndexWords.end() - place);
    std::vector<std::string> neighbours;
    for (auto entry = first; entry != last; ++entry) {
        // Entries that cannot be shown are skipped without being made up for, so fewer may come
        // back.
        if (auto roman = Roman(entry->c_str()))
            neighbours.push_back(std::move(*roman));
    }
    return neighbours;
}

void LinguisticThesaurus::ReadIndex()
{
    std::ifstream index(mIndexFile, std::ios::binary);
    std::string line;
    // The encoding's name and the count of entries come first.
    std::getline(index, line);
    std::getline(index, line);
    while (std::getline(index, line)) {
        const std::size_t bar = line.find('|');
        // Keeps what stands before the bar, "good" from "good|123"; a line with no bar or no word
        // before it is passed over.
        if (bar != std::string::npos && bar > 0)
            mIndexWords.push_back(line.substr(0, bar));
    }
    // The index's own order is the bytes' order, which a damaged file need not keep.
    std::sort(mIndexWords.begin(), mIndexWords.end());
}
