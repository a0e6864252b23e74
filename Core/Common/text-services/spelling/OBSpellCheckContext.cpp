/*
 * Judges each word by itself and by what the previous word left behind: its bare form, whether
 * punctuation or a line end closed it, and whether a sentence starts next. Check strips the
 * surrounding punctuation, has Judge compare the bare word with that state, and only then lets
 * Remember replace the state with the new word's.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckContext.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Mac OS Roman's letters above 0x7F, less its guillemets, ellipsis, no-break space, dashes and curly quotes.
    const bool punctuation = (byte >= 0xC7 && byte <= 0xCA) || (byte >= 0xD0 && byte <= 0xD5);
    return std::isalnum(byte) || (byte >= 0x80 && !punctuation);
}

bool EndsWithOneOf(std::string_view word, std::string_view marks)
{
    return !word.empty() && marks.find(word.back()) != std::string_view::npos;
}

} // namespace

OBSpellProblem OBSpellCheckContext::Check(const std::string& word, const KnownWord& known)
{
    if (!OBSpellCheckEngineImp::IsCheckable(word))
        return kNoProblem;
    const std::string bare = BareWord(word);
    const OBSpellProblem problem = bare.empty() ? kNoProblem : Judge(bare, known);
    // Must follow Judge, or every word would be compared with itself. A word of punctuation alone
    // is remembered too, so a separate "..." still makes the next word start a sentence.
    Remember(word, bare);
    return problem;
}

OBSpellProblem OBSpellCheckContext::Judge(const std::string& bare, const KnownWord& known) const
{
    const bool hasDigit =
        std::any_of(bare.begin(), bare.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    // Decided before the dictionary is asked, so "a a" is not reported as a repeat.
    if (hasDigit || bare.size() == 1)
        return bare == "i" ? kMisspelledWord : kNoProblem;
    if (!known(bare))
        return kMisspelledWord;
    // Reached only by known words: an unknown word in small letters at a sentence start is
    // reported as misspelt, not as a capitalisation problem.
    if (mSentenceStart && std::islower(static_cast<unsigned char>(bare.front())))
        return kCapitalization;
    if (!mPreviousEnded && OBStringUtil::EqualNoCase(bare, mPrevious))
        return kRepeatedWord;
    return kNoProblem;
}

void OBSpellCheckContext::Remember(const std::string& word, const std::string& bare)
{
    mPrevious = bare;
    mPreviousEnded = EndsWithOneOf(word, ".?!,;\r");
    // A line's end starts no sentence, as the lines of a title page or a heading are none; a bare one keeps what
    // the word before it said.
    std::string_view line = word;
    // "Title\r" is cut to "Title" and starts no sentence, while "end.\r" is cut to "end." and
    // does.
    while (EndsWithOneOf(line, "\r\n"))
        line.remove_suffix(1);
    if (!line.empty())
        mSentenceStart = OBSpellCheckContext::EndsSentence(line);
}

void OBSpellCheckContext::Reset()
{
    // An empty previous word matches nothing, since Judge is given only non-empty words.
    mPrevious.clear();
    mPreviousEnded = false;
    mSentenceStart = true;
}

bool OBSpellCheckContext::EndsSentence(std::string_view text)
{
    return EndsWithOneOf(text, ".?!");
}

std::string OBSpellCheckContext::BareWord(const std::string& word)
{
    const auto first = std::find_if(word.begin(), word.end(), IsWordCharacter);
    // The base of the reverse iterator lies just past the last word character, so "(don't)," gives
    // "don't". Without any word character, first is the end and last the beginning, and the result
    // is empty.
    const auto last = std::find_if(word.rbegin(), word.rend(), IsWordCharacter).base();
    return first < last ? std::string(first, last) : std::string();
}
