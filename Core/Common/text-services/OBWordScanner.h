// Cuts a text into words for spelling: runs of characters between word delimiters.
#pragma once

#include <string>

class OBTextInterface;

struct OBScannedWord {
    std::string mWord;
    int mStart = 0;
    // The delimiter that ended the word, or just past its last character.
    int mEnd = 0;
    // Without a word the other fields mean nothing.
    bool mFound = false;
};

// The character as a signed byte widened; a space at the text's end or where the text gives none.
int OBTextCharAt(OBTextInterface* text, int offset);
// Steps over an empty "[]" pair at the offset and reads the character after it.
int OBTextCharAtSkippingBrackets(OBTextInterface* text, int& offset);

class OBWordScanner {
public:
    // The longest word handed out; longer runs are cut.
    static constexpr int kMaxWordLength = 255;

    enum class SentencePunctuation : bool { NotDelimiter, Delimiter };

    // The text, when there is one, must outlive the scanner.
    explicit OBWordScanner(OBTextInterface* text);

    // Apostrophes, hyphens, periods and digits stay inside words. Carriage return and the
    // sentence punctuation . ? ! , ; end words only when asked for.
    static bool IsDelimiter(int c, SentencePunctuation punctuation = SentencePunctuation::NotDelimiter);

    // The first word at or after the position; a carriage return ends a word and stays its
    // last character.
    OBScannedWord NextWord(int position) const;

private:
    OBTextInterface* mText;
};
