/*
 * Passes every request on to the engine installed at that moment and holds no state of its own.
 * Callers get the one front object from Instance, which also opens an engine the first time it is
 * used; the other methods look the engine up again on each call but do not open it. Nearly all of
 * them are plain forwards; CheckWord adds tests of its own.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"

OBSpellCheckEngine& OBSpellCheckEngine::Instance()
{
    static OBSpellCheckEngine frontEnd;
    OBSpellCheckEngineImp& imp = Imp();
    // Tested on every call and not just when the static object is created, because a different
    // engine may have been installed since.
    if (imp.TakeFirstUse())
        imp.Open();
    return frontEnd;
}

OBSpellCheckEngineImp& OBSpellCheckEngine::Imp()
{
    // Looked up afresh each time, so a reference kept by a caller reaches the current engine and
    // not an earlier one.
    OBSpellCheckEngineImp* imp = OBSpellCheckEngineImp::Instance();
    OB_ASSERT(imp != nullptr, "Core/Common/OBSpellCheckEngine");
    return *imp;
}

bool OBSpellCheckEngine::HasUserDictionary() const { return Imp().HasUserDictionary(); }

// The result may be null, and OBSpellCheck::LearnWord tests for that before adding a word.
OBUserDictionary* OBSpellCheckEngine::GetUserDictionary() const { return Imp().GetUserDictionary(); }

// On false, OBSpellCheck::IgnoreAll sends the document's whole list again.
bool OBSpellCheckEngine::AddIgnoredWord(const std::string& word) const { return Imp().AddIgnoredWord(word); }

void OBSpellCheckEngine::ClearIgnoredWords() const { Imp().ClearIgnoredWords(); }

bool OBSpellCheckEngine::IsSpellingAvailable() const { return Imp().IsSpellingAvailable(); }

bool OBSpellCheckEngine::IsThesaurusAvailable() const { return Imp().IsThesaurusAvailable(); }

void OBSpellCheckEngine::SetSentenceStart(bool isStart, int context) const
{
    // The engine takes a number, where non-zero means that the next word starts a sentence.
    Imp().SetParsePosition(isStart ? 1 : 0, context);
}

std::vector<std::string> OBSpellCheckEngine::GetSuggestions(const std::string& word) const
{
    return Imp().GetSuggestions(word);
}

void OBSpellCheckEngine::ResetContext(int context) const { Imp().ResetContext(context); }

OBSpellProblem OBSpellCheckEngine::CheckWord(const std::string& word, int context) const
{
    OBSpellCheckEngineImp& imp = Imp();
    // A word turned away here never reaches the engine, so it leaves the context's memory of the
    // previous word untouched.
    if (!OBSpellCheckEngineImp::IsCheckable(word) || !imp.IsSpellingAvailable())
        return kNoProblem;
    return imp.CheckWord(word, context);
}

std::vector<OBThesaurusMeaning> OBSpellCheckEngine::ThesaurusLookup(const std::string& word) const
{
    // The word goes on as it stands, without the tests that CheckWord makes.
    return Imp().LookUp(word);
}

bool OBSpellCheckEngine::GetCheckAsYouType() const { return Imp().GetCheckAsYouType(); }

bool OBSpellCheckEngine::GetCheckRepeatedWords() const { return Imp().GetCheckRepeatedWords(); }

// OBSpellCheck::IsIgnored reads this option for each capitalisation problem, so a change takes
// effect from the next one on.
bool OBSpellCheckEngine::GetCheckCapitalization() const { return Imp().GetCheckCapitalization(); }

void OBSpellCheckEngine::SetCheckAsYouType(bool check) const { Imp().SetCheckAsYouType(check); }

void OBSpellCheckEngine::SetCheckRepeatedWords(bool check) const { Imp().SetCheckRepeatedWords(check); }

void OBSpellCheckEngine::SetCheckCapitalization(bool check) const { Imp().SetCheckCapitalization(check); }

std::string OBSpellCheckEngine::GetSpellingLanguage() const { return Imp().GetSpellingLanguage(); }

void OBSpellCheckEngine::SetSpellingLanguage(const std::string& language) const
{
    Imp().SetSpellingLanguage(language);
}

std::string OBSpellCheckEngine::GetThesaurusLanguage() const { return Imp().GetThesaurusLanguage(); }

void OBSpellCheckEngine::SetThesaurusLanguage(const std::string& language) const
{
    Imp().SetThesaurusLanguage(language);
}

std::vector<std::string> OBSpellCheckEngine::GetAvailableLanguages() const { return Imp().GetAvailableLanguages(); }
