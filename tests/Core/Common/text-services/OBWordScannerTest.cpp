/*
 * Drives the word scanner over short in-memory texts to pin down where words begin, end and split.
 * The caller keeps the position: it passes an offset and goes on from the mEnd of the word it got,
 * until mFound is false. The last test covers the single-character reader OBTextCharAt, including
 * what it gives one past the end.
 */
#include "Core/Common/text-services/OBWordScanner.h"

#include "tests/support/MemoryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& contents)
{
    MemoryText text(contents);
    const OBWordScanner scanner(&text);
    std::vector<std::string> words;
    // Going on from mEnd works because the scanner skips leading delimiters itself.
    for (OBScannedWord word = scanner.NextWord(0); word.mFound; word = scanner.NextWord(word.mEnd))
        words.push_back(word.mWord);
    return words;
}

} // namespace

TEST(OBWordScanner, KeepsApostrophesHyphensPeriodsAndDigitsInsideWords)
{
    EXPECT_EQ(Words("don't x-ray 3.14 R2D2"), (std::vector<std::string>{"don't", "x-ray", "3.14", "R2D2"}));
}

TEST(OBWordScanner, DelimitersSplitWords)
{
    for (const char delimiter : std::string(" \n\t/`~@#^&*()=+\"{}[]|\xC9\xD2\xD3")) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(delimiter)));
        EXPECT_EQ(Words(std::string("ab") + delimiter + "cd"), (std::vector<std::string>{"ab", "cd"}));
    }
}

TEST(OBWordScanner, SentencePunctuationIsADelimiterOnlyWhenAsked)
{
    for (const char c : std::string(".?!,;\r")) {
        EXPECT_FALSE(OBWordScanner::IsDelimiter(c));
        EXPECT_TRUE(OBWordScanner::IsDelimiter(c, OBWordScanner::SentencePunctuation::Delimiter));
    }
    // The codes go in as signed char, so 0xC9 arrives as -55 and must still be found.
    EXPECT_TRUE(OBWordScanner::IsDelimiter(static_cast<signed char>(0xC9)));
    EXPECT_FALSE(OBWordScanner::IsDelimiter(static_cast<signed char>(0xD4)));
}

TEST(OBWordScanner, EmptyBracketPairIsSkippedInsideAWord)
{
    // Offsets count the skipped brackets: mEnd is 6 although the word has four characters.
    MemoryText text("ab[]cd ef");
    const OBScannedWord word = OBWordScanner(&text).NextWord(0);
    EXPECT_EQ(word.mWord, "abcd");
    EXPECT_EQ(word.mStart, 0);
    EXPECT_EQ(word.mEnd, 6);
    EXPECT_EQ(Words("ab[cd"), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(Words("ab[]"), (std::vector<std::string>{"ab"}));
}

TEST(OBWordScanner, StartsAfterDelimitersAndFindsNothingPastTheLastWord)
{
    MemoryText text("one  (two)  ");
    const OBWordScanner scanner(&text);
    // Offset 3 is the first space after "one"; two spaces and a parenthesis are passed before the
    // word at 6.
    const OBScannedWord word = scanner.NextWord(3);
    EXPECT_TRUE(word.mFound);
    EXPECT_EQ(word.mStart, 6);
    EXPECT_EQ(word.mEnd, 9);
    EXPECT_FALSE(scanner.NextWord(9).mFound);
    EXPECT_FALSE(OBWordScanner(nullptr).NextWord(0).mFound);
}

TEST(OBWordScanner, CarriageReturnEndsAWordAsItsLastCharacter)
{
    EXPECT_EQ(Words("one\rtwo"), (std::vector<std::string>{"one\r", "two"}));
}

TEST(OBWordScanner, LongWordsAreCutAt255Characters)
{
    // mEnd marks the cut, not the end of the 300-letter run.
    MemoryText text(std::string(300, 'a'));
    const OBScannedWord word = OBWordScanner(&text).NextWord(0);
    EXPECT_EQ(word.mWord, std::string(255, 'a'));
    EXPECT_EQ(word.mEnd, 255);
}

TEST(OBTextCharAt, ASpaceAtTheEndAndHighCodesNegative)
{
    MemoryText text("a\xD2");
    EXPECT_EQ(OBTextCharAt(&text, 0), 'a');
    EXPECT_EQ(OBTextCharAt(&text, 1), static_cast<signed char>(0xD2));
    EXPECT_EQ(OBTextCharAt(&text, 2), ' ');
}
