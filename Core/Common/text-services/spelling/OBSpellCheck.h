// The spelling checker of one text: finds the next problem the engine reports that the
// document's ignore lists, the options and the excuses leave standing, and learns or ignores
// words for the document.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/spelling/OBSpellResult.h"
#include "Core/Common/text-services/OBWordScanner.h"

#include <boost/shared_ptr.hpp>

#include <set>
#include <string>

class OBIgnoreUncapPolicy;
class OBRangeSpec;
class OBSpellCheckDocData;

class OBSpellCheck {
public:
    static constexpr char kUpdateSpellingCache[] = "Update Spelling Cache";

    // The document data is not owned and may be null.
    OBSpellCheck(OBSpellCheckDocData* docData, boost::shared_ptr<OBIgnoreUncapPolicy> policy);
    virtual ~OBSpellCheck();
    OBSpellCheck(const OBSpellCheck&) = delete;
    OBSpellCheck& operator=(const OBSpellCheck&) = delete;

    // Asks the text's processors to check the range again.
    virtual void InvalidateRange(const OBRangeSpec& spec, bool priority) = 0;
    virtual OBScannedWord NextWord(int offset) = 0;
    // The character itself, delimiters included; a space outside the text.
    virtual int CharAt(int offset) = 0;
    // The no-range value without a text.
    virtual OBGenericRange<int> GetRange(const OBRangeSpec& spec) = 0;
    // Adds the document's ignored words to the engine's list, then asks for a full re-check.
    virtual void SyncIgnoredWords();

    OBSpellCheckDocData* DocData() const { return mDocData; }
    void SetDocData(OBSpellCheckDocData* docData) { mDocData = docData; }
    // Which checkers' invalidations the processors of other checkers act on: any but 0.
    int BroadcastInvalidations() const { return mBroadcastInvalidations; }
    void SetBroadcastInvalidations(int broadcast) { mBroadcastInvalidations = broadcast; }

    // The none result when no speller is available or nothing is wrong in the range.
    OBSpellResult FindNextProblem(const OBRangeSpec& spec, int context);
    bool IsIgnored(const OBSpellResult& result);
    void LearnWord(const std::string& word);
    void IgnoreAll(const std::string& word);
    // The caller asks for the range to be checked again.
    void IgnoreRange(const OBGenericRange<int>& range);
    // Replaces the engine's ignore list, which all documents share.
    static void LoadIgnoredWords(const std::set<std::string>& words);
    static void ResetContext(int context);
    // The observer hears "Update Spelling Cache" before the ignored words are synchronised.
    void AddCacheObserver(OBObserver* observer);

private:
    static bool IsSpellerAvailable();
    void InvalidateDocument();
    bool IsIgnoredRange(const OBGenericRange<int>& range) const;
    // At the text's start, or after a sentence's closing mark and the blanks and line ends that follow it.
    bool StartsSentence(int position);
    bool IsCapitalizationExcused(const OBGenericRange<int>& range);
    bool IsRepeatedWordExcused(const OBGenericRange<int>& range);

    OBNotificationCenter mNotifier;
    OBSpellCheckDocData* mDocData;
    boost::shared_ptr<OBIgnoreUncapPolicy> mUncapPolicy;
    int mBroadcastInvalidations = -1;
};
