/*
 * Keeps the checking options and the language choices of the spelling engine, and leaves the
 * checking itself to derived classes. The options live in members, read through the host when the
 * engine is built and written back when it is destroyed. The languages are not cached: they are
 * asked of the host each time and stored at once. A change of option is announced to listeners,
 * and a change of language also closes and reopens the dictionaries around the new setting.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <utility>

OBSpellCheckEngineImp::OBSpellCheckEngineImp(std::unique_ptr<OBSpellCheckEngineHost> host,
                                             OBSpellingDataFolder dataFolder)
    : mHost(std::move(host)), mDataFolder(std::move(dataFolder))
{
    try {
        // The derived engine is not built yet, so a virtual call made from here reaches this
        // class's Read, not a further override. The same holds for Write in the destructor, where
        // the derived part is already gone.
        mHost->ReadStoredObject(kOptionsKey, *this);
    } catch (const OBException&) {
        // Damaged options must not keep spelling from starting: check everything, as when new.
        mCheckAsYouType = mCheckRepeatedWords = mCheckCapitalization = true;
    }
}

OBSpellCheckEngineImp::~OBSpellCheckEngineImp() noexcept
{
    try {
        mHost->WriteStoredObject(kOptionsKey, *this);
    } catch (const OBException&) {
        // Nothing can be shown while the program ends; the previous options stay stored.
    }
}

bool OBSpellCheckEngineImp::IsCheckable(const std::string& word)
{
    return !word.empty() && word.size() <= kLongestWord;
}

std::string OBSpellCheckEngineImp::LearnedForm(const std::string& word)
{
    // The order matters, as one final mark hides the apostrophe before it: "'hello'." loses the
    // full stop, then both apostrophes, and gives "hello". Only one mark goes, so "what?!" gives
    // "what?". Emptiness is tested again at each step because "'" alone is used up by the second.
    std::string form = word;
    if (!form.empty() && (form.back() == '.' || form.back() == '?' || form.back() == '!'))
        form.pop_back();
    if (!form.empty() && form.back() == '\'')
        form.pop_back();
    if (!form.empty() && form.front() == '\'')
        form.erase(form.begin());
    return form;
}

void OBSpellCheckEngineImp::Read(OBIStream& stream)
{
    std::string unused;
    // Read only to move the stream on to the three flags, which must come in the order that Write
    // stores them.
    stream.ReadString(unused);
    stream.ReadBool(mCheckCapitalization);
    stream.ReadBool(mCheckRepeatedWords);
    stream.ReadBool(mCheckAsYouType);
}

void OBSpellCheckEngineImp::Write(OBOStream& stream) const
{
    stream.WriteString(std::string());
    stream.WriteBool(mCheckCapitalization);
    stream.WriteBool(mCheckRepeatedWords);
    stream.WriteBool(mCheckAsYouType);
}

void OBSpellCheckEngineImp::SetCheckAsYouType(bool check) { SetOption(mCheckAsYouType, check); }

void OBSpellCheckEngineImp::SetCheckRepeatedWords(bool check) { SetOption(mCheckRepeatedWords, check); }

void OBSpellCheckEngineImp::SetCheckCapitalization(bool check) { SetOption(mCheckCapitalization, check); }

void OBSpellCheckEngineImp::SetOption(bool& option, bool value)
{
    if (option == value)
        return;
    // Stored before the announcement, so that a listener asking for the option gets the new value.
    option = value;
    NotifyOptionsChanged();
}

void OBSpellCheckEngineImp::NotifyOptionsChanged() { mHost->PostNotification(kOptionsChanged); }

std::string OBSpellCheckEngineImp::GetSpellingLanguage() const { return GetLanguage(kSpellingLanguageKey); }

void OBSpellCheckEngineImp::SetSpellingLanguage(const std::string& language)
{
    if (SetLanguage(kSpellingLanguageKey, language))
        NotifyOptionsChanged();
}

std::string OBSpellCheckEngineImp::GetThesaurusLanguage()
{
    const std::string stored = GetLanguage(kThesaurusLanguageKey);
    const std::set<std::string> languages = GetThesaurusLanguages();
    // With "French" stored and only English and German installed this gives "English", the first
    // in the set's order. The stored choice is not overwritten, so it counts again once its
    // thesaurus is there.
    return languages.empty() || languages.contains(stored) ? stored : *languages.begin();
}

void OBSpellCheckEngineImp::SetThesaurusLanguage(const std::string& language)
{
    SetLanguage(kThesaurusLanguageKey, language);
}

std::string OBSpellCheckEngineImp::GetLanguage(const char* key) const
{
    return mHost->GetString(key).value_or(mHost->DefaultLanguage());
}

bool OBSpellCheckEngineImp::SetLanguage(const char* key, const std::string& language)
{
    // Compared with the language in effect, so choosing the default while nothing is stored writes
    // nothing and reopens nothing.
    if (language == GetLanguage(key))
        return false;
    // The old dictionaries close while their language is still the stored one; Open must come
    // after SetString to find the new one.
    Close();
    mHost->SetString(key, language);
    Open();
    return true;
}
