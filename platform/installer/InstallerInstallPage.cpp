#include "platform/installer/InstallerInstallPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWizard>

InstallerInstallPage::InstallerInstallPage(QWidget* parent)
    : QWizardPage(parent),
      mText(new QLabel(this)),
      mProgress(new QProgressBar(this))
{
    setTitle(QStringLiteral("Install"));
    setCommitPage(true);
    setButtonText(QWizard::CommitButton, QStringLiteral("Install"));
    mText->setObjectName(QStringLiteral("installText"));
    mText->setWordWrap(true);
    // A download tells nothing of how far it has come: the bar only shows that the work goes on.
    mProgress->setObjectName(QStringLiteral("installProgress"));
    mProgress->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mText);
    layout->addWidget(mProgress);
    layout->addStretch();
    ShowRunning(false);
}

InstallerInstallPage::~InstallerInstallPage()
{
    if (!mWorker)
        return;
    CancelRun();
    mWorker->wait();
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
    if (mSucceeded) {
        mSucceeded = false;
        return true;
    }
    if (!mWorker)
        Start();
    return false;
}

bool InstallerInstallPage::isComplete() const
{
    return !mWorker && QWizardPage::isComplete();
}

void InstallerInstallPage::Start()
{
    mResults.clear();
    mCancelled = false;
    mWorker.reset(QThread::create([this] { CarryOutPlans(); }));
    connect(mWorker.get(), &QThread::finished, this, [this] { RunEnded(); });
    ShowRunning(true);
    mWorker->start();
}

// On the run's thread.
void InstallerInstallPage::CarryOutPlans()
{
    mRunResults.clear();
    mRunSucceeded = true;
    for (const auto& plan : mPlans) {
        if (mCancelled) {
            mRunResults.append(QStringLiteral("The install was cancelled."));
            mRunSucceeded = false;
            return;
        }
        const InstallerPlan::Result result = plan->CarryOut();
        mRunResults.append(result.message);
        mRunSucceeded = mRunSucceeded && result.succeeded;
    }
}

void InstallerInstallPage::WaitUntilDone()
{
    if (mWorker)
        mWorker->wait();
    RunEnded();
}

// Once for each run: its end signal finds the run taken already when WaitUntilDone took it first.
void InstallerInstallPage::RunEnded()
{
    if (!mWorker)
        return;
    mWorker->wait();
    mWorker.reset();
    ShowRunning(false);
    mResults = mRunResults;
    if (!mRunSucceeded) {
        mText->setText(mResults.join(QLatin1Char('\n')));
        return;
    }
    // Done work is not done twice when the user comes back to Install.
    mPlans.clear();
    mSucceeded = true;
    if (QWizard* host = wizard())
        host->next();
}

void InstallerInstallPage::CancelRun()
{
    if (!mWorker || mCancelled)
        return;
    mCancelled = true;
    for (const auto& plan : mPlans)
        plan->Cancel();
}

void InstallerInstallPage::ShowRunning(bool running)
{
    mProgress->setVisible(running);
    // The wizard sets its buttons afresh on this signal: Back is held off after it.
    emit completeChanged();
    if (QWizard* host = wizard())
        host->button(QWizard::BackButton)->setEnabled(!running);
}
