// String, case, quote and number helpers over the system's Mac OS Roman byte strings.
// Positions are byte offsets; an end of -1 means the end of the string, and ranges that
// run past the string are cut to it.
#pragma once

#include "Core/Common/strings/OBFormatString.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OBStringUtil {

// Stored in documents as these numbers; any other value swaps the case of each letter.
enum class CaseMode : std::int32_t { Title = 0, Lower = 1, Upper = 2, Sentence = 3, Swap = 4 };
enum class IgnoreCase : bool { No, Yes };
enum class FullStop : bool { BreaksWords, InWord };
enum class Apostrophe : bool { BreaksWords, InWord };
enum class NumberBase : bool { Decimal, Hexadecimal };

using Iterator = std::string::iterator;
// A length byte followed by up to 255 bytes.
using PascalString = std::array<unsigned char, 256>;

struct WordRange {
    int start;
    int end; // exclusive
};

// Case. Letters are those of Mac OS Roman, accented ones included.
void ChangeCaseRange(std::string& text, int start, int length, CaseMode mode);
void ToUpper(std::string& text, int start = 0, int end = -1);
void ToLower(std::string& text, int start = 0, int end = -1);
// What Upper or Lower case (the mode, no other) makes of each byte: ToUpper and ToLower map through it.
const std::array<char, 256>& LettersInCase(CaseMode mode);
// A word starts after a character that is no letter, digit or apostrophe.
void ToTitleCase(Iterator first, Iterator last);
void MakeUpper(Iterator first, Iterator last);
void MakeLowerRange(Iterator first, Iterator last);
bool EqualNoCaseUpper(std::string_view a, std::string_view b);
// Negative, 0 or positive, like strcmp on upper-case copies.
int CompareUpper(std::string_view a, std::string_view b);
// Like strcmp ignoring case; a NUL byte ends both strings.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
// The first position of the part, or -1.
int Find(std::string_view text, std::string_view part, IgnoreCase ignoreCase);
int FindLast(std::string_view text, std::string_view part);
// The name up to its last "."; the whole name when it has none.
std::string RemoveExtension(std::string_view fileName);
// What follows the name's last "."; empty when it has none.
std::string GetExtension(std::string_view fileName);
// The name itself when it is free, else the first free of "name 2", "name 3", ...
std::string UniqueName(const std::string& name, const std::function<bool(const std::string&)>& isTaken);

// Quotes and marks.
// Straight quotes become curly: opening at the start of the range or after white space.
void SmartenQuotes(Iterator first, Iterator last);
std::string StraightenQuotes(std::string_view text);
void StraightenQuotesRange(Iterator first, Iterator last);
// Removes the character, except that a doubled one leaves one: "&&" is a literal "&".
std::string RemoveChar(std::string_view text, char character);
std::string StripAmpersands(std::string_view text);

// Trimming and pieces.
void TrimLeft(std::string& text, std::string_view set);
void TrimRight(std::string& text, std::string_view set);
void Trim(std::string& text, std::string_view set);
// Tab, carriage return and space; a line feed stays.
void TrimLeftWhite(std::string& text);
void TrimRightWhite(std::string& text);
// The bytes of [start, end), cut at the first NUL byte.
std::string Mid(std::string_view text, int start, int end = -1);
void EraseRange(std::string& text, int start, int end);
void ReplaceRange(std::string& text, int start, int end, std::string_view replacement);
// Splits at every byte of `delimiters`, dropping empty pieces.
std::vector<std::string> Tokenize(std::string_view text, std::string_view delimiters);
// CR, LF and CR LF each become CR LF.
std::string ToCRLF(std::string_view text);
// "&", "<" and ">" as entities, for text between markup tags.
std::string EscapeMarkupText(std::string_view text);
// The same with '"' as well, for a quoted attribute value, and tab, line feed and return as character references.
std::string EscapeMarkupAttribute(std::string_view text);
// White space or punctuation, by the Mac OS Roman classes.
bool IsWordSeparator(char c);
// The word around the position; white space and punctuation break words.
WordRange WordRangeAt(std::string_view text, int position, FullStop fullStop);
// As WordRangeAt, but the underscore and, as asked, full stop and apostrophe join words.
WordRange WordBoundsAt(std::string_view text, int position, FullStop fullStop, Apostrophe apostrophe);

// Conversions.
// Copies at most 255 bytes.
void ToPString(std::string_view text, PascalString& pascal);
// The bytes up to the first NUL byte.
std::string FromPString(const PascalString& pascal);
// All the bytes, NUL bytes included.
std::string AssignPString(const PascalString& pascal);

namespace Detail {
std::string FormatArguments(const char* format, ...);
}

// printf-style formatting; the format is checked against the arguments at compile time.
template <class... Args>
std::string Format(OBFormatString<std::type_identity_t<Args>...> format, Args... args)
{
    return Detail::FormatArguments(format.Text(), args...);
}

// Replaces the target only when the result is not empty.
template <class... Args>
void FormatInto(std::string& target, OBFormatString<std::type_identity_t<Args>...> format, Args... args)
{
    std::string result = Detail::FormatArguments(format.Text(), args...);
    if (!result.empty())
        target = std::move(result);
}

// For formats that are data (numbered strings, string lists): each %s or %d takes the
// next text in order and %% is a percent sign; any other conversion, and any beyond the
// texts, stays as written. Nothing in the format can read past the texts.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> texts);

std::string IntToString(int value);
std::string IntToStringBase(int value, NumberBase base);
// The decimal number with the separator between its digit groups, sized as the grouping string of the C library's
// locale conventions says (each byte a group's size from the right, the last one repeating; none for an empty one).
std::string IntToGroupedString(int value, std::string_view separator, std::string_view grouping);
// Grouped as the C library's current locale groups numbers.
std::string IntToGroupedString(int value);
// The leading decimal number after white space; -1 when there is none or it does not fit.
int StringToInt(std::string_view text);
std::string Repeat(int count, char character);
std::string FromChars(const char* bytes, std::size_t length);
std::string FromCString(const char* text);
std::string Append(std::string_view text, std::string_view tail);
std::string AppendChar(std::string_view text, char character);
int Length(std::string_view text);
bool IsEmpty(std::string_view text);
const char* CStr(const std::string& text);

// Today's date by the application clock, in the short form of the C library's current locale.
std::string CurrentDateString();
// Inches with two decimals.
std::string PointsToInchesText(int points);
// A measurement with its unit (inches when it has none) in whole points; nothing when invalid.
std::optional<int> ParsePoints(std::string_view text);

// floor(x + 0.5): halves go up, so -2.5 gives -2. Saturates at the int range; NaN gives 0.
int Round(double value);

} // namespace OBStringUtil
