// The way in to the process-wide spelling engine; Instance() opens each installed engine on its first use.
#pragma once

#include "Core/Common/text-services/spelling/OBSpellProblem.h"
#include "Core/Common/text-services/spelling/OBThesaurusMeaning.h"

#include <string>
#include <vector>

class OBSpellCheckEngineImp;
class OBUserDictionary;

class OBSpellCheckEngine {
public:
    // Throws OBAssert while no engine is installed.
    static OBSpellCheckEngine& Instance();

    bool HasUserDictionary() const;
    OBUserDictionary* GetUserDictionary() const;
    bool AddIgnoredWord(const std::string& word) const;
    void ClearIgnoredWords() const;
    bool IsSpellingAvailable() const;
    bool IsThesaurusAvailable() const;
    void SetSentenceStart(bool isStart, int context) const;
    std::vector<std::string> GetSuggestions(const std::string& word) const;
    void ResetContext(int context) const;
    // kNoProblem for an empty word, one longer than 100 characters, and any word without a speller.
    OBSpellProblem CheckWord(const std::string& word, int context) const;
    std::vector<OBThesaurusMeaning> ThesaurusLookup(const std::string& word) const;

    bool GetCheckAsYouType() const;
    bool GetCheckRepeatedWords() const;
    bool GetCheckCapitalization() const;
    void SetCheckAsYouType(bool check) const;
    void SetCheckRepeatedWords(bool check) const;
    void SetCheckCapitalization(bool check) const;

    std::string GetSpellingLanguage() const;
    void SetSpellingLanguage(const std::string& language) const;
    std::string GetThesaurusLanguage() const;
    void SetThesaurusLanguage(const std::string& language) const;
    std::vector<std::string> GetAvailableLanguages() const;

private:
    OBSpellCheckEngine() = default;
    // The installed engine; throws OBAssert when there is none.
    static OBSpellCheckEngineImp& Imp();
};
