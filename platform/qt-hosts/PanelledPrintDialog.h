// The print dialog with its plug-ins' panels as tabs: an accepted dialog closes only when every panel may hide.
#pragma once

#include <QPrintDialog>

class PrintDialogPlugins;

class PanelledPrintDialog : public QPrintDialog {
public:
    explicit PanelledPrintDialog(QPrinter& printer) : QPrintDialog(&printer) {}

    // The panels become the dialog's tabs; the plug-ins must outlive the dialog.
    void AddTabsOf(PrintDialogPlugins& plugins);
    // The file offered for printing to, in place of the toolkit's own in the home folder.
    void ProposeFile(const QString& path) { mProposedFile = path; }
    void done(int result) override;
    void setVisible(bool visible) override;

private:
    PrintDialogPlugins* mPlugins = nullptr;
    QString mProposedFile;
};
