// The process-wide spelling engine: checking, learning, ignoring and the thesaurus, with the
// checking options common to every engine and their stored form.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/text-services/spelling/OBSpellProblem.h"
#include "Core/Common/text-services/spelling/OBSpellingDataFolder.h"
#include "Core/Common/text-services/spelling/OBThesaurusMeaning.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class OBSpellCheckEngineHost;
class OBUserDictionary;

class OBSpellCheckEngineImp : public OBAbstractSingleton<OBSpellCheckEngineImp>, public OBStreamObject {
public:
    static constexpr char kOptionsKey[] = "SpeL";
    static constexpr char kOptionsChanged[] = "Spelling Options Changed";
    static constexpr char kSpellingLanguageKey[] = "Spelling Language";
    static constexpr char kThesaurusLanguageKey[] = "Thesaurus Language";

    // Reads the stored options; every option is on when none, or damaged ones, are stored.
    OBSpellCheckEngineImp(std::unique_ptr<OBSpellCheckEngineHost> host, OBSpellingDataFolder dataFolder);
    // Stores the options.
    ~OBSpellCheckEngineImp() noexcept override;

    virtual bool HasUserDictionary() const = 0;
    // Null when there is none; not owned.
    virtual OBUserDictionary* GetUserDictionary() = 0;
    // False when the word could not be ignored.
    virtual bool AddIgnoredWord(const std::string& word) = 0;
    // The word exactly as given; false when the list did not hold it.
    virtual bool RemoveIgnoredWord(const std::string& word) = 0;
    virtual void ClearIgnoredWords() = 0;
    // Open and close the dictionaries of the current languages; Open after Close makes a language change tell.
    virtual void Open() {}
    virtual void Close() {}
    virtual bool IsSpellingAvailable() const = 0;
    virtual bool IsThesaurusAvailable() const = 0;
    // Context 1 is the spelling dialog's, every other number spelling as one types. A non-zero value makes the
    // next word start a sentence.
    virtual void SetParsePosition(int value, int context) = 0;
    virtual std::vector<std::string> GetSuggestions(const std::string& word) = 0;
    // Forgets the previous words of the context (for repeated words and sentence starts).
    virtual void ResetContext(int context) = 0;
    // kNoProblem for an empty word, a word longer than kLongestWord and any word while no
    // speller is loaded.
    virtual OBSpellProblem CheckWord(const std::string& word, int context) = 0;
    // The installed languages that have a thesaurus.
    virtual std::set<std::string> GetThesaurusLanguages() = 0;
    virtual std::vector<OBThesaurusMeaning> LookUp(const std::string& word) = 0;
    // The thesaurus's entries near a word it does not hold.
    virtual std::set<std::string> GetThesaurusNeighbours(const std::string& word) = 0;

    // An empty string (ignored when read), then capitalisation, repeated words and as-you-type.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    bool GetCheckAsYouType() const { return mCheckAsYouType; }
    bool GetCheckRepeatedWords() const { return mCheckRepeatedWords; }
    bool GetCheckCapitalization() const { return mCheckCapitalization; }
    // Each announces a change; storing the same value again does nothing.
    void SetCheckAsYouType(bool check);
    void SetCheckRepeatedWords(bool check);
    void SetCheckCapitalization(bool check);
    void NotifyOptionsChanged();

    std::string GetSpellingLanguage() const;
    // Reopens the dictionaries and announces the change when the language differs.
    void SetSpellingLanguage(const std::string& language);
    // The stored choice while a thesaurus has it, else the first language with a thesaurus.
    std::string GetThesaurusLanguage();
    // Reopens the dictionaries when the language differs.
    void SetThesaurusLanguage(const std::string& language);
    std::vector<std::string> GetAvailableLanguages() const { return mDataFolder.AvailableLanguages(); }
    const OBSpellingDataFolder& DataFolder() const { return mDataFolder; }
    // True the first time only: the front end opens each installed engine at its own first use, so an engine
    // installed after another has gone is opened too.
    bool TakeFirstUse() { return std::exchange(mFirstUse, false); }

    static constexpr std::size_t kLongestWord = 100;
    // Whether a word is worth asking a speller about at all.
    static bool IsCheckable(const std::string& word);
    // What the ignore list and the user dictionary keep of a word: without a final ".", "?" or "!", then without
    // the apostrophes that open and close it.
    static std::string LearnedForm(const std::string& word);

private:
    void SetOption(bool& option, bool value);
    std::string GetLanguage(const char* key) const;
    // True when the language changed and the engine was reopened for it.
    bool SetLanguage(const char* key, const std::string& language);

    std::unique_ptr<OBSpellCheckEngineHost> mHost;
    OBSpellingDataFolder mDataFolder;
    bool mCheckAsYouType = true;
    bool mCheckRepeatedWords = true;
    bool mCheckCapitalization = true;
    bool mFirstUse = true;
};
