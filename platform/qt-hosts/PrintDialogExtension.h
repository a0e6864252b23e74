// What a print dialog's plug-in and its host say to each other. A plug-in is a Qt plug-in library in the
// installation's plugins folder whose root object implements PrintDialogExtension; the dialog asks it for panels
// and shows each panel's view as a tab of its options. Header only, so that a plug-in links no library of the
// program.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtPlugin>

class QWidget;

namespace PrintDialog {

// The type of the print dialog that an application runs for a document.
inline constexpr const char* kApplicationPrintDialogType = "BCB07250-E57F-11D3-8CA6-0050E4603277";
// The dialog's properties: the kind of document that prints, and the job's named values (bool, int, QString and
// QStringList values).
inline constexpr const char* kDocumentTypeProperty = "com.ombrel.print.documenttype";
inline constexpr const char* kSettingsProperty = "com.ombrel.print.settings";

} // namespace PrintDialog

// The dialog's side, which a panel keeps while it is offered.
class PrintDialogHost {
public:
    virtual ~PrintDialogHost() = default;
    virtual QString DocumentType() const = 0;
    // Invalid when the job holds no value under the key.
    virtual QVariant Value(const QString& key) const = 0;
    // An invalid value leaves the key without one.
    virtual void SetValue(const QString& key, const QVariant& value) = 0;
};

// One tab of the dialog. The dialog takes its view; the panel makes a new one when asked again after that.
class PrintDialogPanel {
public:
    virtual ~PrintDialogPanel() = default;
    virtual QString Name() const = 0;
    virtual QString Kind() const = 0;
    virtual QWidget* View() = 0;
    virtual void WillShow() = 0;
    virtual bool ShouldHide() = 0;
    virtual QVariantMap SummaryInfo() const = 0;
    // Sets the view's controls from the job's values, before the dialog shows.
    virtual bool RestoreValues() = 0;
    // Writes what the controls have not written yet, after the dialog was accepted.
    virtual bool SaveValues() = 0;
};

// The plug-in's root object. The panels stay the plug-in's; none when it has nothing for this dialog or document.
class PrintDialogExtension {
public:
    virtual ~PrintDialogExtension() = default;
    virtual QList<PrintDialogPanel*> PanelsFor(const QString& dialogType, PrintDialogHost& host) = 0;
};

#define OMBREL_PRINT_DIALOG_EXTENSION_IID "org.ombrel.PrintDialogExtension/1"
Q_DECLARE_INTERFACE(PrintDialogExtension, OMBREL_PRINT_DIALOG_EXTENSION_IID)
