/*
 * Finds words by reading the text one character at a time through OBTextCharAt and testing each
 * against a delimiter table built at compile time. NextWord skips leading delimiters, then
 * collects characters until a delimiter, a carriage return, the length limit or the end of the
 * text. Passing a word's mEnd back as the position continues the scan.
 */
#include "Core/Common/text-services/OBWordScanner.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kSpace = ' ';
constexpr char kCarriageReturn = '\r';

constexpr std::array<bool, 256> MakeDelimiterTable()
{
    std::array<bool, 256> table{};
    constexpr std::string_view delimiters = " \n\t/`~@#^&*()=+\"{}[]|\xC9\xD2\xD3";
    for (const char c : delimiters)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kWordDelimiters = MakeDelimiterTable();

} // namespace

int OBTextCharAt(OBTextInterface* text, int offset)
{
    if (offset == text->TextLength())
        return kSpace;
    const std::string character = text->GetText(OBRangeSpec(offset, offset + 1), true, true);
    return character.empty() ? kSpace : static_cast<signed char>(character.front());
}

int OBTextCharAtSkippingBrackets(OBTextInterface* text, int& offset)
{
    const int c = OBTextCharAt(text, offset);
    // Moves the caller's offset as well: with "[]" at 5 and 6 it becomes 7. One pair is skipped
    // per call.
    if (c != '[' || OBTextCharAt(text, offset + 1) != ']')
        return c;
    offset += 2;
    return OBTextCharAt(text, offset);
}

OBWordScanner::OBWordScanner(OBTextInterface* text) : mText(text) {}

bool OBWordScanner::IsDelimiter(int c, SentencePunctuation punctuation)
{
    if (punctuation == SentencePunctuation::Delimiter && std::string_view(".?!,;\r").find(static_cast<char>(c)) != std::string_view::npos)
        return true;
    // OBTextCharAt returns signed bytes, so 0xC9 arrives as -55; the cast brings it back to index
    // 201.
    return kWordDelimiters[static_cast<unsigned char>(c)];
}

OBScannedWord OBWordScanner::NextWord(int position) const
{
    OBScannedWord word;
    if (mText == nullptr)
        return word;
    const int length = mText->TextLength();
    position = std::max(position, 0);
    while (position < length && IsDelimiter(OBTextCharAt(mText, position)))
        ++position;
    if (position >= length)
        return word;

    word.mStart = position;
    word.mFound = true;
    word.mWord.push_back(static_cast<char>(OBTextCharAt(mText, position++)));
    // A carriage return is added first and stops the loop on the next test, so "ab\rcd" yields
    // "ab\r" with mEnd 3.
    while (position < length && static_cast<int>(word.mWord.size()) < kMaxWordLength
           && word.mWord.back() != kCarriageReturn) {
        // Skipped brackets count in the offsets but not in the word: "ab[]c" gives "abc" from 0 to
        // 5, so mEnd - mStart can exceed the word's length.
        const int c = OBTextCharAtSkippingBrackets(mText, position);
        if (IsDelimiter(c))
            break;
        word.mWord.push_back(static_cast<char>(c));
        ++position;
    }
    word.mEnd = position;
    return word;
}
