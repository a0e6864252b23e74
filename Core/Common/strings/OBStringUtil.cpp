#include "Core/Common/strings/OBStringUtil.h"

#include "Core/Common/strings/OBRomanCharClass.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/values/OBMeasurement.h"
#include "Core/Common/values/OBUnits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <limits>
#include <locale.h>
#include <sstream>
#include <wctype.h>

namespace {

constexpr unsigned char kLeftDoubleQuote = 0xD2;
constexpr unsigned char kRightDoubleQuote = 0xD3;
constexpr unsigned char kLeftSingleQuote = 0xD4;
constexpr unsigned char kRightSingleQuote = 0xD5;

// Classification and case go through Unicode so that accented Mac OS Roman letters
// behave like letters, whatever locale the process runs in. Without the Unicode locale
// only ASCII letters are letters.
locale_t UnicodeLocale()
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        return unicode != locale_t{} ? unicode : newlocale(LC_CTYPE_MASK, "C", locale_t{});
    }();
    return locale;
}

wint_t Wide(char c)
{
    return static_cast<wint_t>(OBMacRoman::ToCodePoint(static_cast<unsigned char>(c)));
}

bool IsLetter(char c)
{
    return iswalpha_l(Wide(c), UnicodeLocale()) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || IsDigit(c);
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsPunctuation(char c)
{
    return iswpunct_l(Wide(c), UnicodeLocale()) != 0;
}

bool IsLowerCase(char c)
{
    return iswlower_l(Wide(c), UnicodeLocale()) != 0;
}

// A letter whose other case Mac OS Roman cannot hold stays as it is.
char MapCase(char c, wint_t (*map)(wint_t, locale_t))
{
    const auto mapped = OBMacRoman::FromCodePoint(static_cast<char32_t>(map(Wide(c), UnicodeLocale())));
    return mapped.value_or(c);
}

using CaseTable = std::array<char, 256>;

// Case is mapped for every byte once: comparisons without case run through these for each character.
CaseTable MakeCaseTable(wint_t (*map)(wint_t, locale_t))
{
    CaseTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = MapCase(static_cast<char>(byte), map);
    return table;
}

char ToUpperChar(char c)
{
    static const CaseTable table = MakeCaseTable(towupper_l);
    return table[static_cast<unsigned char>(c)];
}

char ToLowerChar(char c)
{
    static const CaseTable table = MakeCaseTable(towlower_l);
    return table[static_cast<unsigned char>(c)];
}

char ChangeCaseOfLetter(char c, OBStringUtil::CaseMode mode, bool wordStart, bool sentenceStart)
{
    using OBStringUtil::CaseMode;
    switch (mode) {
    case CaseMode::Lower:
        return ToLowerChar(c);
    case CaseMode::Upper:
        return ToUpperChar(c);
    case CaseMode::Title:
        return wordStart ? ToUpperChar(c) : ToLowerChar(c);
    case CaseMode::Sentence:
        return sentenceStart ? ToUpperChar(c) : ToLowerChar(c);
    default:
        return IsLowerCase(c) ? ToUpperChar(c) : ToLowerChar(c);
    }
}

void ChangeCase(OBStringUtil::Iterator first, OBStringUtil::Iterator last, OBStringUtil::CaseMode mode)
{
    if (mode == OBStringUtil::CaseMode::Upper || mode == OBStringUtil::CaseMode::Lower) {
        const CaseTable& table = OBStringUtil::LettersInCase(mode);
        std::transform(first, last, first, [&](char c) { return table[static_cast<unsigned char>(c)]; });
        return;
    }
    bool wordStart = true;
    bool sentenceStart = true;
    for (auto it = first; it != last; ++it) {
        const char c = *it;
        if (!IsLetterOrDigit(c) && c != '\'')
            wordStart = true;
        if (c == '.' || c == '!' || c == '?')
            sentenceStart = true;
        const char changed = IsLetter(c) ? ChangeCaseOfLetter(c, mode, wordStart, sentenceStart) : c;
        if (IsLetterOrDigit(changed))
            wordStart = sentenceStart = false;
        *it = changed;
    }
}

// [start, end) of the text, cut to it; an end of -1 means the end.
std::pair<std::size_t, std::size_t> ClampRange(std::size_t size, int start, int end)
{
    const std::size_t last = end < 0 ? size : std::min<std::size_t>(static_cast<std::size_t>(end), size);
    const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), last);
    return {first, last};
}

void ChangeCaseOfRange(std::string& text, int start, int end, OBStringUtil::CaseMode mode)
{
    const auto [first, last] = ClampRange(text.size(), start, end);
    ChangeCase(text.begin() + static_cast<std::ptrdiff_t>(first),
               text.begin() + static_cast<std::ptrdiff_t>(last), mode);
}

std::string UpperCopy(std::string_view text)
{
    std::string copy(text);
    std::transform(copy.begin(), copy.end(), copy.begin(), ToUpperChar);
    return copy;
}

int IndexOrMinusOne(std::size_t position)
{
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

template <class IsBreak>
OBStringUtil::WordRange WordAround(std::string_view text, int position, IsBreak isBreak)
{
    const int length = static_cast<int>(text.size());
    int start = std::clamp(position, 0, length);
    while (start > 0 && !isBreak(text[start - 1]))
        --start;
    while (start < length && !IsLetterOrDigit(text[start]))
        ++start;
    int end = start;
    while (end < length && !isBreak(text[end]))
        ++end;
    return {start, end};
}

} // namespace

namespace OBStringUtil {

// Upper and lower case change letters alone, whatever comes before them: each byte's result is looked up once.
const std::array<char, 256>& LettersInCase(CaseMode mode)
{
    auto make = [](CaseMode wanted) {
        CaseTable table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const auto c = static_cast<char>(byte);
            table[byte] = IsLetter(c) ? ChangeCaseOfLetter(c, wanted, false, false) : c;
        }
        return table;
    };
    static const CaseTable upper = make(CaseMode::Upper);
    static const CaseTable lower = make(CaseMode::Lower);
    return mode == CaseMode::Upper ? upper : lower;
}

void ChangeCaseRange(std::string& text, int start, int length, CaseMode mode)
{
    ChangeCaseOfRange(text, start, length < 0 ? -1 : start + length, mode);
}

void ToUpper(std::string& text, int start, int end)
{
    ChangeCaseOfRange(text, start, end, CaseMode::Upper);
}

void ToLower(std::string& text, int start, int end)
{
    ChangeCaseOfRange(text, start, end, CaseMode::Lower);
}

void ToTitleCase(Iterator first, Iterator last)
{
    ChangeCase(first, last, CaseMode::Title);
}

void MakeUpper(Iterator first, Iterator last)
{
    std::transform(first, last, first, ToUpperChar);
}

void MakeLowerRange(Iterator first, Iterator last)
{
    std::transform(first, last, first, ToLowerChar);
}

bool EqualNoCaseUpper(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && UpperCopy(a) == UpperCopy(b);
}

int CompareUpper(std::string_view a, std::string_view b)
{
    return UpperCopy(a).compare(UpperCopy(b));
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char charA = i < a.size() ? a[i] : '\0';
        const char charB = i < b.size() ? b[i] : '\0';
        const int difference = static_cast<unsigned char>(ToLowerChar(charA))
                             - static_cast<unsigned char>(ToLowerChar(charB));
        if (difference != 0 || charA == '\0')
            return difference;
    }
    return 0;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

int Find(std::string_view text, std::string_view part, IgnoreCase ignoreCase)
{
    if (ignoreCase == IgnoreCase::No)
        return IndexOrMinusOne(text.find(part));
    for (std::size_t position = 0; position + part.size() <= text.size(); ++position)
        if (EqualNoCase(text.substr(position, part.size()), part))
            return static_cast<int>(position);
    return -1;
}

int FindLast(std::string_view text, std::string_view part)
{
    return IndexOrMinusOne(text.rfind(part));
}

std::string RemoveExtension(std::string_view fileName)
{
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::string GetExtension(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot + 1));
}

std::string UniqueName(const std::string& name, const std::function<bool(const std::string&)>& isTaken)
{
    std::string candidate = name;
    for (int counter = 2; isTaken(candidate); ++counter)
        candidate = name + " " + std::to_string(counter);
    return candidate;
}

void SmartenQuotes(Iterator first, Iterator last)
{
    for (auto it = first; it != last; ++it) {
        const bool opening = it == first || IsWhiteSpace(*(it - 1));
        if (*it == '\'')
            *it = static_cast<char>(opening ? kLeftSingleQuote : kRightSingleQuote);
        else if (*it == '"')
            *it = static_cast<char>(opening ? kLeftDoubleQuote : kRightDoubleQuote);
    }
}

std::string StraightenQuotes(std::string_view text)
{
    std::string copy(text);
    StraightenQuotesRange(copy.begin(), copy.end());
    return copy;
}

void StraightenQuotesRange(Iterator first, Iterator last)
{
    for (auto it = first; it != last; ++it) {
        const auto c = static_cast<unsigned char>(*it);
        if (c == kLeftSingleQuote || c == kRightSingleQuote)
            *it = '\'';
        else if (c == kLeftDoubleQuote || c == kRightDoubleQuote)
            *it = '"';
    }
}

std::string RemoveChar(std::string_view text, char character)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != character)
            result += text[i];
        else if (i + 1 < text.size())
            result += text[++i];
    }
    return result;
}

std::string StripAmpersands(std::string_view text)
{
    std::string result(text);
    std::erase(result, '&');
    return result;
}

void TrimLeft(std::string& text, std::string_view set)
{
    text.erase(0, std::min(text.find_first_not_of(set), text.size()));
}

void TrimRight(std::string& text, std::string_view set)
{
    const std::size_t last = text.find_last_not_of(set);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void Trim(std::string& text, std::string_view set)
{
    TrimRight(text, set);
    TrimLeft(text, set);
}

void TrimLeftWhite(std::string& text)
{
    TrimLeft(text, "\t\r ");
}

void TrimRightWhite(std::string& text)
{
    TrimRight(text, "\t\r ");
}

std::string Mid(std::string_view text, int start, int end)
{
    const auto [first, last] = ClampRange(text.size(), start, end);
    const std::string_view piece = text.substr(first, last - first);
    return std::string(piece.substr(0, piece.find('\0')));
}

void EraseRange(std::string& text, int start, int end)
{
    ReplaceRange(text, start, end, {});
}

void ReplaceRange(std::string& text, int start, int end, std::string_view replacement)
{
    const auto [first, last] = ClampRange(text.size(), start, end);
    text.replace(first, last - first, replacement);
}

std::vector<std::string> Tokenize(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ToCRLF(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool IsWordSeparator(char c)
{
    return IsWhiteSpace(c) || IsPunctuation(c);
}

bool IsRomanLetter(char c)
{
    return IsLetter(c);
}

bool IsRomanUpperCase(char c)
{
    return iswupper_l(Wide(c), UnicodeLocale()) != 0;
}

bool IsRomanLowerCase(char c)
{
    return IsLowerCase(c);
}

bool IsRomanPrintable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F;
}

WordRange WordRangeAt(std::string_view text, int position, FullStop fullStop)
{
    return WordAround(text, position, [fullStop](char c) {
        if (c == '.' && fullStop == FullStop::InWord)
            return false;
        return IsWordSeparator(c);
    });
}

WordRange WordBoundsAt(std::string_view text, int position, FullStop fullStop, Apostrophe apostrophe)
{
    return WordAround(text, position, [fullStop, apostrophe](char c) {
        if (c == '_' || (c == '.' && fullStop == FullStop::InWord)
            || (c == '\'' && apostrophe == Apostrophe::InWord))
            return false;
        return IsWhiteSpace(c) || IsPunctuation(c);
    });
}

void ToPString(std::string_view text, PascalString& pascal)
{
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    pascal[0] = static_cast<unsigned char>(length);
    std::copy_n(text.begin(), length, pascal.begin() + 1);
}

std::string FromPString(const PascalString& pascal)
{
    const std::string bytes = AssignPString(pascal);
    return bytes.substr(0, bytes.find('\0'));
}

std::string AssignPString(const PascalString& pascal)
{
    return std::string(pascal.begin() + 1, pascal.begin() + 1 + pascal[0]);
}

std::string Detail::FormatArguments(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> texts)
{
    std::string result;
    auto next = texts.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char conversion = i + 1 < format.size() && format[i] == '%' ? format[i + 1] : '\0';
        if (conversion == '%') {
            result += '%';
            ++i;
        } else if ((conversion == 's' || conversion == 'd') && next != texts.end()) {
            result += *next++;
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

std::string IntToString(int value)
{
    return std::to_string(value);
}

std::string IntToStringBase(int value, NumberBase base)
{
    return base == NumberBase::Hexadecimal ? Format("%X", static_cast<unsigned>(value)) : IntToString(value);
}

std::string IntToGroupedString(int value, std::string_view separator, std::string_view grouping)
{
    std::string digits = IntToString(value);
    const std::size_t first = value < 0 ? 1 : 0;
    std::size_t end = digits.size();
    std::size_t group = 0;
    while (!grouping.empty()) {
        const char size = grouping[std::min(group, grouping.size() - 1)];
        if (size <= 0 || size == CHAR_MAX || end - first <= static_cast<std::size_t>(size))
            break;
        end -= static_cast<std::size_t>(size);
        digits.insert(end, separator);
        ++group;
    }
    return digits;
}

std::string IntToGroupedString(int value)
{
    const lconv* conventions = localeconv();
    return IntToGroupedString(value, conventions->thousands_sep, conventions->grouping);
}

int StringToInt(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start]))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return error == std::errc() ? value : -1;
}

std::string Repeat(int count, char character)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

std::string FromChars(const char* bytes, std::size_t length)
{
    return std::string(bytes, length);
}

std::string FromCString(const char* text)
{
    return text == nullptr ? std::string() : std::string(text);
}

std::string Append(std::string_view text, std::string_view tail)
{
    std::string result(text);
    result += tail;
    return result;
}

std::string AppendChar(std::string_view text, char character)
{
    return Append(text, std::string_view(&character, 1));
}

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

bool IsEmpty(std::string_view text)
{
    return text.empty();
}

const char* CStr(const std::string& text)
{
    return text.c_str();
}

std::string EscapeMarkupText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += character;
        }
    }
    return out;
}

std::string EscapeMarkupAttribute(std::string_view text)
{
    // A reader turns white space written as it is in a value into blanks; references it keeps.
    std::string out;
    for (const char character : EscapeMarkupText(text)) {
        switch (character) {
        case '"': out += "&quot;"; break;
        case '\t': out += "&#x9;"; break;
        case '\n': out += "&#xA;"; break;
        case '\r': out += "&#xD;"; break;
        default: out += character;
        }
    }
    return out;
}

std::string CurrentDateString()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(OBClock::Instance().Wall());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    text << std::put_time(&local, "%x");
    return text.str();
}

std::string PointsToInchesText(int points)
{
    return Format("%.2f", OBUnits::PointsToInches(points));
}

std::optional<int> ParsePoints(std::string_view text)
{
    const OBMeasurement measurement = OBMeasurement::Parse(text, OBMeasurement::Unit::Inches);
    if (!measurement.IsValid())
        return std::nullopt;
    return Round(measurement.GetPoints());
}

int Round(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::floor(value + 0.5);
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

} // namespace OBStringUtil
