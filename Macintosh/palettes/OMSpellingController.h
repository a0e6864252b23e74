// The spelling panel's values and actions: the problem word, its replacement and the engine's guesses, the
// spelling options and language, and the user dictionary, as named values that the panel's controls follow both
// ways; the actions step the panel's walk and show what it found.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/spelling/OBSpellResult.h"
#include "Core/Macintosh/base/OMKeyObservable.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

class OMSpellCheckDialog;

class OMSpellingController : public OMKeyObservable, public OBObserver {
public:
    using Value = std::variant<bool, int, std::string, std::vector<std::string>>;

    static constexpr const char* kErrorWord = "errorWord";
    static constexpr const char* kReplacement = "replacement";
    static constexpr const char* kGuesses = "guesses";
    static constexpr const char* kProblem = "problem";
    static constexpr const char* kCheckCap = "checkCap";
    static constexpr const char* kCheckRepeat = "checkRepeat";
    static constexpr const char* kAutoCheck = "autoCheck";
    static constexpr const char* kLanguages = "languages";
    static constexpr const char* kCurrentLanguage = "currentLanguage";
    static constexpr const char* kUserDictionary = "userDictionary";
    // Which buttons act and whether Return replaces rather than starts.
    static constexpr const char* kLearnEnabled = "learnEnabled";
    static constexpr const char* kStartEnabled = "startEnabled";
    static constexpr const char* kChangeToEnabled = "changeToEnabled";
    static constexpr const char* kGuessTableEnabled = "guessTableEnabled";
    static constexpr const char* kReplaceIsDefault = "replaceIsDefault";
    // Tab identifiers.
    static constexpr const char* kOptionsTab = "options";
    static constexpr const char* kUserDictionaryTab = "userDict";
    // Entries of the string list "Ombrel".
    static constexpr std::int32_t kNewWordEntry = 125;
    static constexpr std::int32_t kNoProblemLabel = 130;
    static constexpr std::int32_t kFirstProblemLabel = 383;

    // Reads the options, the languages and the user dictionary; hears of words learnt elsewhere.
    OMSpellingController();
    ~OMSpellingController() override;

    void SetDialog(OMSpellCheckDialog* dialog) { mDialog = dialog; }
    void Notify(const OBNotification& notification) override;

    // Unset keys read as false, 0, "" and an empty list.
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    std::vector<std::string> GetList(const std::string& key) const;
    // Tells the key's observers, and acts on the options, the language and the guess chosen.
    void Set(const std::string& key, Value value);

    // The texts of the buttons and the label, from the problem word and code.
    static std::string StartSkipTitle(const std::string& errorWord);
    static std::string ReplaceTitle(int problem);
    static std::string ProblemLabel(int problem);

    // Actions of the buttons.
    void StartSkip();
    void SkipAll();
    void Learn();
    void Replace();
    void ReplaceAll();
    // The suggestion at the index, from 0, becomes the replacement; none makes it empty.
    void ChooseGuess(int index);
    void NewWord();
    // The word at the index, from 0, is edited; the list is sorted again once the edit ends.
    enum class EditEnd : bool { No, Yes };
    void EditUserWord(int index, const std::string& word, EditEnd end);
    // Leaving the options tab keeps them; leaving the dictionary's tab keeps it, entering reads it.
    void TabChanged(const std::string& from, const std::string& to);

    // One step of the walk, shown.
    void SpellCheck();
    void UpdateControls(const OBSpellResult& result);
    // An empty panel, ready to start at the selection.
    void Reset();
    void SelectionChanged();
    void ReadOptions();
    void SaveOptions();
    void RebuildLanguageMenu();
    void ReadUserDictionary();
    void SaveUserDictionary();

private:
    // Runs the action on the walk, then the next step.
    void Act(const std::function<void(OMSpellCheckDialog&)>& action);
    std::vector<std::string> Guesses(int problem, const std::string& word) const;

    std::map<std::string, Value> mValues;
    OMSpellCheckDialog* mDialog = nullptr;
    int mDelegateToken = 0;
    bool mChecking = false;
    bool mReading = false;
};
