/*
 * Loads font files into Qt and makes the first family found the application's default, keeping the
 * default font's other settings.
 */
#include "platform/rbframework/SystemFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace SystemFont {

bool UseFaceFiles(const std::vector<std::string>& faceFiles)
{
    QString family;
    for (const std::string& file : faceFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        // Only the first file has to give a family; once one is known, a later file that fails is
        // passed over.
        if (family.isEmpty() && !families.isEmpty())
            family = families.front();
        else if (family.isEmpty())
            return false;
    }
    if (family.isEmpty())
        return false;
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    QGuiApplication::setFont(font);
    return true;
}

} // namespace SystemFont
