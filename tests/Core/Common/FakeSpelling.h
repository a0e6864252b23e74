// A spelling engine that knows a fixed list of bad words and a spelling checker over an
// in-memory text, for testing the code that drives them.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/spelling/OBSpellCheck.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Common/text-services/spelling/OBSpellingInvalidateRangeMessage.h"
#include "Core/Common/text-services/spelling/OBUserDictionary.h"
#include "Core/Common/text-services/OBWordScanner.h"
#include "tests/support/MemoryText.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A host with no memory: what is written is dropped, reading leaves the object as it was, and a
// string set earlier is still reported as absent. An engine built on it therefore finds no stored
// settings.
class NullSpellingHost : public OBSpellCheckEngineHost {
public:
    void ReadStoredObject(const std::string&, OBStreamObject&) override {}
    void WriteStoredObject(const std::string&, const OBStreamObject&) override {}
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
    void SetString(const std::string&, const std::string&) override {}
    std::string DefaultLanguage() const override { return "English"; }
    // Posts to the shared notification center with no sender, so a test can observe what the
    // engine announces.
    void PostNotification(const std::string& name) override
    {
        OBNotificationCenter::Instance().Post(name, nullptr);
    }
};

class WordListDictionary : public OBUserDictionary {
public:
    // Answers true for a word that is already there as well; the set keeps it once.
    bool AddWord(const std::string& word) override
    {
        mWords.insert(word);
        return true;
    }
    // Replaces the whole list. GetWords then returns it sorted and without repeats, so setting
    // "b", "a", "b" gives "a", "b".
    void SetWords(const std::vector<std::string>& words) override { mWords = {words.begin(), words.end()}; }
    std::vector<std::string> GetWords() const override { return {mWords.begin(), mWords.end()}; }
    void RemoveWord(const std::string& word) override { mWords.erase(word); }
    bool IsOpen() const override { return true; }
    std::set<std::string> mWords;
};

// Words are judged exactly as given: `problems` maps a word to what is wrong with it.
class FakeSpellingEngine : public OBSpellCheckEngineImp {
public:
    // The base class wants a host and a data folder. The folder is only a name here, since the
    // overrides below answer from the fields of this class.
    FakeSpellingEngine()
        : OBSpellCheckEngineImp(std::make_unique<NullSpellingHost>(), OBSpellingDataFolder("/nonexistent"))
    {
    }

    bool HasUserDictionary() const override { return true; }
    OBUserDictionary* GetUserDictionary() override { return &mDictionary; }
    // Records the word whatever it answers, so a test that makes the engine refuse can still see
    // what was asked. CheckWord goes by this list alone and passes a refused word too.
    bool AddIgnoredWord(const std::string& word) override
    {
        mIgnored.push_back(word);
        return mAcceptIgnored;
    }
    bool RemoveIgnoredWord(const std::string& word) override
    {
        // The list may hold a word more than once. Each copy goes, and the answer is false only if
        // there was none.
        return std::erase(mIgnored, word) > 0;
    }
    void ClearIgnoredWords() override { mIgnored.clear(); }
    bool IsSpellingAvailable() const override { return mAvailable; }
    bool IsThesaurusAvailable() const override { return false; }
    // Keeps just whether the value was nonzero and drops the second argument.
    void SetParsePosition(int value, int) override { mSentenceStarts.push_back(value != 0); }
    std::vector<std::string> GetSuggestions(const std::string&) override { return suggestions; }
    void ResetContext(int) override {}
    // The word is recorded before anything is decided, so mChecked also lists repeats and words
    // that are not checkable. The user dictionary and the ignored words come before `problems`: a
    // word listed there as wrong passes once it has been added or ignored.
    OBSpellProblem CheckWord(const std::string& word, int) override
    {
        mChecked.push_back(word);
        if (!IsCheckable(word) || mDictionary.mWords.contains(word))
            return kNoProblem;
        for (const std::string& ignored : mIgnored)
            if (ignored == word)
                return kNoProblem;
        // Looked up with find because indexing the map would add an entry for each word asked
        // about. A word that is not listed is correctly spelled.
        const auto found = problems.find(word);
        return found == problems.end() ? kNoProblem : found->second;
    }
    std::set<std::string> GetThesaurusLanguages() override { return {}; }
    std::vector<OBThesaurusMeaning> LookUp(const std::string&) override { return {}; }
    std::set<std::string> GetThesaurusNeighbours(const std::string&) override { return {}; }

    // Filled by the test. The match is exact, so "Teh" and "teh" need an entry each.
    std::map<std::string, OBSpellProblem> problems;
    std::vector<std::string> suggestions;
    std::vector<std::string> mChecked;
    std::vector<std::string> mIgnored;
    WordListDictionary mDictionary;
    // Each time the engine was told whether the next word starts a sentence, what it was told.
    std::vector<bool> mSentenceStarts;
    bool mAvailable = true;
    bool mAcceptIgnored = true;
};

// Posts its invalidations, as the checker of an editable text does, with the text as sender.
class TextSpellCheck : public OBSpellCheck {
public:
    // Keeps a reference to the text, which therefore has to outlive the checker.
    TextSpellCheck(MemoryText& text, OBSpellCheckDocData* docData,
                   boost::shared_ptr<OBIgnoreUncapPolicy> policy = {})
        : OBSpellCheck(docData, std::move(policy)), mText(text)
    {
    }

    void InvalidateRange(const OBRangeSpec& spec, bool priority) override
    {
        // The range is resolved before the notification goes out, so it records offsets in the
        // text as it stands now, even if an observer edits the text in response.
        mInvalidated.push_back(GetRange(spec));
        // The message lives on the stack and is passed by address, so an observer may use it only
        // during the dispatch.
        const OBSpellingInvalidateRangeMessage message(spec, priority ? 1 : 0, this);
        // The sender is the text's OBSubject part, the address that observers of the text compare
        // with; the checker itself travels inside the message.
        OBNotificationCenter::Instance().Dispatch(OBNotification(&message, static_cast<OBSubject*>(&mText)));
    }
    // Makes a new scanner for each call, so nothing is remembered between calls and an edit in
    // between does no harm.
    OBScannedWord NextWord(int offset) override { return OBWordScanner(&mText).NextWord(offset); }
    int CharAt(int offset) override
    {
        // Offsets before the start or past the end read as a space, so a word at either edge of
        // the text looks bounded like one in the middle.
        return offset < 0 || offset >= mText.TextLength() ? ' ' : OBTextCharAt(&mText, offset);
    }
    OBGenericRange<int> GetRange(const OBRangeSpec& spec) override { return mText.GetRange(spec); }

    std::vector<OBGenericRange<int>> mInvalidated;

private:
    MemoryText& mText;
};
