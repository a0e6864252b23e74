/*
 * Converts text between the file's encoding and Mac OS Roman in both directions, as fileEncoding
 * directs.
 */
#include "tagging/xml/obXMLDialect.h"

#include "tagging/xml/obXMLCharacters.h"

#include <algorithm>

void obXMLDialect::AppendFileText(OBMacRoman::Conversion& out, std::string_view bytes) const
{
    // Most of a file is ASCII, which every encoding here holds as it is.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        out.text += bytes;
        return;
    }
    if (fileEncoding == Encoding::UTF8) {
        const OBMacRoman::Conversion converted = OBMacRoman::FromUTF8(bytes);
        out.text += converted.text;
        // Added, not assigned, since one Conversion can gather several runs.
        out.replaced += converted.replaced;
        return;
    }
    // A Latin-1 byte equals its code point, so 0xE9 goes in as U+00E9.
    for (const char byte : bytes)
        obXMLCharacters::AppendCodePoint(out, static_cast<unsigned char>(byte));
}

std::string obXMLDialect::ToFile(std::string_view roman) const
{
    if (fileEncoding == Encoding::UTF8)
        return OBMacRoman::ToUTF8(roman);
    std::string bytes;
    bytes.reserve(roman.size());
    for (const char byte : roman) {
        const char32_t codePoint = OBMacRoman::ToCodePoint(static_cast<unsigned char>(byte));
        // U+00E9 goes out as the byte 0xE9, while U+2019 lies past 0xFF and goes out as "&#8217;".
        if (codePoint <= 0xFF)
            bytes += static_cast<char>(codePoint);
        else
            bytes += "&#" + std::to_string(static_cast<unsigned long>(codePoint)) + ";";
    }
    return bytes;
}
