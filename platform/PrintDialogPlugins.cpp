/*
 * Loads print-dialog plug-ins from a folder, collects the panels they offer for a dialog type, and
 * shows these as extra tabs. The constructor gathers the panels; AddTabsTo then restores their
 * values and SaveValues stores them. Calls into a panel go through Guarded, which drops a panel
 * that throws, so that one failing plug-in does not stop the others.
 */
#include "platform/PrintDialogPlugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QPrintDialog>
#include <QWidget>

#include <exception>
#include <iostream>

namespace {

void ReportSkipped(const QString& what, const QString& why)
{
    std::cerr << "Skipped the print-dialog plug-in " << what.toStdString() << ": " << why.toStdString() << std::endl;
}

QString CurrentException()
{
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("it threw");
    }
}

} // namespace

QString PrintDialogPlugins::InstalledFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
}

PrintDialogPlugins::PrintDialogPlugins(const QString& folder, const QString& dialogType, PrintDialogHost& host)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (QLibrary::isLibrary(name))
            AskLibrary(dir.absoluteFilePath(name), dialogType, host);
}

void PrintDialogPlugins::AskLibrary(const QString& path, const QString& dialogType, PrintDialogHost& host)
{
    QPluginLoader loader(path);
    // The interface is checked before the library's code runs.
    if (loader.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(OMBREL_PRINT_DIALOG_EXTENSION_IID)) {
        ReportSkipped(path, QStringLiteral("not a print-dialog plug-in of this version"));
        return;
    }
    // Null both when the library fails to load and when its object has another type.
    auto* extension = qobject_cast<PrintDialogExtension*>(loader.instance());
    if (extension == nullptr) {
        ReportSkipped(path, loader.errorString());
        return;
    }
    try {
        mPanels.append(extension->PanelsFor(dialogType, host));
    } catch (...) {
        ReportSkipped(path, CurrentException());
    }
}

bool PrintDialogPlugins::Guarded(PrintDialogPanel* panel, const std::function<void()>& call)
{
    try {
        call();
        return true;
    } catch (...) {
        ReportSkipped(QStringLiteral("panel"), CurrentException());
        // Once removed, the panel is left out of later calls such as SaveValues.
        mPanels.removeOne(panel);
        return false;
    }
}

void PrintDialogPlugins::AddTabsTo(QPrintDialog& dialog)
{
    QList<QWidget*> tabs;
    // Loops over a copy, as Guarded may remove the panel from mPanels meanwhile.
    for (PrintDialogPanel* panel : QList<PrintDialogPanel*>(mPanels)) {
        QWidget* view = nullptr;
        const bool shown = Guarded(panel, [&] {
            view = panel->View();
            view->setWindowTitle(panel->Name());
            panel->RestoreValues();
        });
        // A panel that threw while restoring gets no tab, even if its view was already made.
        if (shown)
            tabs.append(view);
    }
    if (!tabs.isEmpty())
        dialog.setOptionTabs(tabs);
}

void PrintDialogPlugins::SaveValues()
{
    for (PrintDialogPanel* panel : QList<PrintDialogPanel*>(mPanels))
        Guarded(panel, [panel] { panel->SaveValues(); });
}
