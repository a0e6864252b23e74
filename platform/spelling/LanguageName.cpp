/*
 * Turns a dictionary's base name into a readable language name by splitting it at separators and
 * looking each part up in Qt's locale tables. The first part must be a language code, or the base
 * comes back unchanged; the other parts follow in brackets, in their own order.
 */
#include "platform/spelling/LanguageName.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Qt's name of a territory or script code; a variant such as "valencia" or "frami" as it is.
QString PartName(const QString& part)
{
    // Each lookup answers its "Any" value for a code it does not know, so "ES" ends here as a
    // territory while "valencia" falls through both and is kept.
    if (const QLocale::Territory territory = QLocale::codeToTerritory(part); territory != QLocale::AnyTerritory)
        return QLocale::territoryToString(territory);
    if (const QLocale::Script script = QLocale::codeToScript(part); script != QLocale::AnyScript)
        return QLocale::scriptToString(script);
    return part;
}

} // namespace

std::string LanguageName::Of(const std::string& base)
{
    static const QRegularExpression kSeparators(QStringLiteral("[-_@.]"));
    const QStringList parts = QString::fromStdString(base).split(kSeparators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return base;
    const QLocale::Language language = QLocale::codeToLanguage(parts.front());
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return base;
    QStringList details;
    for (const QString& part : parts.mid(1))
        details.append(PartName(part));
    QString name = QLocale::languageToString(language);
    if (!details.isEmpty())
        name += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    return name.toStdString();
}
