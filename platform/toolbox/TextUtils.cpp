/*
 * Brings both texts to one form, without marks or case as asked, and compares the results.
 */
#include "platform/toolbox/TextUtils.h"

#include "platform/toolbox/QtStrings.h"

namespace {

QString Comparable(const std::string& roman, bool caseSensitive, bool diacriticalSensitive)
{
    QString text = FromRoman(roman);
    if (!diacriticalSensitive) {
        // Decomposed, "é" is an "e" followed by a combining accent, so dropping the non-spacing
        // marks leaves the bare letter.
        text = text.normalized(QString::NormalizationForm_D);
        text.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    }
    return caseSensitive ? text : text.toCaseFolded();
}

} // namespace

bool EqualString(const std::string& a, const std::string& b, bool caseSensitive, bool diacriticalSensitive)
{
    return Comparable(a, caseSensitive, diacriticalSensitive) == Comparable(b, caseSensitive, diacriticalSensitive);
}
