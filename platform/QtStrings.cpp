/*
 * Converts between CFString and QString through UTF-16, so surrogate pairs pass unchanged.
 */
#include "platform/QtStrings.h"

QString QStringFromCFString(CFStringRef text)
{
    // A null reference gives an empty string; CFStringGetLength is not asked about it.
    if (!text)
        return {};
    std::u16string characters(static_cast<std::size_t>(CFStringGetLength(text)), u'\0');
    CFStringGetCharacters(text, {0, CFStringGetLength(text)}, characters.data());
    return QString::fromStdU16String(characters);
}

CFStringRef CFStringCreateWithQString(const QString& text)
{
    const std::u16string characters = text.toStdU16String();
    return CFStringCreateWithCharacters(kCFAllocatorDefault, characters.data(), static_cast<CFIndex>(characters.size()));
}
