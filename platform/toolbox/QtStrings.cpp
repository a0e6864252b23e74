/*
 * Converts strings between CFString, QString and Mac Roman, with UTF-16 as the common form. A null
 * CFString reads as an empty QString.
 */
#include "platform/toolbox/QtStrings.h"

#include "Core/Common/strings/OBMacRoman.h"

QString QStringFromCFString(CFStringRef text)
{
    if (!text)
        return {};
    // The buffer is sized first because CFStringGetCharacters writes exactly the range asked for
    // and adds no terminator.
    std::u16string characters(static_cast<std::size_t>(CFStringGetLength(text)), u'\0');
    CFStringGetCharacters(text, {0, CFStringGetLength(text)}, characters.data());
    return QString::fromStdU16String(characters);
}

CFStringRef CFStringCreateWithQString(const QString& text)
{
    const std::u16string characters = text.toStdU16String();
    return CFStringCreateWithCharacters(kCFAllocatorDefault, characters.data(), static_cast<CFIndex>(characters.size()));
}

QString FromRoman(const std::string& text)
{
    return QString::fromStdU16String(OBMacRoman::ToUTF16(text));
}

std::string ToRoman(const QString& text)
{
    // Keeps only the converted text of the result.
    return OBMacRoman::FromUTF16(text.toStdU16String()).text;
}
