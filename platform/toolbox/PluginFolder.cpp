/*
 * Loads the plug-ins of a folder by comparing the interface each library declares in its metadata
 * with the one wanted. Instances looks at the files in name order and creates a root object only
 * after an exact match, version included. Files that fail are reported and passed over, so one bad
 * library does not stop the rest.
 */
#include "platform/toolbox/PluginFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

#include <iostream>

namespace {

// The interface's name without its version.
QString InterfaceName(const QString& interfaceId)
{
    // For example, "org.ombrel.Pane/1.0" gives "org.ombrel.Pane".
    return interfaceId.section(QLatin1Char('/'), 0, 0);
}

// A library that declares another of the program's interfaces belongs to another host in the same folder.
bool IsSiblingPlugin(const QString& declared, const QString& wanted)
{
    // The same name with another version is no sibling, so an outdated plug-in gets reported.
    return declared.startsWith(QLatin1String("org.ombrel.")) && InterfaceName(declared) != InterfaceName(wanted);
}

} // namespace

QString PluginFolder::InstalledFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
}

QList<QObject*> PluginFolder::Instances(const QString& folder, const char* interfaceId, const QString& kind)
{
    QList<QObject*> instances;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        // This judges the file name alone; the file is not opened yet.
        if (!QLibrary::isLibrary(name))
            continue;
        const QString path = dir.absoluteFilePath(name);
        QPluginLoader loader(path);
        // A library without plug-in metadata gives an empty string here, which matches nothing and
        // is reported below.
        const QString declared = loader.metaData().value(QStringLiteral("IID")).toString();
        if (declared != QLatin1String(interfaceId)) {
            if (!IsSiblingPlugin(declared, QLatin1String(interfaceId)))
                ReportSkipped(kind, path, QStringLiteral("not a %1 plug-in of this version").arg(kind));
            continue;
        }
        // The loader's end does not unload the library, so the instance stays valid after this
        // pass of the loop.
        if (QObject* instance = loader.instance())
            instances.append(instance);
        else
            ReportSkipped(kind, path, loader.errorString());
    }
    return instances;
}

void PluginFolder::ReportSkipped(const QString& kind, const QString& what, const QString& why)
{
    std::cerr << "Skipped the " << kind.toStdString() << " plug-in " << what.toStdString() << ": "
              << why.toStdString() << std::endl;
}
