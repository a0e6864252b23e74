/*
 * Walks a text word by word, lets the shared engine judge each word, and returns the first problem
 * that nothing excuses. The engine judges a word from the words before it, so FindNextProblem
 * first tells it whether a sentence starts, then feeds it words in text order. A reported problem
 * passes through IsIgnored, which weighs the options, the document's ignored ranges and the
 * characters before the word. Ignored words take another path: they are copied from the document
 * into the engine's list, so the engine does not report them. Learning or ignoring a word ends
 * with a request to check the whole document again.
 */
#include "Core/Common/text-services/spelling/OBSpellCheck.h"

#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/spelling/OBSpellCheckContext.h"
#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBUserDictionary.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

constexpr int kCarriageReturnCode = 13;
constexpr int kLineFeed = 10;
constexpr int kCapitalizationWalk = 9;
constexpr int kRepeatedWordWalk = 3;

// Sentence punctuation after a word is not part of what gets marked.
int TrimmedLength(const std::string& word)
{
    constexpr std::string_view trailing = ".?!,;\r";
    std::size_t length = word.size();
    // At least one character is kept, so a mark never has an empty range. For example "teh.\r" has
    // length 5 and is trimmed to 3, while "..." is trimmed to 1.
    while (length > 1 && trailing.find(word[length - 1]) != std::string_view::npos)
        --length;
    return static_cast<int>(length);
}

bool IsSpace(int c)
{
    // The cast keeps the argument within the range std::isspace accepts; a negative character
    // value would be undefined behaviour.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

OBSpellCheck::OBSpellCheck(OBSpellCheckDocData* docData, boost::shared_ptr<OBIgnoreUncapPolicy> policy)
    : mDocData(docData), mUncapPolicy(std::move(policy))
{
}

OBSpellCheck::~OBSpellCheck() = default;

bool OBSpellCheck::IsSpellerAvailable()
{
    return OBSpellCheckEngine::Instance().IsSpellingAvailable();
}

void OBSpellCheck::InvalidateDocument()
{
    InvalidateRange(OBDocumentRangeSpec(), false);
}

void OBSpellCheck::SyncIgnoredWords()
{
    // Without a speller or document data nothing is posted and no re-check is requested.
    if (!IsSpellerAvailable() || mDocData == nullptr)
        return;
    mNotifier.Post(kUpdateSpellingCache, nullptr);
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    for (const std::string& word : mDocData->mIgnoredWords)
        engine.AddIgnoredWord(word);
    InvalidateDocument();
}

OBSpellResult OBSpellCheck::FindNextProblem(const OBRangeSpec& spec, int context)
{
    if (!IsSpellerAvailable())
        return OBSpellResult::None();
    // The engine's list is shared and may have been replaced since the last check, so this
    // document's words are added again before any word is judged.
    SyncIgnoredWords();
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    const OBGenericRange<int> range = GetRange(spec);
    int position = range.mStart;
    // From the text, not from the words checked last: a check may begin in any paragraph.
    engine.SetSentenceStart(StartsSentence(position), context);
    while (position < range.mEnd) {
        const OBScannedWord word = NextWord(position);
        if (!word.mFound)
            return OBSpellResult::None();
        // The loop ends only because each word found moves the position forward, so NextWord must
        // return an end beyond the offset it was given. Just the position is compared with the
        // range's end, so a word that runs past that end is still checked whole.
        position = word.mEnd;
        if (word.mWord.empty())
            continue;
        const OBSpellProblem problem = engine.CheckWord(word.mWord, context);
        if (problem == kNoProblem)
            continue;
        // The engine saw the word with its punctuation, but the mark leaves it out: "teh,"
        // starting at 10 gives the range 10 to 13.
        const OBSpellResult candidate{problem, {word.mStart, word.mStart + TrimmedLength(word.mWord)}};
        // An excused problem does not stop the search. The engine has already taken the word into
        // its context, so the next word is compared with it as usual.
        if (!IsIgnored(candidate))
            return candidate;
    }
    return OBSpellResult::None();
}

bool OBSpellCheck::IsIgnored(const OBSpellResult& result)
{
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    // The cheap option test comes first, then the ignored ranges, and the text is read last. A
    // misspelling has no option or excuse here; only an ignored range silences it.
    switch (result.mKind) {
    case kRepeatedWord:
        return !engine.GetCheckRepeatedWords() || IsIgnoredRange(result.mRange) || IsRepeatedWordExcused(result.mRange);
    case kCapitalization:
        return !engine.GetCheckCapitalization() || IsIgnoredRange(result.mRange)
               || IsCapitalizationExcused(result.mRange);
    default:
        return IsIgnoredRange(result.mRange);
    }
}

bool OBSpellCheck::IsIgnoredRange(const OBGenericRange<int>& range) const
{
    if (mDocData == nullptr)
        return false;
    const auto& ignored = mDocData->mIgnoredRanges;
    // Both ends must match exactly, so an ignored range has to be stored with the trimmed ends
    // that FindNextProblem reports.
    return std::find(ignored.begin(), ignored.end(), range) != ignored.end();
}

bool OBSpellCheck::StartsSentence(int position)
{
    int i = position - 1;
    // In "Hi.  you" position 5 steps back over two blanks to the full stop at 2, so a sentence
    // starts there. Position 0 gives -1 at once, which also counts as a start.
    while (i >= 0 && IsSpace(CharAt(i)))
        --i;
    return i < 0 || OBSpellCheckContext::EndsSentence(std::string(1, static_cast<char>(CharAt(i))));
}

// A sentence may start small after an opening parenthesis or after an ellipsis.
bool OBSpellCheck::IsCapitalizationExcused(const OBGenericRange<int>& range)
{
    if (range.mStart > 0) {
        int i = range.mStart - 1;
        int c = CharAt(i);
        if (c == '(')
            return true;
        int periods = 0;
        // Looks back over at most nine characters, counting full stops and passing over blanks,
        // tabs and carriage returns. Before "no" in "Wait... no" it passes one blank, counts three
        // stops and breaks at the "t". A single stop is an ordinary sentence end and excuses
        // nothing.
        for (int step = 0; step < kCapitalizationWalk && i >= 0; ++step) {
            if (c == '.')
                ++periods;
            else if (c != ' ' && c != '\t' && c != kCarriageReturnCode)
                break;
            c = CharAt(--i);
        }
        if (periods > 1)
            return true;
    }
    // The policy has the last word, also for a word at the very start of the text; without a
    // policy the problem stands.
    return mUncapPolicy && mUncapPolicy->ShouldIgnore(range);
}

// A word that repeats the last word of the previous paragraph, or follows punctuation, is
// not a stutter.
bool OBSpellCheck::IsRepeatedWordExcused(const OBGenericRange<int>& range)
{
    if (range.mStart <= 0)
        return false;
    int i = range.mStart - 1;
    int c = CharAt(i);
    if (c == kCarriageReturnCode || c == kLineFeed)
        return true;
    // The nearest non-blank character within three steps decides. In "the - the" it is the hyphen,
    // so the repeat is excused; in "the the" it is the "e", so the problem stands, as it does
    // after three blanks.
    for (int step = 0; step < kRepeatedWordWalk; ++step) {
        if (i < 0)
            return false;
        if (!IsSpace(c))
            return std::isalnum(static_cast<unsigned char>(c)) == 0;
        c = CharAt(--i);
    }
    return false;
}

void OBSpellCheck::LearnWord(const std::string& word)
{
    if (word.empty() || !IsSpellerAvailable())
        return;
    OBUserDictionary* dictionary = OBSpellCheckEngine::Instance().GetUserDictionary();
    if (dictionary != nullptr)
        dictionary->AddWord(word);
    InvalidateDocument();
}

void OBSpellCheck::IgnoreAll(const std::string& word)
{
    if (word.empty() || !IsSpellerAvailable())
        return;
    // Stored in the document before the engine is told, so that the synchronisation below, which
    // sends the document's whole set, already includes the new word.
    if (mDocData != nullptr)
        mDocData->mIgnoredWords.insert(word);
    if (!OBSpellCheckEngine::Instance().AddIgnoredWord(word))
        SyncIgnoredWords();
    InvalidateDocument();
}

void OBSpellCheck::IgnoreRange(const OBGenericRange<int>& range)
{
    if (mDocData != nullptr)
        mDocData->mIgnoredRanges.Add(range);
}

void OBSpellCheck::LoadIgnoredWords(const std::set<std::string>& words)
{
    const OBSpellCheckEngine& engine = OBSpellCheckEngine::Instance();
    // Clearing also drops words that came from open documents; each checker puts its own back at
    // its next SyncIgnoredWords. No re-check is requested here.
    engine.ClearIgnoredWords();
    for (const std::string& word : words)
        engine.AddIgnoredWord(word);
}

void OBSpellCheck::ResetContext(int context)
{
    OBSpellCheckEngine::Instance().ResetContext(context);
}

void OBSpellCheck::AddCacheObserver(OBObserver* observer)
{
    mNotifier.AddObserver(observer, kUpdateSpellingCache, nullptr);
}
