/*
 * Loads the plug-ins of one interface from a folder, in order of file name, and reports on
 * standard error those that fail to load.
 */
#include "platform/PluginFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

#include <iostream>

QString PluginFolder::InstalledFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
}

QList<QObject*> PluginFolder::Instances(const QString& folder, const char* interfaceId, const QString& kind)
{
    QList<QObject*> instances;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!QLibrary::isLibrary(name))
            continue;
        QPluginLoader loader(dir.absoluteFilePath(name));
        // The metadata is read without running the library's code, so libraries for other
        // interfaces are passed over unloaded and unreported.
        if (loader.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(interfaceId))
            continue;
        // The loader going out of scope does not unload the library, so the instance outlives it.
        if (QObject* instance = loader.instance())
            instances.append(instance);
        else
            ReportSkipped(kind, loader.fileName(), loader.errorString());
    }
    return instances;
}

void PluginFolder::ReportSkipped(const QString& kind, const QString& what, const QString& why)
{
    std::cerr << "Skipped the " << kind.toStdString() << " plug-in " << what.toStdString() << ": "
              << why.toStdString() << std::endl;
}
