/*
 * Carries words between the program's Mac OS Roman and the encoding the Hunspell dictionary
 * declares. Each word is converted before Hunspell sees it, and proposals are converted back on
 * the way out. The encoding is asked for once, when the dictionary is opened.
 */
#include "platform/spelling/LinguisticSpeller.h"

#include "platform/spelling/LinguisticFiles.h"

#include <hunspell.hxx>

namespace {

std::unique_ptr<Hunspell> OpenHunspell(const std::filesystem::path& affixFile,
                                       const std::filesystem::path& dictionaryFile)
{
    // Checked before Hunspell is built, so that a missing file is an exception here.
    RequireFile(affixFile);
    RequireFile(dictionaryFile);
    return std::make_unique<Hunspell>(affixFile.c_str(), dictionaryFile.c_str());
}

} // namespace

// The encoding is read from the opened Hunspell, so mHunspell must stay declared before mEncoding:
// members are initialised in declaration order.
LinguisticSpeller::LinguisticSpeller(const std::filesystem::path& affixFile,
                                     const std::filesystem::path& dictionaryFile)
    : mHunspell(OpenHunspell(affixFile, dictionaryFile)),
      mEncoding(OBEngineEncodingNamed(mHunspell->get_dict_encoding()))
{
}

LinguisticSpeller::~LinguisticSpeller() = default;

std::unique_ptr<LinguisticSpeller> LinguisticSpeller::OpenFolder(const std::filesystem::path& languageFolder)
{
    const auto files = FirstFilePair(languageFolder, ".aff", ".dic");
    return files ? std::make_unique<LinguisticSpeller>(files->first, files->second) : nullptr;
}

bool LinguisticSpeller::Check(const std::string& word) const
{
    return mHunspell->spell(ToEngineText(word, mEncoding));
}

std::vector<std::string> LinguisticSpeller::Suggestions(const std::string& word) const
{
    std::vector<std::string> result;
    for (const std::string& proposal : mHunspell->suggest(ToEngineText(word, mEncoding))) {
        OBMacRoman::Conversion roman = FromEngineText(proposal, mEncoding);
        // A replaced character would make the proposal a different, misspelt word.
        if (roman.replaced == 0)
            result.push_back(std::move(roman.text));
    }
    return result;
}

void LinguisticSpeller::AddWord(const std::string& word)
{
    mHunspell->add(ToEngineText(word, mEncoding));
}

void LinguisticSpeller::RemoveWord(const std::string& word)
{
    mHunspell->remove(ToEngineText(word, mEncoding));
}
