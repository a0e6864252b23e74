#include "platform/qt-hosts/PanelledPrintDialog.h"

#include "platform/qt-hosts/PrintDialogPlugins.h"

void PanelledPrintDialog::AddTabsOf(PrintDialogPlugins& plugins)
{
    mPlugins = &plugins;
    plugins.AddTabsTo(*this);
}

void PanelledPrintDialog::done(int result)
{
    // Cancel always closes, so that a panel can never hold the user in the dialog.
    if (result == QDialog::Accepted && mPlugins != nullptr && !mPlugins->PanelsMayHide())
        return;
    QPrintDialog::done(result);
}
