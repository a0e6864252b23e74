// The application's spelling engine: the installed language's speller and thesaurus, the ignore list of the
// session, the user's dictionary, and the word rules of the two checking contexts. It opens nothing until Open;
// spelling and the thesaurus open independently, and spelling opens whole or not at all. Both dictionaries are
// read on first use: many windows are never checked, and the speller's word list is large.
#pragma once

#include "Core/Common/text-services/spelling/OBSpellCheckContext.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "platform/spelling/LinguisticFiles.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

class LinguisticSpeller;
class LinguisticThesaurus;
class OBProxUserDictionary;

class OBProxSpellCheckEngine : public OBSpellCheckEngineImp {
public:
    static constexpr std::size_t kIgnoredWordsCapacity = 8192;
    // Numbered string: a user dictionary that exists but cannot be read.
    static constexpr std::int32_t kUnreadableUserDictionary = 61561;

    // The user's dictionaries lie in a folder of userFolder named after the language.
    OBProxSpellCheckEngine(std::unique_ptr<OBSpellCheckEngineHost> host, OBSpellingDataFolder dataFolder,
                           std::filesystem::path userFolder);
    ~OBProxSpellCheckEngine() noexcept override;

    bool HasUserDictionary() const override;
    OBUserDictionary* GetUserDictionary() override;
    bool AddIgnoredWord(const std::string& word) override;
    bool RemoveIgnoredWord(const std::string& word) override;
    void ClearIgnoredWords() override;
    void Open() override;
    void Close() override;
    // Known from the files alone until the speller is read; no longer available when they cannot be.
    bool IsSpellingAvailable() const override { return mSpellerFiles.has_value(); }
    // Known from the files alone: the thesaurus is read on its first look-up, as most sessions never use it.
    bool IsThesaurusAvailable() const override { return !mThesaurusFolder.empty(); }
    void SetParsePosition(int value, int context) override;
    std::vector<std::string> GetSuggestions(const std::string& word) override;
    void ResetContext(int context) override;
    OBSpellProblem CheckWord(const std::string& word, int context) override;
    std::set<std::string> GetThesaurusLanguages() override;
    std::vector<OBThesaurusMeaning> LookUp(const std::string& word) override;
    std::set<std::string> GetThesaurusNeighbours(const std::string& word) override;

private:
    void OpenSpelling();
    void OpenThesaurus();
    // The speller, read on its first use; null, and spelling closed, when its files cannot be read.
    LinguisticSpeller* Speller();
    // The opened thesaurus; none, and no longer available, when its files cannot be read.
    LinguisticThesaurus* Thesaurus();
    void OpenUserDictionary(const std::filesystem::path& languageFolder);
    void CloseSpelling();
    bool IsKnown(const std::string& word) const;
    OBSpellCheckContext& Context(int context) { return mContexts[context == 1 ? 1 : 0]; }

    std::filesystem::path mUserFolder;
    std::optional<LinguisticFilePair> mSpellerFiles;
    std::unique_ptr<LinguisticSpeller> mSpeller;
    std::filesystem::path mThesaurusFolder;
    std::unique_ptr<LinguisticThesaurus> mThesaurus;
    std::unique_ptr<OBProxUserDictionary> mUserDictionary;
    std::set<std::string> mIgnoredWords;
    std::array<OBSpellCheckContext, 2> mContexts;
    std::set<std::filesystem::path> mReportedDictionaries;
};
