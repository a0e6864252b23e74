// A print-dialog plug-in whose panel counts, in the job's values, the dialog's calls that the Script panel answers
// with nothing, and answers whether it may hide from the value "mayHide".
#include "platform/qt-hosts/PrintDialogExtension.h"

#include <QLabel>
#include <QObject>

class RecordingPrintDialogPlugin : public QObject, public PrintDialogExtension, public PrintDialogPanel {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OMBREL_PRINT_DIALOG_EXTENSION_IID)
    Q_INTERFACES(PrintDialogExtension)

public:
    QList<PrintDialogPanel*> PanelsFor(const QString&, PrintDialogHost& host) override
    {
        mHost = &host;
        return {this};
    }
    QString Name() const override { return QStringLiteral("Recording"); }
    QString Kind() const override { return QStringLiteral("org.ombrel.tests.recording"); }
    QWidget* View() override { return new QLabel(QStringLiteral("recording")); }
    void WillShow() override { Count("willShow"); }
    bool ShouldHide() override
    {
        Count("shouldHide");
        const QVariant mayHide = mHost->Value(QStringLiteral("mayHide"));
        return !mayHide.isValid() || mayHide.toBool();
    }
    QVariantMap SummaryInfo() const override { return {}; }
    bool RestoreValues() override { return true; }
    bool SaveValues() override { return true; }

private:
    void Count(const char* key) { mHost->SetValue(key, mHost->Value(key).toInt() + 1); }

    PrintDialogHost* mHost = nullptr;
};

#include "RecordingPrintDialogPlugin.moc"
