/*
 * Opening only finds the files and the user's dictionary; Speller and Thesaurus read the large
 * data when a query first needs it and keep it until closing. A word to check goes through the
 * rules of its context, which call back into IsKnown for the ignore list and then the speller. The
 * speller's files, the speller, the user dictionary, the ignored words and both contexts belong to
 * one language and are dropped together by CloseSpelling. The thesaurus has its own folder and
 * state, so either half can be open without the other.
 */
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"
#include "Core/Macintosh/text-services/OBProxUserDictionary.h"
#include "platform/spelling/LinguisticFiles.h"
#include "platform/spelling/LinguisticSpeller.h"
#include "platform/spelling/LinguisticThesaurus.h"

#include <optional>
#include <system_error>
#include <utility>

OBProxSpellCheckEngine::OBProxSpellCheckEngine(std::unique_ptr<OBSpellCheckEngineHost> host,
                                               OBSpellingDataFolder dataFolder, std::filesystem::path userFolder)
    : OBSpellCheckEngineImp(std::move(host), std::move(dataFolder)), mUserFolder(std::move(userFolder))
{
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
OBProxSpellCheckEngine::~OBProxSpellCheckEngine() noexcept
{
    Close();
}

void OBProxSpellCheckEngine::Open()
{
    OpenSpelling();
    OpenThesaurus();
}

void OBProxSpellCheckEngine::Close()
{
    CloseSpelling();
    mThesaurus.reset();
    mThesaurusFolder.clear();
}

void OBProxSpellCheckEngine::OpenSpelling()
{
    // Closing comes first, so a language without usable files leaves spelling closed instead of
    // still serving the previous language.
    CloseSpelling();
    const std::filesystem::path folder = DataFolder().LanguageFolder(GetSpellingLanguage());
    if (folder.empty())
        return;
    const std::optional<LinguisticFilePair> files = FirstFilePair(folder, ".aff", ".dic");
    std::error_code error;
    if (!files || !std::filesystem::exists(files->second, error))
        return;
    // From here IsSpellingAvailable answers true, although the speller itself has not been read.
    mSpellerFiles = files;
    OpenUserDictionary(folder);
}

LinguisticSpeller* OBProxSpellCheckEngine::Speller()
{
    // A failed read clears mSpellerFiles through CloseSpelling, so this test also keeps later
    // calls from trying the same files again.
    if (mSpeller == nullptr && mSpellerFiles) {
        try {
            mSpeller = std::make_unique<LinguisticSpeller>(mSpellerFiles->first, mSpellerFiles->second);
            // OpenSpelling makes the dictionary right after it sets the files, so the pointer is
            // set here. A dictionary that stayed closed holds no words and teaches none.
            mUserDictionary->Teach(*mSpeller);
        } catch (const OBException&) {
            // Half a speller would check against the wrong words: none at all.
            CloseSpelling();
        }
    }
    return mSpeller.get();
}

void OBProxSpellCheckEngine::OpenUserDictionary(const std::filesystem::path& languageFolder)
{
    // The installed folder's name, never the stored one, which could lead anywhere.
    const std::filesystem::path folder = mUserFolder / languageFolder.filename();
    mUserDictionary = std::make_unique<OBProxUserDictionary>(folder);
    // The folder is inserted only when the dictionary failed to open, and a second insert of the
    // same folder reports false. The alert thus comes once per folder for the life of the engine,
    // since closing does not empty this set.
    if (mUserDictionary->IsOpen() || !mReportedDictionaries.insert(folder).second)
        return;
    const std::string path = (folder / OBProxUserDictionary::kFileName).string();
    OBShowAlert(OBStringResource(kUnreadableUserDictionary).GetString(), path, 0, OBDialogTypeCaution);
}

void OBProxSpellCheckEngine::CloseSpelling()
{
    // The dictionary goes before the speller because Teach left it a bare pointer to the speller.
    mUserDictionary.reset();
    mSpeller.reset();
    mSpellerFiles.reset();
    mIgnoredWords.clear();
    for (OBSpellCheckContext& context : mContexts)
        context.Reset();
}

void OBProxSpellCheckEngine::OpenThesaurus()
{
    mThesaurus.reset();
    mThesaurusFolder.clear();
    // With no thesaurus installed the chosen language is not even asked for, and the cleared
    // folder keeps the thesaurus unavailable.
    if (GetThesaurusLanguages().empty())
        return;
    const std::filesystem::path folder = DataFolder().LanguageFolder(GetThesaurusLanguage());
    // Only the folder is kept; a non-empty path is what marks the thesaurus as available.
    if (FirstFilePair(folder, ".idx", ".dat"))
        mThesaurusFolder = folder;
}

LinguisticThesaurus* OBProxSpellCheckEngine::Thesaurus()
{
    if (mThesaurus == nullptr && !mThesaurusFolder.empty()) {
        try {
            mThesaurus = LinguisticThesaurus::OpenFolder(mThesaurusFolder);
        } catch (const OBException&) {
            mThesaurus.reset();
        }
        // A null result and an exception end alike: the folder is forgotten, so the thesaurus
        // becomes unavailable and is not tried again until the next opening.
        if (mThesaurus == nullptr)
            mThesaurusFolder.clear();
    }
    return mThesaurus.get();
}

bool OBProxSpellCheckEngine::HasUserDictionary() const
{
    return mUserDictionary != nullptr && mUserDictionary->IsOpen();
}

OBUserDictionary* OBProxSpellCheckEngine::GetUserDictionary()
{
    return mUserDictionary.get();
}

bool OBProxSpellCheckEngine::AddIgnoredWord(const std::string& word)
{
    // Kept with straight quotes, as the words are looked up: a typographic apostrophe is the same word.
    const std::string ignored = LearnedForm(OBStringUtil::StraightenQuotes(word));
    // False is kept for a full list alone. With 8192 words held, a new word answers false, but one
    // already held, or one with nothing left after trimming, still answers true.
    if (!IsSpellingAvailable() || ignored.empty() || mIgnoredWords.contains(ignored))
        return true;
    if (mIgnoredWords.size() >= kIgnoredWordsCapacity)
        return false;
    mIgnoredWords.insert(ignored);
    return true;
}

bool OBProxSpellCheckEngine::RemoveIgnoredWord(const std::string& word)
{
    // An empty word counts as removed; any other answers whether it was in the list.
    return word.empty() || mIgnoredWords.erase(word) > 0;
}

void OBProxSpellCheckEngine::ClearIgnoredWords()
{
    mIgnoredWords.clear();
}

void OBProxSpellCheckEngine::SetParsePosition(int value, int context)
{
    // Context 1 picks the second context and any other number, such as 0 or 5, the first.
    Context(context).SetParsePosition(value);
}

void OBProxSpellCheckEngine::ResetContext(int context)
{
    Context(context).Reset();
}

std::vector<std::string> OBProxSpellCheckEngine::GetSuggestions(const std::string& word)
{
    // The call to Speller does the loading, so mSpeller can be used directly once it has answered
    // non-null.
    return Speller() != nullptr ? mSpeller->Suggestions(word) : std::vector<std::string>();
}

OBSpellProblem OBProxSpellCheckEngine::CheckWord(const std::string& word, int context)
{
    // This load must come before the check, because IsKnown uses mSpeller without testing it.
    // Without a speller every word passes as no problem.
    if (Speller() == nullptr)
        return kNoProblem;
    return Context(context).Check(word, [this](const std::string& bare) { return IsKnown(bare); });
}

bool OBProxSpellCheckEngine::IsKnown(const std::string& word) const
{
    // Quotes are straightened only for the ignore list, whose entries are stored that way; the
    // speller gets the word as it came.
    return mIgnoredWords.contains(OBStringUtil::StraightenQuotes(word)) || mSpeller->Check(word);
}

std::set<std::string> OBProxSpellCheckEngine::GetThesaurusLanguages()
{
    std::set<std::string> languages;
    for (const std::string& language : DataFolder().AvailableLanguages()) {
        // A language counts only if its folder has the index and data pair, so one with spelling
        // files alone is left out. The folders are searched afresh at each call.
        if (FirstFilePair(DataFolder().LanguageFolder(language), ".idx", ".dat"))
            languages.insert(language);
    }
    return languages;
}

std::vector<OBThesaurusMeaning> OBProxSpellCheckEngine::LookUp(const std::string& word)
{
    LinguisticThesaurus* thesaurus = Thesaurus();
    return thesaurus != nullptr ? thesaurus->Lookup(word) : std::vector<OBThesaurusMeaning>();
}

std::set<std::string> OBProxSpellCheckEngine::GetThesaurusNeighbours(const std::string& word)
{
    LinguisticThesaurus* thesaurus = Thesaurus();
    if (thesaurus == nullptr)
        return {};
    const std::vector<std::string> neighbours = thesaurus->Neighbours(word);
    // The set puts the neighbours in order and drops repeats.
    return {neighbours.begin(), neighbours.end()};
}
