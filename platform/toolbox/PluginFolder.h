// The plug-in libraries of a folder, found by the interface they declare: the print dialog's panels and the setup
// program's panes share the installation's plugins folder.
#pragma once

#include <QList>
#include <QString>

class QObject;

class PluginFolder {
public:
    // The installation's plug-ins, in plugins/ beside the executable's bin/.
    static QString InstalledFolder();

    // The root objects of the folder's libraries that declare the interface, in name order. The metadata is read
    // before any code of a library runs. A library that declares another of the program's interfaces is passed
    // over; any other library that does not declare this one or does not load is skipped with a line on standard
    // error naming the kind.
    static QList<QObject*> Instances(const QString& folder, const char* interfaceId, const QString& kind);

    static void ReportSkipped(const QString& kind, const QString& what, const QString& why);
};
