/*
 * Keeps a print job's values in the dialog's own properties and holds no copy, so a read gives
 * what was last written, by a panel or by the code that runs the dialog.
 */
#include "platform/qt-hosts/QtPrintDialogHost.h"

#include <QObject>

QtPrintDialogHost::QtPrintDialogHost(QObject& dialog)
    : mDialog(dialog)
{
}

QString QtPrintDialogHost::DocumentType() const
{
    return mDialog.property(PrintDialog::kDocumentTypeProperty).toString();
}

QVariant QtPrintDialogHost::Value(const QString& key) const
{
    return mDialog.property(PrintDialog::kSettingsProperty).toMap().value(key);
}

void QtPrintDialogHost::SetValue(const QString& key, const QVariant& value)
{
    // The property yields a copy of the map, so the changed copy has to be set back. An invalid
    // variant removes its key.
    QVariantMap values = mDialog.property(PrintDialog::kSettingsProperty).toMap();
    if (value.isValid())
        values.insert(key, value);
    else
        values.remove(key);
    mDialog.setProperty(PrintDialog::kSettingsProperty, values);
}
