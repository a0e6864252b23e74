/*
 * Turns references into Mac OS Roman characters in a single pass. Decode copies the text between
 * ampersands and hands each ampersand to ReferenceAt, which knows five names and leaves numbers to
 * NumberOf. Decoded characters are not scanned again, so "&amp;lt;" gives "&lt;". Text and
 * replacement count are added to the caller's Conversion, which is not cleared first.
 */
#include "tagging/xml/obXMLCharacters.h"

#include "tagging/xml/obXMLDialect.h"

#include <array>
#include <utility>

namespace {

// The longest reference worth reading: "&#x10FFFF;" and "&#1114111;" with a few leading zeros.
constexpr std::size_t kLongestReference = 16;

constexpr std::array<std::pair<std::string_view, char32_t>, 5> kNamedEntities = {{
    {"amp", U'&'},
    {"lt", U'<'},
    {"gt", U'>'},
    {"quot", U'"'},
    {"apos", U'\''},
}};

void AppendLiteral(OBMacRoman::Conversion& out, std::string_view text, const obXMLDialect* fileDialect)
{
    if (fileDialect != nullptr)
        fileDialect->AppendFileText(out, text);
    else
        out.text += text;
}

} // namespace

void obXMLCharacters::AppendCodePoint(OBMacRoman::Conversion& out, char32_t codePoint)
{
    if (const auto byte = OBMacRoman::FromCodePoint(codePoint)) {
        out.text += *byte;
    } else {
        out.text += '?';
        ++out.replaced;
    }
}

bool obXMLCharacters::IsRefusedControl(char character)
{
    // Without the cast, a signed char from 0x80 up would be negative and pass for a control.
    return static_cast<unsigned char>(character) < 0x20 && character != '\t' && character != '\n' && character != '\r';
}

void obXMLCharacters::ReplaceRefusedControls(OBMacRoman::Conversion& text)
{
    for (char& character : text.text)
        if (IsRefusedControl(character)) {
            character = '?';
            ++text.replaced;
        }
}

std::optional<std::size_t> obXMLCharacters::Decode(std::string_view text, References references,
                                                   const obXMLDialect* fileDialect, OBMacRoman::Conversion& out)
{
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t ampersand = text.find('&', from);
        // With no ampersand left, the length is at least that of the rest, so substr takes
        // everything to the end.
        AppendLiteral(out, text.substr(from, ampersand - from), fileDialect);
        if (ampersand == std::string_view::npos)
            break;
        std::size_t end = ampersand;
        if (const auto codePoint = ReferenceAt(text, ampersand, end)) {
            AppendCodePoint(out, *codePoint);
            from = end;
        } else if (references == References::Strict) {
            return ampersand;
        } else {
            // Only the ampersand is passed over, so a reference further on is still found:
            // "&x&lt;" gives "&x<".
            out.text += '&';
            from = ampersand + 1;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> obXMLCharacters::ReferenceAt(std::string_view text, std::size_t ampersand, std::size_t& end)
{
    // The semicolon must be among the 16 characters that start at the ampersand.
    const std::size_t semicolon = text.substr(0, ampersand + kLongestReference).find(';', ampersand + 1);
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = text.substr(ampersand + 1, semicolon - ampersand - 1);
    end = semicolon + 1;
    // Only a small x marks hexadecimal: "&#X41;" goes to the decimal branch and fails at the X.
    if (name.starts_with("#x"))
        return NumberOf(name.substr(2), 16);
    if (name.starts_with("#"))
        return NumberOf(name.substr(1), 10);
    for (const auto& [entity, character] : kNamedEntities) {
        if (name == entity)
            return character;
    }
    return std::nullopt;
}

std::optional<char32_t> obXMLCharacters::NumberOf(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    char32_t value = 0;
    for (const char digit : digits) {
        int place = -1;
        if (digit >= '0' && digit <= '9')
            place = digit - '0';
        else if (base == 16 && digit >= 'a' && digit <= 'f')
            place = digit - 'a' + 10;
        else if (base == 16 && digit >= 'A' && digit <= 'F')
            place = digit - 'A' + 10;
        if (place < 0)
            return std::nullopt;
        value = value * static_cast<char32_t>(base) + static_cast<char32_t>(place);
        // Checked after every digit, so the next multiplication cannot overflow 32 bits however
        // many digits follow.
        if (value > 0x10FFFF)
            return std::nullopt;
    }
    // Zero and the surrogates are not characters in XML.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}
