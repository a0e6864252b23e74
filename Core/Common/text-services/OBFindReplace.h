// Finding and replacing text, written once against an abstract target that supplies the
// characters, the selection and the replacing.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <array>
#include <string>

class OBRangeSpec;
class OBTextInterface;

enum class OBMatchCase : bool { No, Yes };
enum class OBWholeWord : bool { No, Yes };
enum class OBSearchDirection : bool { Forward, Backward };
enum class OBWrapAround : bool { Allowed, Never };

// Patterns and texts are Mac OS Roman bytes. Curly quotes match straight ones; without
// OBMatchCase::Yes letters match whatever their case.
class OBFindReplace {
public:
    OBFindReplace();
    virtual ~OBFindReplace() = default;
    OBFindReplace(const OBFindReplace&) = delete;
    OBFindReplace& operator=(const OBFindReplace&) = delete;

    // Starts searching from the end of the current selection.
    void BeginSearch();
    // Selects and shows the next acceptable match. At the end of the text the end operations may
    // ask for one wrap-around; an empty pattern finds nothing.
    bool FindNext(const std::string& pattern, OBMatchCase matchCase, OBWholeWord wholeWord,
                  OBSearchDirection direction, OBWrapAround wrap);
    // Replaces the selected match; an empty pattern replaces nothing.
    bool ReplaceCurrent(const std::string& pattern, const std::string& replacement);
    // Returns the number of replacements and leaves a caret where the search had started,
    // moved by the replacements before it.
    int ReplaceAll(const std::string& pattern, const std::string& replacement, OBMatchCase matchCase,
                   OBWholeWord wholeWord);

    // The text the implementation works on.
    virtual OBTextInterface* GetTarget() = 0;

protected:
    // Whether a candidate may be reported as a match.
    virtual bool IsAcceptableMatch(OBWholeWord wholeWord, const OBGenericRange<int>& candidate) = 0;
    virtual OBGenericRange<int> GetWholeRange() = 0;
    virtual char CharAt(int offset) = 0;
    virtual OBGenericRange<int> GetSelectionRange() = 0;
    virtual void SetSelection(const OBRangeSpec& spec) = 0;
    // Only when the selected text is the pattern.
    virtual void ReplaceSelection(const std::string& replacement, const std::string& pattern) = 0;
    // A search found nothing before this end of the text or of the searched window; an
    // implementation asks for a wrap-around with RequestWrap.
    virtual void ReachedDocumentEnd();
    virtual void ReachedDocumentStart();
    virtual void ReachedWindowEnd();
    virtual void ReachedWindowStart();
    virtual void ShowMatch() = 0;
    // Bracket the replacements of ReplaceAll, so that they undo as one.
    virtual void BeginReplaceAll(const std::string& pattern, const std::string& replacement,
                                 OBMatchCase matchCase, OBWholeWord wholeWord) = 0;
    virtual void EndReplaceAll() = 0;

    void RequestWrap() { mWrapRequested = true; }

private:
    int SearchForward(const std::string& pattern, OBMatchCase matchCase);
    int SearchBackward(const std::string& pattern, OBMatchCase matchCase);
    bool FindMatch(const std::string& pattern, OBMatchCase matchCase, OBWholeWord wholeWord,
                   OBSearchDirection direction);
    void ReportEnd(OBSearchDirection direction);
    void PrepareWrap(OBSearchDirection direction);
    void BuildSkipTable(const std::string& folded);

    OBGenericRange<int> mWindow{-1, -1};
    std::array<unsigned char, 256> mSkip{};
    int mPosition = -1;
    int mLimit = -1;
    int mReplaceShift = 0;
    int mReplaceCount = 0;
    bool mWrapRequested = false;
};
