// The word rules of one checking context: what the words before a word change about it. Words come one at a time
// in text order, each with the punctuation that follows it.
#pragma once

#include "Core/Common/text-services/spelling/OBSpellProblem.h"

#include <functional>
#include <string>
#include <string_view>

class OBSpellCheckContext {
public:
    // Whether the dictionaries or the ignore list hold a word as it stands.
    using KnownWord = std::function<bool(const std::string&)>;

    // A word with a digit, and a one-letter word but a lone "i", is no word to check; an unknown word is misspelt;
    // a small first letter where a sentence starts (after a word ending in a sentence's closing mark, line ends
    // passed over) is a capitalisation problem; the previous word again, unless a stop or a comma ended it, is
    // repeated. An uncheckable word (empty, or too long) leaves the context as it was.
    OBSpellProblem Check(const std::string& word, const KnownWord& known);
    // A fresh pass: a sentence starts and nothing came before.
    void Reset();
    // Non-zero when the next word starts a sentence.
    void SetParsePosition(int value) { mSentenceStart = value != 0; }

    // The word without the punctuation around it; an apostrophe inside stays.
    static std::string BareWord(const std::string& word);
    // Whether the text ends with a full stop, a question mark or an exclamation mark.
    static bool EndsSentence(std::string_view text);

private:
    OBSpellProblem Judge(const std::string& bare, const KnownWord& known) const;
    void Remember(const std::string& word, const std::string& bare);

    std::string mPrevious;
    bool mPreviousEnded = false;
    bool mSentenceStart = true;
};
