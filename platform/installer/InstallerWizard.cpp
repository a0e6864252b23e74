/*
 * Builds the setup wizard around the panes that plug-ins supply and follows the user through it by
 * one signal, currentIdChanged. A change of page first tells the pane left, then the pane entered;
 * arriving at Install gathers the panes' plans, and arriving at Finish shows what the install page
 * recorded. mCurrentId still names the previous page until the pane left has been told, and
 * comparing it with the new id gives the direction.
 */
#include "platform/installer/InstallerWizard.h"

#include "platform/installer/InstallerInstallPage.h"
#include "platform/installer/InstallerPane.h"
#include "platform/installer/InstallerSection.h"
#include "platform/toolbox/PluginFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace {

QWizardPage* TextPage(const QString& title, QLabel* text)
{
    auto* page = new QWizardPage;
    page->setTitle(title);
    text->setWordWrap(true);
    text->setParent(page);
    (new QVBoxLayout(page))->addWidget(text);
    return page;
}

} // namespace

InstallerWizard::InstallerWizard(const QList<InstallerPane*>& panes, QWidget* parent)
    : QWizard(parent), mInstall(new InstallerInstallPage), mFinishText(new QLabel)
{
    setWindowTitle(QStringLiteral("Ombrel Setup"));
    setOption(QWizard::NoBackButtonOnLastPage);
    // Once Finish shows, there is nothing left to cancel.
    setOption(QWizard::NoCancelButtonOnLastPage);
    addPage(TextPage(QStringLiteral("Welcome"),
                     new QLabel(QStringLiteral("This program adds extras to Ombrel for you alone; it changes nothing "
                                               "for the other users of this computer."))));
    for (InstallerPane* pane : panes)
        AddPane(pane);
    // Ids count up from 0 as pages are added: with two panes, Welcome is 0, the panes 1 and 2,
    // Install 3 and Finish 4.
    mInstallId = addPage(mInstall);
    mFinishText->setObjectName(QStringLiteral("finishText"));
    mFinishId = addPage(TextPage(QStringLiteral("Finish"), mFinishText));
    connect(this, &QWizard::currentIdChanged, this, [this](int id) { CurrentPageChanged(id); });
}

void InstallerWizard::reject()
{
    // CancelRun only asks the run to stop. The page counts as running until the run has ended, so
    // the window stays open for its outcome.
    if (mInstall->IsRunning())
        mInstall->CancelRun();
    else
        QWizard::reject();
}

void InstallerWizard::AddPane(InstallerPane* pane)
{
    pane->setTitle(pane->Title());
    addPage(pane);
    mPanes.append(pane);
}

InstallerPane* InstallerWizard::PaneOf(int id) const
{
    for (InstallerPane* pane : mPanes)
        if (page(id) == pane)
            return pane;
    return nullptr;
}

void InstallerWizard::CurrentPageChanged(int id)
{
    // Pages are added in the order they show, so a higher id lies ahead.
    const InstallerDirection direction = id > mCurrentId ? InstallerDirection::Forward : InstallerDirection::Backward;
    // Before the first page shows, mCurrentId is -1, which no page has: nothing is left, and the
    // direction is forward.
    if (InstallerPane* left = PaneOf(mCurrentId))
        left->DidExitPane(direction);
    mCurrentId = id;
    if (InstallerPane* entered = PaneOf(id)) {
        // A pane may ask other programs before it shows.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        entered->WillEnterPane(direction);
        QGuiApplication::restoreOverrideCursor();
        if (QWidget* key = entered->InitialKeyView())
            key->setFocus();
    }
    if (id == mInstallId)
        EnterInstall();
    else if (id == mFinishId)
        EnterFinish();
}

// Runs on each arrival, so plans follow what the user changed after going back; SetPlans also
// clears the results of an earlier run.
void InstallerWizard::EnterInstall()
{
    std::vector<std::shared_ptr<InstallerPlan>> plans;
    for (InstallerPane* pane : mPanes)
        if (auto plan = pane->Plan())
            plans.push_back(std::move(plan));
    mInstall->SetPlans(std::move(plans));
}

void InstallerWizard::EnterFinish()
{
    const QStringList& results = mInstall->Results();
    mFinishText->setText(results.isEmpty() ? QStringLiteral("Nothing was installed.")
                                           : results.join(QLatin1Char('\n')));
}

QList<InstallerPane*> InstallerWizard::PanesOfFolder(const QString& folder)
{
    QList<InstallerPane*> panes;
    const QString kind = QStringLiteral("setup");
    for (QObject* instance : PluginFolder::Instances(folder, OMBREL_INSTALLER_SECTION_IID, kind)) {
        auto* section = qobject_cast<InstallerSection*>(instance);
        if (section == nullptr)
            continue;
        // A section that throws is reported and passed over, so the other plug-ins still offer
        // their panes.
        try {
            panes.append(section->MakePanes());
        } catch (const std::exception& error) {
            PluginFolder::ReportSkipped(kind, instance->metaObject()->className(), QString::fromLocal8Bit(error.what()));
        }
    }
    return panes;
}

int InstallerWizard::RunInstalled()
{
    InstallerWizard wizard(PanesOfFolder(PluginFolder::InstalledFolder()));
    wizard.show();
    return QApplication::exec();
}
