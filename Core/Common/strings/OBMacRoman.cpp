/*
 * Converts between encodings by way of code points. On the way in, a decoder yields a code point
 * or nothing, and AppendRoman turns that into a Mac OS Roman byte or a counted "?". On the way
 * out, kHighHalf is indexed by byte; ReverseTable, built from it once, answers the opposite
 * question by binary search. The UTF-8 and UTF-16 decoders need a position inside the text and
 * move it by at least one unit on each call, failures included, which is what ends their callers'
 * loops.
 */
#include "Core/Common/strings/OBMacRoman.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Unicode for the bytes 0x80 to 0xFF; below 0x80 Mac OS Roman is ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

using ReverseEntry = std::pair<char16_t, unsigned char>;

// The high half sorted by code point, for lookups from Unicode.
const std::array<ReverseEntry, 128>& ReverseTable()
{
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> entries{};
        for (std::size_t i = 0; i < kHighHalf.size(); ++i)
            entries[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
        // Pairs compare by code point first, the order that the binary search in FromCodePoint
        // depends on.
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

void AppendUTF8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // 00E9 splits into 3 and 29, giving C3 A9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Every code point of the table lies in the basic multilingual plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// A sequence that did not decode and a character without a Roman byte are treated alike, so the
// decoders need only return nothing.
void AppendRoman(OBMacRoman::Conversion& conversion, std::optional<char32_t> codePoint)
{
    std::optional<char> byte;
    if (codePoint)
        byte = OBMacRoman::FromCodePoint(*codePoint);
    if (byte) {
        conversion.text += *byte;
    } else {
        conversion.text += '?';
        ++conversion.replaced;
    }
}

// Decodes one UTF-8 sequence at `position` and advances past it; nothing for a malformed one.
std::optional<char32_t> DecodeUTF8(std::string_view utf8, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(utf8[position++]);
    if (lead < 0x80)
        return lead;
    int trailing = 0;
    char32_t codePoint = 0;
    // The smallest value that needs this many bytes. It exposes overlong forms: C0 AF decodes to
    // 2F, below the minimum of 80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        trailing = 1, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        trailing = 2, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        trailing = 3, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        // Continuation bytes (80 to BF) and F8 to FF cannot begin a sequence.
        return std::nullopt;
    }
    for (int i = 0; i < trailing; ++i) {
        if (position >= utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[position]);
        // The byte that breaks the sequence is not consumed, because it may start the next one: C3
        // 41 gives a failure and then "A".
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each trailing byte adds six bits: E2 82 AC starts as 2, becomes 82 and ends as 20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++position;
    }
    // The bit patterns alone let through values that are no characters: F4 90 80 80 gives 110000,
    // past the end of Unicode, and ED A0 80 gives the surrogate D800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return codePoint;
}

// Windows code page 1252 from 0x80 to 0x9F; 0 where it assigns nothing. From 0xA0 on it is Latin-1.
constexpr std::array<char16_t, 32> kWindowsControlHalf = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char32_t> DecodeWindows1252(unsigned char byte)
{
    // Outside 80 to 9F the byte is its own code point.
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char16_t codePoint = kWindowsControlHalf[byte - 0x80];
    return codePoint != 0 ? std::optional<char32_t>(codePoint) : std::nullopt;
}

bool IsWellFormedUTF8(std::string_view utf8)
{
    // An empty text passes, as does pure ASCII.
    for (std::size_t position = 0; position < utf8.size();) {
        if (!DecodeUTF8(utf8, position))
            return false;
    }
    return true;
}

// Decodes one UTF-16 unit or surrogate pair at `position` and advances past it.
std::optional<char32_t> DecodeUTF16(std::u16string_view utf16, std::size_t& position)
{
    const char16_t unit = utf16[position++];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    // A low surrogate with no high one before it, or a high one ending the text, has no partner.
    if (unit >= 0xDC00 || position >= utf16.size())
        return std::nullopt;
    const char16_t low = utf16[position];
    // The second unit stays unconsumed, so an ordinary character after a lone high surrogate is
    // kept: D83D 0041 gives a failure and then "A".
    if (low < 0xDC00 || low > 0xDFFF)
        return std::nullopt;
    ++position;
    // Each half carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600.
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
}

} // namespace

char32_t OBMacRoman::ToCodePoint(unsigned char byte)
{
    return byte < 0x80 ? byte : kHighHalf[byte - 0x80];
}

std::optional<char> OBMacRoman::FromCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    // The table holds only 2206 for this byte, so 0394 would not be found. The mapping is one-way:
    // C6 comes back as 2206.
    if (codePoint == 0x0394)
        return '\xC6'; // older tables give the increment sign as the Greek capital delta
    // Must come before the cast below, which would cut 100E9 down to 00E9 and wrongly find byte
    // 8E.
    if (codePoint > 0xFFFF)
        return std::nullopt;
    const auto& table = ReverseTable();
    const auto key = static_cast<char16_t>(codePoint);
    // Zero is the lowest byte value, so the search cannot step past an entry with this code point.
    // When there is none it stops at the next higher one or at the end, hence both tests.
    const auto found = std::lower_bound(table.begin(), table.end(), ReverseEntry{key, 0});
    if (found == table.end() || found->first != key)
        return std::nullopt;
    return static_cast<char>(found->second);
}

std::string OBMacRoman::ToUTF8(std::string_view roman)
{
    std::string out;
    // Exact for ASCII; a high byte takes two or three bytes of UTF-8, for which the string grows.
    out.reserve(roman.size());
    for (const char byte : roman)
        AppendUTF8(out, ToCodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::u16string OBMacRoman::ToUTF16(std::string_view roman)
{
    std::u16string out;
    AppendUTF16(out, roman);
    return out;
}

void OBMacRoman::AppendUTF16(std::u16string& utf16, std::string_view roman)
{
    const std::size_t written = utf16.size();
    // Each Roman byte becomes exactly one UTF-16 unit, since the table's entries are 16 bits wide,
    // so the final length is known beforehand.
    utf16.resize(written + roman.size());
    std::transform(roman.begin(), roman.end(), utf16.begin() + static_cast<std::ptrdiff_t>(written),
                   [](char byte) { return static_cast<char16_t>(ToCodePoint(static_cast<unsigned char>(byte))); });
}

bool OBMacRoman::SameText(std::u16string_view utf16, std::string_view roman)
{
    // Given both ends of both ranges, std::equal also compares the lengths, so a mere prefix does
    // not match. The comparison is by ToCodePoint: 0394 does not equal C6, although FromCodePoint
    // accepts it.
    return std::equal(utf16.begin(), utf16.end(), roman.begin(), roman.end(), [](char16_t unit, char byte) {
        return unit == ToCodePoint(static_cast<unsigned char>(byte));
    });
}

OBMacRoman::Conversion OBMacRoman::FromUTF8(std::string_view utf8)
{
    Conversion conversion;
    // Enough for the whole result: each decoded sequence uses at least one byte and adds exactly
    // one.
    conversion.text.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();)
        AppendRoman(conversion, DecodeUTF8(utf8, position));
    return conversion;
}

OBMacRoman::Conversion OBMacRoman::FromUTF16(std::u16string_view utf16)
{
    Conversion conversion;
    conversion.text.reserve(utf16.size());
    for (std::size_t position = 0; position < utf16.size();) {
        // Most of a script is ASCII, which needs no decoding: it is copied a run at a time.
        const auto asciiEnd = std::find_if(utf16.begin() + static_cast<std::ptrdiff_t>(position), utf16.end(),
                                           [](char16_t unit) { return unit >= 0x80; });
        const auto asciiLength = static_cast<std::size_t>(asciiEnd - utf16.begin()) - position;
        // The unit at position is not ASCII, so one character is decoded and the search for a run
        // starts again after it.
        if (asciiLength == 0) {
            AppendRoman(conversion, DecodeUTF16(utf16, position));
            continue;
        }
        const std::size_t written = conversion.text.size();
        conversion.text.resize(written + asciiLength);
        std::transform(utf16.begin() + static_cast<std::ptrdiff_t>(position), asciiEnd,
                       conversion.text.begin() + static_cast<std::ptrdiff_t>(written),
                       [](char16_t unit) { return static_cast<char>(unit); });
        position += asciiLength;
    }
    return conversion;
}

OBMacRoman::Conversion OBMacRoman::FromWindows1252(std::string_view bytes)
{
    Conversion conversion;
    conversion.text.reserve(bytes.size());
    for (const char byte : bytes)
        AppendRoman(conversion, DecodeWindows1252(static_cast<unsigned char>(byte)));
    return conversion;
}

OBMacRoman::Conversion OBMacRoman::FromTextFile(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark goes before the encoding is judged, so it is dropped even if the rest proves to be
    // code page 1252. Left in, it would decode to FEFF and become a "?".
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // The choice covers the whole text: "caf" followed by a lone E9 is a cut-off UTF-8 sequence,
    // so every byte is read as code page 1252, where E9 is the accented e.
    return IsWellFormedUTF8(bytes) ? FromUTF8(bytes) : FromWindows1252(bytes);
}
