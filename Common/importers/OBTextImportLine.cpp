/*
 * Turns one raw line of a plain-text script into the marks by which the importer picks its
 * element. Analyse clears the record, measures the indentation and trims the text, then lets
 * TakeSceneNumber cut off a scene number before MarkShape looks at what is left. That order
 * matters, as the first and last characters and the word count must be those of the text without
 * its number. IsPageArtifact reads these results, so it needs Analyse to have run.
 */
#include "Common/importers/OBTextImportLine.h"

#include "Core/Common/strings/OBRomanCharClass.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kLineTrimSet = "\t\r ";
constexpr std::size_t kLongestSceneNumber = 6;
constexpr int kHighestPageNumber = 499;
constexpr std::string_view kPageFurniture[] = {"(CONTINUED)", "CONTINUED:", "CONTINUED", "(MORE)", "MORE"};

bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

bool HasLowerCase(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), OBStringUtil::IsRomanLowerCase);
}

bool HasLetterOrDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return IsDigitByte(c) || OBStringUtil::IsRomanLetter(c); });
}

// "1ST", "22ND", "3RD", "4TH": a number that is part of the text, not a scene's.
bool IsOrdinal(std::string_view token)
{
    // In "22ND" the byte before the last two is a digit and "ND" is a listed suffix. The size test
    // keeps the index size - 3 from wrapping below zero.
    if (token.size() <= 2 || !IsDigitByte(token[token.size() - 3]))
        return false;
    std::string suffix(token.substr(token.size() - 2));
    OBStringUtil::ToUpper(suffix);
    return suffix == "ST" || suffix == "ND" || suffix == "RD" || suffix == "TH";
}

std::int32_t CountWords(std::string_view text, const OBTextImportSeparators& separators)
{
    std::int32_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool separator = separators[static_cast<unsigned char>(c)];
        // Only the step from a separator to another byte counts. With the importer's separators
        // "INT. HOUSE - DAY" gives four words: INT, HOUSE, the dash and DAY.
        words += !separator && !inWord ? 1 : 0;
        inWord = !separator;
    }
    return words;
}

} // namespace

void OBTextImportLine::Analyse(const std::string& raw, std::int32_t blankBefore,
                               const OBTextImportSeparators& separators)
{
    *this = OBTextImportLine();
    text = raw;
    blankLinesBefore = blankBefore;
    if (text.empty()) {
        elementType = 3;
        return;
    }
    // A tab counts one, like a space; other unprintable bytes are passed over without counting.
    for (const char c : text) {
        if (c != '\t' && c != ' ' && OBStringUtil::IsRomanPrintable(c))
            break;
        indentation += c == '\t' || c == ' ' ? 1 : 0;
    }
    OBStringUtil::Trim(text, kLineTrimSet);
    if (!text.empty() && IsDigitByte(text.front()))
        TakeSceneNumber();
    if (!text.empty())
        MarkShape(separators);
}

void OBTextImportLine::TakeSceneNumber()
{
    startsWithDigit = true;
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || space + 1 == text.size() || space > kLongestSceneNumber)
        return;
    const std::string token = text.substr(0, space);
    numberAtBothEnds = std::string_view(text).ends_with(token);
    // For "12 INT. HOUSE 12" this takes " INT. HOUSE ". The token holds no space, so a match at
    // the end lies wholly after the first space and the length cannot go below zero.
    std::string rest = text.substr(space, text.size() - space - (numberAtBothEnds ? token.size() : 0));
    OBStringUtil::Trim(rest, kLineTrimSet);
    allCapitals = !HasLowerCase(rest);
    if (allCapitals && HasLetterOrDigit(rest) && (numberAtBothEnds || !IsOrdinal(token))) {
        text = rest;
        sceneNumber = token;
    }
}

void OBTextImportLine::MarkShape(const OBTextImportSeparators& separators)
{
    const char first = text.front();
    const char last = text.back();
    hasOpening = text.find('(') != std::string::npos;
    startsWithOpening = first == '(';
    hasClosing = text.find(')') != std::string::npos;
    endsWithClosing = hasClosing && last == ')';
    endsSentence = last == '.' || last == '?' || last == '!';
    endsWithCapital = OBStringUtil::IsRomanUpperCase(last);
    letterToCapital = endsWithCapital && OBStringUtil::IsRomanLetter(first);
    // A parenthetical extension closing a cue ("JOHN (cont'd)") does not count against its capitals.
    const bool closingExtension = last == ')' && first != '(';
    for (const char c : text) {
        if (c == '(' && closingExtension)
            break;
        if (OBStringUtil::IsRomanLowerCase(c)) {
            allCapitals = false;
            break;
        }
    }
    words = CountWords(text, separators);
}

bool OBTextImportLine::IsPageArtifact() const
{
    // Brackets and colon are separators, so "(CONTINUED)" is one word. A numbered "12 CONTINUED:
    // 12" is caught too, since its number is already gone from the text.
    if (words == 1 && std::find(std::begin(kPageFurniture), std::end(kPageFurniture), text) != std::end(kPageFurniture))
        return true;
    if (words == 1 && text.size() < 6 && IsDigitByte(text.front()))
        return OBStringUtil::StringToInt(text) <= kHighestPageNumber;
    return words == 2 && text.size() < 11 && text.starts_with("Page ") && IsDigitByte(text[5]);
}
