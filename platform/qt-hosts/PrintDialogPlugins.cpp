/*
 * Gathers the panels that print-dialog plug-ins offer and keeps their exceptions out of the
 * dialog. The constructor asks each plug-in for panels, AddTabsTo turns them into tabs, and
 * PanelsMayHide and SaveValues go round them when the dialog closes. Calls into a panel run
 * through Guarded: one that throws is reported and leaves the shared list, so later rounds pass it
 * over and the others carry on.
 */
#include "platform/qt-hosts/PrintDialogPlugins.h"

#include "platform/toolbox/PluginFolder.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPrintDialog>
#include <QWidget>

#include <exception>

namespace {

const QString kPrintDialogKind = QStringLiteral("print-dialog");

void ReportSkipped(const QString& what, const QString& why)
{
    PluginFolder::ReportSkipped(kPrintDialogKind, what, why);
}

QString CurrentException()
{
    // Rethrows the exception being handled to learn its type, so this may be called only from
    // within a catch block; elsewhere the bare throw ends the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("it threw");
    }
}

} // namespace

// Tells a panel that its view is about to show, each time it does.
class PrintDialogPlugins::ShowWatch : public QObject {
public:
    explicit ShowWatch(PrintDialogPlugins& plugins) : mPlugins(plugins) {}
    void Watch(QWidget& view, PrintDialogPanel* panel)
    {
        mPanelOf.insert(&view, panel);
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        PrintDialogPanel* panel = mPanelOf.value(watched);
        // The filter stays on the view of a panel dropped after a throw, so the list is checked
        // before the panel is called again.
        if (event->type() == QEvent::Show && panel != nullptr && mPlugins.mPanels.contains(panel))
            mPlugins.Guarded(panel, [panel] { panel->WillShow(); });
        // False lets the event go on to the view.
        return false;
    }

private:
    PrintDialogPlugins& mPlugins;
    QHash<QObject*, PrintDialogPanel*> mPanelOf;
};

QString PrintDialogPlugins::InstalledFolder()
{
    return PluginFolder::InstalledFolder();
}

PrintDialogPlugins::PrintDialogPlugins(const QString& folder, const QString& dialogType, PrintDialogHost& host)
    : mShowWatch(std::make_unique<ShowWatch>(*this))
{
    for (QObject* instance : PluginFolder::Instances(folder, OMBREL_PRINT_DIALOG_EXTENSION_IID, kPrintDialogKind))
        AskExtension(instance, dialogType, host);
}

// Defined here because destroying the watch needs its complete type.
PrintDialogPlugins::~PrintDialogPlugins() = default;

void PrintDialogPlugins::AskExtension(QObject* instance, const QString& dialogType, PrintDialogHost& host)
{
    auto* extension = qobject_cast<PrintDialogExtension*>(instance);
    if (extension == nullptr) {
        ReportSkipped(instance->metaObject()->className(), QStringLiteral("not a print-dialog plug-in"));
        return;
    }
    try {
        // If PanelsFor throws, nothing is appended and the panels of other plug-ins stay.
        mPanels.append(extension->PanelsFor(dialogType, host));
    } catch (...) {
        ReportSkipped(instance->metaObject()->className(), CurrentException());
    }
}

bool PrintDialogPlugins::Guarded(PrintDialogPanel* panel, const std::function<void()>& call)
{
    try {
        call();
        return true;
    } catch (...) {
        ReportSkipped(QStringLiteral("panel"), CurrentException());
        // This changes the list while callers go through the panels, which is why they loop over a
        // copy.
        mPanels.removeOne(panel);
        return false;
    }
}

void PrintDialogPlugins::AddTabsTo(QPrintDialog& dialog)
{
    QList<QWidget*> tabs;
    for (PrintDialogPanel* panel : QList<PrintDialogPanel*>(mPanels)) {
        QWidget* view = nullptr;
        const bool shown = Guarded(panel, [&] {
            view = panel->View();
            // Qt labels an option tab with its widget's window title.
            view->setWindowTitle(panel->Name());
            panel->RestoreValues();
        });
        if (shown) {
            // Watched before the dialog gets the view, so the first showing is caught too.
            mShowWatch->Watch(*view, panel);
            tabs.append(view);
        }
    }
    if (!tabs.isEmpty())
        dialog.setOptionTabs(tabs);
}

bool PrintDialogPlugins::PanelsMayHide()
{
    bool mayHide = true;
    // ShouldHide stands before mayHide so that each panel is asked even after a refusal. Answers
    // of false, then true, give false; a panel that throws leaves the result as it was.
    for (PrintDialogPanel* panel : QList<PrintDialogPanel*>(mPanels))
        Guarded(panel, [&] { mayHide = panel->ShouldHide() && mayHide; });
    return mayHide;
}

void PrintDialogPlugins::SaveValues()
{
    for (PrintDialogPanel* panel : QList<PrintDialogPanel*>(mPanels))
        Guarded(panel, [panel] { panel->SaveValues(); });
}
