// A print dialog's side for its plug-ins' panels: the document type and the job's named values, kept in the dialog's
// properties.
#pragma once

#include "platform/qt-hosts/PrintDialogExtension.h"

class QObject;

class QtPrintDialogHost : public PrintDialogHost {
public:
    // The dialog must outlive the host.
    explicit QtPrintDialogHost(QObject& dialog);

    QString DocumentType() const override;
    QVariant Value(const QString& key) const override;
    void SetValue(const QString& key, const QVariant& value) override;

private:
    QObject& mDialog;
};
