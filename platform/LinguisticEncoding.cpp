/*
 * Converts in both directions with UTF-8 as the middle step. The constructor settles the encoding
 * once, and the two conversions then differ only in whether a Latin-1 step is needed.
 */
#include "platform/LinguisticEncoding.h"

#include "Core/Common/OBException.h"
#include "Core/Common/OBMacRoman.h"

#include <QString>

#include <algorithm>
#include <cctype>

namespace {

// Drops punctuation and case so that spellings of one name compare equal: "iso-8859-1" becomes
// "ISO88591" and "utf-8" becomes "UTF8".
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

LinguisticEncoding::LinguisticEncoding(std::string_view declaredName)
{
    const std::string name = Normalized(declaredName);
    if (name == "UTF8")
        mKind = Kind::UTF8;
    else if (name == "ISO88591" || name == "LATIN1")
        mKind = Kind::Latin1;
    else
        throw OBException("The dictionary's text encoding " + std::string(declaredName) +
                              " is not supported.",
                          0);
}

std::string LinguisticEncoding::FromRoman(std::string_view roman) const
{
    const std::string utf8 = OBMacRoman::ToUTF8(roman);
    if (mKind == Kind::UTF8)
        return utf8;
    // Characters outside Latin-1 are lost here without any report, unlike in ToRoman.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLatin1().toStdString();
}

std::optional<std::string> LinguisticEncoding::ToRoman(std::string_view dictionaryText) const
{
    std::string utf8(dictionaryText);
    // An é from a Latin-1 dictionary is the byte E9; it becomes C3 A9 in UTF-8 and then 8E in Mac
    // OS Roman.
    if (mKind == Kind::Latin1)
        utf8 = QString::fromLatin1(dictionaryText.data(), static_cast<qsizetype>(dictionaryText.size()))
                   .toUtf8()
                   .toStdString();
    OBMacRoman::Conversion conversion = OBMacRoman::FromUTF8(utf8);
    // A single replaced character rejects the whole word, so callers do not receive an altered
    // spelling.
    if (conversion.replaced != 0)
        return std::nullopt;
    return std::move(conversion.text);
}
