// A print-dialog plug-in whose panel throws from every call, to show that the dialog goes on without it.
#include "platform/qt-hosts/PrintDialogExtension.h"

#include <QObject>

#include <stdexcept>

// Acts as extension and panel in one object, so the panel the dialog gets from PanelsFor is the
// plugin itself. Asking for the view, restoring values or saving them throws, while the remaining
// calls return normally.
class ThrowingPrintDialogPlugin : public QObject, public PrintDialogExtension, public PrintDialogPanel {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OMBREL_PRINT_DIALOG_EXTENSION_IID)
    Q_INTERFACES(PrintDialogExtension)

public:
    // The list holds a pointer to this object, not a new panel, so it lasts only as long as the
    // plugin.
    QList<PrintDialogPanel*> PanelsFor(const QString&, PrintDialogHost&) override { return {this}; }
    QString Name() const override { return QStringLiteral("Throwing"); }
    QString Kind() const override { return QStringLiteral("org.ombrel.tests.throwing"); }
    QWidget* View() override { throw std::runtime_error("no view today"); }
    void WillShow() override {}
    bool ShouldHide() override { return true; }
    QVariantMap SummaryInfo() const override { return {}; }
    bool RestoreValues() override { throw std::runtime_error("no values today"); }
    bool SaveValues() override { throw std::runtime_error("no values today"); }
};

#include "ThrowingPrintDialogPlugin.moc"
