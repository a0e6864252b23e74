// The panels that the print dialog's plug-ins offer for one dialog. A plug-in that does not load, is of another kind
// or throws is skipped with a line on standard error, and the dialog goes on without it; the plug-ins of the
// program's other hosts, which share the folder, are passed over.
#pragma once

#include "platform/qt-hosts/PrintDialogExtension.h"

#include <functional>
#include <memory>

class QObject;
class QPrintDialog;

class PrintDialogPlugins {
public:
    // The installation's plug-ins, in plugins/ beside the executable's bin/.
    static QString InstalledFolder();

    // Asks every plug-in of the folder for its panels of the dialog type; the host must outlive this object.
    PrintDialogPlugins(const QString& folder, const QString& dialogType, PrintDialogHost& host);
    ~PrintDialogPlugins();
    PrintDialogPlugins(const PrintDialogPlugins&) = delete;
    PrintDialogPlugins& operator=(const PrintDialogPlugins&) = delete;

    // Each panel's view becomes a tab of the dialog, named after the panel, and shows the job's values; the panel
    // hears each time its view is about to show.
    void AddTabsTo(QPrintDialog& dialog);
    // Asked as an accepted dialog closes: false when a panel wants to stay open.
    bool PanelsMayHide();
    // After an accepted dialog: the panels write what their controls have not written yet.
    void SaveValues();

    const QList<PrintDialogPanel*>& Panels() const { return mPanels; }

private:
    class ShowWatch;

    void AskExtension(QObject* instance, const QString& dialogType, PrintDialogHost& host);
    // Runs a call into the plug-in; false, with the panel dropped, when it throws.
    bool Guarded(PrintDialogPanel* panel, const std::function<void()>& call);

    QList<PrintDialogPanel*> mPanels;
    std::unique_ptr<ShowWatch> mShowWatch;
};
