#include "platform/qt-hosts/PanelledPrintDialog.h"

#include "platform/qt-hosts/PrintDialogPlugins.h"

#include <QLineEdit>

void PanelledPrintDialog::AddTabsOf(PrintDialogPlugins& plugins)
{
    mPlugins = &plugins;
    plugins.AddTabsTo(*this);
}

void PanelledPrintDialog::setVisible(bool visible)
{
    // Showing fills the dialog's fields from the printer, the file's among them.
    QPrintDialog::setVisible(visible);
    if (!visible || mProposedFile.isEmpty())
        return;
    if (auto* file = findChild<QLineEdit*>("filename"))
        file->setText(mProposedFile);
}

void PanelledPrintDialog::done(int result)
{
    // Cancel always closes, so that a panel can never hold the user in the dialog.
    if (result == QDialog::Accepted && mPlugins != nullptr && !mPlugins->PanelsMayHide())
        return;
    QPrintDialog::done(result);
}
