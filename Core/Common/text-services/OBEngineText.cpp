/*
 * Converts words between Mac OS Roman and the encoding a dictionary declares. The declared name is
 * resolved to an encoding first, and the caller passes that value to the conversions in both
 * directions.
 */
#include "Core/Common/text-services/OBEngineText.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <cctype>

namespace {

// Keeps letters and digits only, in upper case, so that "ISO8859-1" and "iso-8859-1" both compare
// as "ISO88591".
std::string Normalized(std::string_view name)
{
    std::string result;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

} // namespace

OBEngineEncoding OBEngineEncodingNamed(std::string_view declaredName)
{
    const std::string name = Normalized(declaredName);
    if (name == "UTF8")
        return OBEngineEncoding::UTF8;
    if (name == "ISO88591" || name == "LATIN1")
        return OBEngineEncoding::Latin1;
    throw OBException("The dictionary's text encoding " + std::string(declaredName) + " is not supported.", 0);
}

std::string ToEngineText(std::string_view word, OBEngineEncoding encoding)
{
    const std::string straight = OBStringUtil::StraightenQuotes(word);
    if (encoding == OBEngineEncoding::UTF8)
        return OBMacRoman::ToUTF8(straight);
    std::string latin1;
    for (char byte : straight) {
        const char32_t codePoint = OBMacRoman::ToCodePoint(static_cast<unsigned char>(byte));
        // Latin-1 bytes equal the first 256 code points, so the cast is the whole conversion: "é",
        // 0x8E in Mac OS Roman, is U+00E9 and goes out as 0xE9.
        latin1 += codePoint < 0x100 ? static_cast<char>(codePoint) : '?';
    }
    return latin1;
}

OBMacRoman::Conversion FromEngineText(std::string_view text, OBEngineEncoding encoding)
{
    if (encoding == OBEngineEncoding::UTF8)
        return OBMacRoman::FromUTF8(text);
    OBMacRoman::Conversion conversion;
    for (char byte : text) {
        // The unsigned cast keeps bytes from 0x80 up from turning into negative numbers before
        // they serve as code points.
        const auto roman = OBMacRoman::FromCodePoint(static_cast<unsigned char>(byte));
        conversion.text += roman.value_or('?');
        conversion.replaced += roman ? 0 : 1;
    }
    return conversion;
}
