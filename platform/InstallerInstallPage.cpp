/*
 * Shows one summary line for each plan and carries the plans out when the wizard validates the
 * page. SetPlans has to run before the user commits, because validatePage works through the list
 * stored there. Both methods reset the results, so Results speaks only of the latest attempt.
 */
#include "platform/InstallerInstallPage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

InstallerInstallPage::InstallerInstallPage(QWidget* parent) : QWizardPage(parent), mText(new QLabel(this))
{
    setTitle(QStringLiteral("Install"));
    // On a commit page the wizard shows the Commit button, relabelled below, in place of Next, and
    // the user cannot go back once past it.
    setCommitPage(true);
    setButtonText(QWizard::CommitButton, QStringLiteral("Install"));
    mText->setObjectName(QStringLiteral("installText"));
    mText->setWordWrap(true);
    (new QVBoxLayout(this))->addWidget(mText);
}

void InstallerInstallPage::SetPlans(std::vector<std::shared_ptr<InstallerPlan>> plans)
{
    mPlans = std::move(plans);
    mResults.clear();
    QStringList lines;
    for (const auto& plan : mPlans)
        lines.append(plan->Summary());
    mText->setText(lines.isEmpty() ? QStringLiteral("Nothing was chosen: Install changes nothing.")
                                   : lines.join(QLatin1Char('\n')));
}

bool InstallerInstallPage::validatePage()
{
    mResults.clear();
    bool succeeded = true;
    // A download may take a while.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto& plan : mPlans) {
        // CarryOut is called before the success flags are combined, so a failing plan does not
        // stop the ones after it.
        const InstallerPlan::Result result = plan->CarryOut();
        mResults.append(result.message);
        succeeded = succeeded && result.succeeded;
    }
    QGuiApplication::restoreOverrideCursor();
    if (!succeeded)
        mText->setText(mResults.join(QLatin1Char('\n')));
    // Done work is not done twice when the user presses Install again after a failure.
    if (succeeded)
        mPlans.clear();
    return succeeded;
}
