/*
 * Keeps the spelling panel's state as named values in mValues and carries out its actions. Set
 * drops an equal value, passes a new one through Change, and sends option and language keys on to
 * the engine unless mReading is set. The checking actions go through Act, which runs one step of
 * the dialog and then SpellCheck, whose result UpdateControls turns into values. mChecking marks
 * the time in which selection changes are the walk's own.
 */
#include "Macintosh/palettes/OMSpellingController.h"

#include "Core/Common/base/StSetValue.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBWordScanner.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/text-services/spelling/OBUserDictionary.h"
#include "Macintosh/app/OMAppDelegate.h"
#include "Macintosh/palettes/OMSpellCheckDialog.h"
#include "TxeText/Common/editing/OBSpellingCommands.h"

#include <algorithm>

namespace {

bool HasEngine()
{
    return OBSpellCheckEngineImp::Instance() != nullptr;
}

// Each word's first letter upper case and the rest lower case.
std::string Capitalized(std::string word)
{
    // Lowers everything first, so NEW YORK becomes new york and then New York. wordStart stays
    // true across a run of delimiters, so the next letter is still raised.
    OBStringUtil::ToLower(word);
    bool wordStart = true;
    for (std::size_t index = 0; index < word.size(); ++index) {
        const bool separator = OBWordScanner::IsDelimiter(static_cast<unsigned char>(word[index]));
        if (wordStart && !separator)
            OBStringUtil::ToUpper(word, static_cast<int>(index), static_cast<int>(index) + 1);
        wordStart = separator;
    }
    return word;
}

} // namespace

OMSpellingController::OMSpellingController()
{
    // The observer holds this, so the destructor removes it; a zero token there means none was
    // added. It acts on DidChange, once the new document is in place.
    if (OMAppDelegate* delegate = OMAppDelegate::Shared())
        mDelegateToken = delegate->AddKeyObserver(OMAppDelegate::kActiveDocumentKey,
                                                  [this](const std::string&, OMKeyObservable::Phase phase) {
                                                      if (phase == OMKeyObservable::Phase::DidChange)
                                                          Reset();
                                                  });
    OBNotificationCenter::Instance().AddObserver(this, OBSpellingCommand::kAdditionToUserDictionary, nullptr);
    mValues[kProblem] = static_cast<int>(kNoProblem);
    ReadOptions();
    RebuildLanguageMenu();
    ReadUserDictionary();
}

OMSpellingController::~OMSpellingController()
{
    OBNotificationCenter::Instance().RemoveObserver(this, OBSpellingCommand::kAdditionToUserDictionary);
    if (OMAppDelegate* delegate = OMAppDelegate::Shared(); delegate != nullptr && mDelegateToken != 0)
        delegate->RemoveKeyObserver(mDelegateToken);
}

void OMSpellingController::Notify(const OBNotification&)
{
    ReadUserDictionary();
}

bool OMSpellingController::GetBool(const std::string& key) const
{
    // A missing key and a value of another type both read as false; the other getters likewise
    // fall back to 0, an empty string or an empty list.
    const auto found = mValues.find(key);
    return found != mValues.end() && std::holds_alternative<bool>(found->second) && std::get<bool>(found->second);
}

int OMSpellingController::GetInt(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found != mValues.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
}

std::string OMSpellingController::GetString(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found != mValues.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : std::string();
}

std::vector<std::string> OMSpellingController::GetList(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found != mValues.end() && std::holds_alternative<std::vector<std::string>>(found->second)
               ? std::get<std::vector<std::string>>(found->second)
               : std::vector<std::string>();
}

void OMSpellingController::Set(const std::string& key, Value value)
{
    const auto found = mValues.find(key);
    // An equal value stops here, so a control writing back what it was just given causes no second
    // change. The comparison includes the type, so an int 0 does not equal a stored false.
    if (found != mValues.end() && found->second == value)
        return;
    Change(key, [&] { mValues[key] = std::move(value); });
    if (mReading)
        return;
    // Changes not made while reading go on to the engine. The value has been moved into the map,
    // so it is read back from there.
    if (key == kCheckCap || key == kCheckRepeat || key == kAutoCheck) {
        SaveOptions();
    } else if (key == kCurrentLanguage) {
        const std::vector<std::string> languages = GetList(kLanguages);
        const int index = GetInt(kCurrentLanguage);
        if (index >= 0 && index < static_cast<int>(languages.size()) && HasEngine())
            OBSpellCheckEngine::Instance().SetSpellingLanguage(languages[static_cast<std::size_t>(index)]);
    }
}

std::string OMSpellingController::StartSkipTitle(const std::string& errorWord)
{
    // Tests for an empty error word as StartSkip does, so the button's title and its action agree.
    return errorWord.empty() ? "Start" : "Ignore";
}

std::string OMSpellingController::ReplaceTitle(int problem)
{
    return problem == kRepeatedWord ? "Delete" : "Replace";
}

std::string OMSpellingController::ProblemLabel(int problem)
{
    const bool known = problem >= kMisspelledWord && problem <= kCapitalization;
    // The labels follow the problem codes in order, so a code is added to the first label's
    // number; other codes get the label for no problem.
    return OBOmbrelString(known ? kFirstProblemLabel + problem : kNoProblemLabel);
}

void OMSpellingController::StartSkip()
{
    Act([this](OMSpellCheckDialog& dialog) { GetString(kErrorWord).empty() ? dialog.Start() : dialog.Ignore(); });
}

void OMSpellingController::SkipAll()
{
    Act([](OMSpellCheckDialog& dialog) { dialog.IgnoreAll(); });
}

void OMSpellingController::Learn()
{
    Act([this](OMSpellCheckDialog& dialog) {
        dialog.Learn();
        // The list is read again to take in the learned word before Act looks for the next
        // problem.
        ReadUserDictionary();
    });
}

void OMSpellingController::Replace()
{
    Act([this](OMSpellCheckDialog& dialog) {
        if (GetInt(kProblem) == kRepeatedWord)
            dialog.DeleteRepeatedWord(true);
        else
            dialog.Replace(GetString(kReplacement));
    });
}

void OMSpellingController::ReplaceAll()
{
    Act([this](OMSpellCheckDialog& dialog) { dialog.ReplaceAll(GetString(kReplacement)); });
}

// Runs one step of the dialog and then looks for the next problem, so the panel ends up showing
// either a new problem or the reset state. Without a dialog nothing happens.
void OMSpellingController::Act(const std::function<void(OMSpellCheckDialog&)>& action)
{
    if (mDialog == nullptr)
        return;
    {
        // The selection the action moves is the walk's own doing, no new place to check from.
        const StSetValue checking(mChecking, true);
        action(*mDialog);
    }
    SpellCheck();
}

void OMSpellingController::ChooseGuess(int index)
{
    const std::vector<std::string> guesses = GetList(kGuesses);
    const bool chosen = index >= 0 && index < static_cast<int>(guesses.size());
    Set(kReplacement, chosen ? guesses[static_cast<std::size_t>(index)] : std::string());
}

void OMSpellingController::SpellCheck()
{
    if (mDialog == nullptr)
        return;
    OBSpellResult result;
    {
        const StSetValue checking(mChecking, true);
        result = mDialog->FindNextProblem();
    }
    UpdateControls(result);
}

void OMSpellingController::UpdateControls(const OBSpellResult& result)
{
    // Any code the speller may add beyond the known ones is shown as a misspelling, so the walk goes on.
    const int problem = result.mKind == kNoProblem ? kNoProblem : std::clamp(result.mKind, 0, 2);
    if (problem == kNoProblem || mDialog == nullptr) {
        Reset();
        return;
    }
    Set(kProblem, problem);
    Set(kLearnEnabled, problem == kMisspelledWord);
    // The problem is selected first because the word is then read back from the selection; the
    // other order would read whatever was selected before.
    mDialog->SelectProblem(result.mRange);
    const std::string word = mDialog->GetSelectedText();
    Set(kErrorWord, word);
    if (problem != kRepeatedWord || word.empty())
        Set(kGuesses, Guesses(problem, word));
    // A repeated word is deleted, not changed.
    const std::vector<std::string> guesses = GetList(kGuesses);
    // A misspelling offers its first guess, or the word itself when there are none, so Replace
    // then puts the same word back.
    Set(kReplacement, problem != kRepeatedWord && !guesses.empty() ? guesses.front() : word);
    Set(kReplaceIsDefault, true);
}

std::vector<std::string> OMSpellingController::Guesses(int problem, const std::string& word) const
{
    if (word.empty())
        return {};
    if (problem == kCapitalization)
        return {Capitalized(word)};
    return HasEngine() ? OBSpellCheckEngine::Instance().GetSuggestions(word) : std::vector<std::string>();
}

// Puts the panel back to nothing found, with the start button enabled and the error word empty so
// that StartSkip starts afresh. The dialog is started last, after the old problem's values are
// gone.
void OMSpellingController::Reset()
{
    Set(kLearnEnabled, false);
    Set(kStartEnabled, true);
    Set(kErrorWord, std::string());
    Set(kReplacement, std::string());
    Set(kGuesses, std::vector<std::string>());
    Set(kProblem, static_cast<int>(kNoProblem));
    Set(kReplaceIsDefault, false);
    if (mDialog != nullptr)
        mDialog->Start();
}

void OMSpellingController::SelectionChanged()
{
    if (!mChecking && mDialog != nullptr && mDialog->IsNewTarget())
        Reset();
}

void OMSpellingController::ReadOptions()
{
    if (!HasEngine())
        return;
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    // mReading keeps Set from saving each option as it arrives. Otherwise storing kCheckCap could
    // call SaveOptions while kCheckRepeat is still missing, and its default false would overwrite
    // the engine's own setting before it is read.
    mReading = true;
    Set(kCheckCap, engine.GetCheckCapitalization());
    Set(kCheckRepeat, engine.GetCheckRepeatedWords());
    Set(kAutoCheck, engine.GetCheckAsYouType());
    mReading = false;
}

void OMSpellingController::SaveOptions()
{
    if (!HasEngine())
        return;
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    engine.SetCheckCapitalization(GetBool(kCheckCap));
    engine.SetCheckRepeatedWords(GetBool(kCheckRepeat));
    engine.SetCheckAsYouType(GetBool(kAutoCheck));
}

void OMSpellingController::RebuildLanguageMenu()
{
    if (!HasEngine())
        return;
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    const std::vector<std::string> languages = engine.GetAvailableLanguages();
    mReading = true;
    Set(kLanguages, languages);
    // The language is kept as its position in the list: the second of three is 1. One not found
    // leaves kCurrentLanguage as it was.
    const auto current = std::find(languages.begin(), languages.end(), engine.GetSpellingLanguage());
    if (current != languages.end())
        Set(kCurrentLanguage, static_cast<int>(current - languages.begin()));
    mReading = false;
}

void OMSpellingController::ReadUserDictionary()
{
    if (!HasEngine() || !OBSpellCheckEngine::Instance().HasUserDictionary())
        return;
    std::vector<std::string> words = OBSpellCheckEngine::Instance().GetUserDictionary()->GetWords();
    std::sort(words.begin(), words.end());
    Set(kUserDictionary, words);
}

void OMSpellingController::SaveUserDictionary()
{
    if (!HasEngine() || !OBSpellCheckEngine::Instance().HasUserDictionary())
        return;
    std::vector<std::string> words = GetList(kUserDictionary);
    // A word the user emptied is no word to keep.
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    OBSpellCheckEngine::Instance().GetUserDictionary()->SetWords(words);
}

void OMSpellingController::NewWord()
{
    std::vector<std::string> words = GetList(kUserDictionary);
    // The new entry lives in the list alone; it reaches the dictionary with SaveUserDictionary and
    // is lost if ReadUserDictionary replaces the list first.
    words.push_back(OBOmbrelString(kNewWordEntry));
    std::sort(words.begin(), words.end());
    Set(kUserDictionary, words);
}

void OMSpellingController::EditUserWord(int index, const std::string& word, EditEnd end)
{
    std::vector<std::string> words = GetList(kUserDictionary);
    if (index < 0 || index >= static_cast<int>(words.size()))
        return;
    words[static_cast<std::size_t>(index)] = word;
    // Sorting waits for the end of the edit. With ant and bee, typing c over index 0 would move
    // that row to 1, and the next key at index 0 would overwrite bee.
    if (end == EditEnd::Yes)
        std::sort(words.begin(), words.end());
    Set(kUserDictionary, words);
}

void OMSpellingController::TabChanged(const std::string& from, const std::string& to)
{
    // The tab being left is saved before the other is read, so the read cannot replace unsaved
    // words.
    if (from == kOptionsTab)
        SaveOptions();
    if (from == kUserDictionaryTab)
        SaveUserDictionary();
    if (to == kUserDictionaryTab)
        ReadUserDictionary();
}
