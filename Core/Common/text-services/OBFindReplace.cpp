/*
 * Searches a text forwards with a skip table and backwards step by step, and replaces matches
 * singly or all at once. A search begins at mPosition and records the stretch it covers in
 * mWindow, which then decides which end is reported and where a wrapped search resumes.
 * BeginSearch sets the position and limit from the selection, so it comes before the first
 * FindNext. After each replacement the stored offsets are moved by the change in length, because
 * they refer to the text as it is now.
 */
#include "Core/Common/text-services/OBFindReplace.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr unsigned char kCurlyLeftSingleQuote = 0xD4;
constexpr unsigned char kCurlyRightSingleQuote = 0xD5;
constexpr unsigned char kCurlyLeftDoubleQuote = 0xD2;
constexpr unsigned char kCurlyRightDoubleQuote = 0xD3;

std::array<unsigned char, 256> MakeFoldTable(OBMatchCase matchCase)
{
    std::string folded(256, '\0');
    for (int c = 0; c < 256; ++c)
        folded[c] = static_cast<char>(c);
    if (matchCase == OBMatchCase::No)
        OBStringUtil::MakeUpper(folded.begin(), folded.end());
    // Set after the upper-casing and for both tables, so quote shape is ignored even when case
    // matters.
    folded[kCurlyLeftSingleQuote] = folded[kCurlyRightSingleQuote] = '\'';
    folded[kCurlyLeftDoubleQuote] = folded[kCurlyRightDoubleQuote] = '"';
    std::array<unsigned char, 256> table{};
    std::copy(folded.begin(), folded.end(), table.begin());
    return table;
}

// The form in which text and pattern characters are compared, and in which the skip table is
// indexed, so that a skip never jumps over a match that differs only in case or quote shape.
unsigned char Fold(char c, OBMatchCase matchCase)
{
    static const std::array<unsigned char, 256> exact = MakeFoldTable(OBMatchCase::Yes);
    static const std::array<unsigned char, 256> anyCase = MakeFoldTable(OBMatchCase::No);
    const auto byte = static_cast<unsigned char>(c);
    return matchCase == OBMatchCase::Yes ? exact[byte] : anyCase[byte];
}

std::string Folded(const std::string& pattern, OBMatchCase matchCase)
{
    std::string folded(pattern.size(), '\0');
    std::transform(pattern.begin(), pattern.end(), folded.begin(),
                   [&](char c) { return static_cast<char>(Fold(c, matchCase)); });
    return folded;
}

} // namespace

OBFindReplace::OBFindReplace() = default;

// Sets the position to the selection's end for either direction; SearchBackward moves it to the
// selection's start itself, so the selected text is not found again. A wrap request left from an
// earlier search is dropped.
void OBFindReplace::BeginSearch()
{
    mPosition = GetSelectionRange().mEnd;
    mLimit = GetWholeRange().mEnd;
    mReplaceShift = 0;
    mReplaceCount = 0;
    mWrapRequested = false;
    mSkip.fill(0);
}

bool OBFindReplace::FindNext(const std::string& pattern, OBMatchCase matchCase, OBWholeWord wholeWord,
                             OBSearchDirection direction, OBWrapAround wrap)
{
    if (pattern.empty())
        return false;
    // A pending request marks this call as the wrapped one. It is remembered here because
    // PrepareWrap clears the flag, and it keeps a second failure from reporting an end again.
    const bool wrapped = mWrapRequested;
    if (wrapped)
        PrepareWrap(direction);
    if (FindMatch(pattern, matchCase, wholeWord, direction))
        return true;
    // Only one wrap-around per search.
    if (wrap == OBWrapAround::Never || mWrapRequested || wrapped)
        return false;
    // The end operation called here may set mWrapRequested through RequestWrap. The flag stays set
    // for the recursive call, which takes its new position from PrepareWrap.
    ReportEnd(direction);
    if (!mWrapRequested)
        return false;
    return FindNext(pattern, matchCase, wholeWord, direction, OBWrapAround::Allowed);
}

bool OBFindReplace::FindMatch(const std::string& pattern, OBMatchCase matchCase, OBWholeWord wholeWord,
                              OBSearchDirection direction)
{
    const int length = static_cast<int>(pattern.size());
    for (;;) {
        mPosition = direction == OBSearchDirection::Forward ? SearchForward(pattern, matchCase)
                                                            : SearchBackward(pattern, matchCase);
        if (mPosition < 0)
            return false;
        const OBGenericRange<int> candidate(mPosition, mPosition + length);
        // Moving past the candidate before it is judged lets the loop go on behind a rejected one
        // instead of finding it forever. Backwards, the candidate's start already serves, since
        // the next match must end at or before it.
        if (direction == OBSearchDirection::Forward)
            mPosition = candidate.mEnd;
        if (IsAcceptableMatch(wholeWord, candidate)) {
            SetSelection(OBRangeSpec(candidate));
            ShowMatch();
            return true;
        }
    }
}

// Relies on mWindow as the failed search left it; mPosition is -1 by now and says nothing about
// where the search ran.
void OBFindReplace::ReportEnd(OBSearchDirection direction)
{
    const OBGenericRange<int> whole = GetWholeRange();
    if (direction == OBSearchDirection::Forward) {
        if (mWindow.mEnd == whole.mEnd)
            ReachedDocumentEnd();
        else
            ReachedWindowEnd();
    } else if (mWindow.mStart == whole.mStart) {
        ReachedDocumentStart();
    } else {
        ReachedWindowStart();
    }
}

void OBFindReplace::PrepareWrap(OBSearchDirection direction)
{
    mWrapRequested = false;
    const OBGenericRange<int> whole = GetWholeRange();
    if (direction == OBSearchDirection::Forward) {
        // The old window decides the new position, so it must be read before the next line
        // overwrites it. A window that reached the end of the text resumes at the text's start,
        // any other at its own end.
        mPosition = mWindow.mEnd == whole.mEnd ? whole.mStart : mWindow.mEnd;
        mWindow = {mPosition, whole.mEnd};
    } else {
        mPosition = mWindow.mStart == whole.mStart ? whole.mEnd : mWindow.mStart;
        mWindow = {whole.mStart, mPosition};
    }
}

// Gives each byte its distance from the pattern's end, the last occurrence winning: for "THAT", H
// gives 2, A gives 1, T gives 0 and all others 4. Beyond 255 bytes the casts wrap to smaller
// distances, which cost speed but cannot skip a match.
void OBFindReplace::BuildSkipTable(const std::string& folded)
{
    const auto length = folded.size();
    mSkip.fill(static_cast<unsigned char>(length));
    for (std::size_t i = 0; i < length; ++i)
        mSkip[static_cast<unsigned char>(folded[i])] = static_cast<unsigned char>(length - 1 - i);
}

// Compares from the pattern's last character and, on a mismatch, moves the pattern on by the
// distance the mismatched text character allows.
int OBFindReplace::SearchForward(const std::string& pattern, OBMatchCase matchCase)
{
    const std::string folded = Folded(pattern, matchCase);
    BuildSkipTable(folded);
    const OBGenericRange<int> whole = GetWholeRange();
    const OBGenericRange<int> selection = GetSelectionRange();
    // After a backward match the position is the match's start; a forward search from there would
    // find the selected match again, so it begins behind it.
    if (mPosition == selection.mStart)
        mPosition = selection.mEnd;
    // A failed search leaves -1 in mPosition; this turns it into a valid offset.
    mPosition = std::max(mPosition, whole.mStart);
    mWindow = {mPosition, mLimit};

    const int last = static_cast<int>(folded.size()) - 1;
    int aligned = mPosition + last;
    int i = aligned;
    int j = last;
    while (j >= 0) {
        if (i >= whole.mEnd)
            return -1;
        const unsigned char c = Fold(CharAt(i), matchCase);
        if (c == static_cast<unsigned char>(folded[j])) {
            --i;
            --j;
            continue;
        }
        // The table counts from the pattern's end, so the characters already matched are
        // subtracted. With "ABC", an X met after a matching C gives 3 - 1 = 2, which puts the
        // pattern's start just behind the X. The minimum of 1 keeps the pattern moving when the
        // character also occurs further right: "ABA" against an A in the middle gives 0 - 1.
        aligned += std::max(1, mSkip[c] - (last - j));
        if (aligned >= whole.mEnd)
            return -1;
        i = aligned;
        j = last;
    }
    // i has stepped one before the first matched character.
    return i + 1;
}

int OBFindReplace::SearchBackward(const std::string& pattern, OBMatchCase matchCase)
{
    const OBGenericRange<int> whole = GetWholeRange();
    const OBGenericRange<int> selection = GetSelectionRange();
    if (mPosition == selection.mEnd)
        mPosition = selection.mStart;
    const std::string folded = Folded(pattern, matchCase);
    mWindow = {whole.mStart, mPosition};

    const int length = static_cast<int>(folded.size());
    // `end` is the candidate's last character, so a match never reaches past mPosition: from
    // position 10 a three-byte pattern is first tried at 7 to 9.
    for (int end = std::min(mPosition, whole.mEnd) - 1; end - length + 1 >= whole.mStart; --end) {
        int k = 0;
        while (k < length && Fold(CharAt(end - k), matchCase) == static_cast<unsigned char>(folded[length - 1 - k]))
            ++k;
        if (k == length)
            return end - length + 1;
    }
    return -1;
}

bool OBFindReplace::ReplaceCurrent(const std::string& pattern, const std::string& replacement)
{
    if (pattern.empty())
        return false;
    const int replacedStart = GetSelectionRange().mStart;
    const int endBefore = GetWholeRange().mEnd;
    ReplaceSelection(replacement, pattern);
    // Measured on the text, not computed from the two strings, because ReplaceSelection leaves a
    // selection that is not the pattern alone.
    const int change = GetWholeRange().mEnd - endBefore;
    // After a backward match the search goes on from the match's start, which does not move.
    if (mPosition > replacedStart)
        mPosition += change;
    mLimit += change;
    mReplaceCount = 1;
    return true;
}

int OBFindReplace::ReplaceAll(const std::string& pattern, const std::string& replacement, OBMatchCase matchCase,
                              OBWholeWord wholeWord)
{
    if (pattern.empty())
        return 0;
    BeginReplaceAll(pattern, replacement, matchCase, wholeWord);
    const int change = static_cast<int>(replacement.size()) - static_cast<int>(pattern.size());
    const int start = mPosition;
    // Kept because every search in the loop overwrites mWindow.
    const OBGenericRange<int> window = mWindow;
    // Counted afresh, or a second ReplaceAll would move the caret by the first one's shift again.
    mReplaceShift = 0;
    mReplaceCount = 0;
    mPosition = 0;
    mWindow = GetWholeRange();
    // With an old selection starting at 0, SearchForward would begin behind it and miss the
    // matches inside.
    SetSelection(OBRangeSpec(0));
    while (FindNext(pattern, matchCase, wholeWord, OBSearchDirection::Forward, OBWrapAround::Never)) {
        ReplaceSelection(replacement, pattern);
        // A match that ends at the starting position lies before it.
        if (mPosition <= start + mReplaceShift)
            mReplaceShift += change;
        // Steps over the inserted text, or replacing "a" with "aa" would match its own output
        // without end.
        mPosition += change;
        mLimit += change;
        ++mReplaceCount;
    }
    mPosition = start + mReplaceShift;
    mWindow = window;
    EndReplaceAll();
    SetSelection(OBRangeSpec(mPosition));
    ShowMatch();
    return mReplaceCount;
}

// The default end operations request no wrap, so FindNext then returns false at either end.
void OBFindReplace::ReachedDocumentEnd() {}

void OBFindReplace::ReachedDocumentStart() {}

void OBFindReplace::ReachedWindowEnd() {}

void OBFindReplace::ReachedWindowStart() {}
