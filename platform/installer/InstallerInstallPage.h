// The setup program's Install step: shows what the panes left to do, and carries it out when the user presses
// Install. The work runs off the window's thread, which shows that it goes on and offers Cancel; a failure or a
// cancel keeps the user on the page, with the reason, free to go back and choose again.
#pragma once

#include "platform/installer/InstallerPlan.h"

#include <QStringList>
#include <QWizardPage>

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QThread;

class InstallerInstallPage : public QWizardPage {
public:
    explicit InstallerInstallPage(QWidget* parent = nullptr);
    // A run still going is cancelled and waited for.
    ~InstallerInstallPage() override;

    // The plans of the panes, as the user left them on the way here.
    void SetPlans(std::vector<std::shared_ptr<InstallerPlan>> plans);
    // What the last Install did, a sentence a plan; empty before it ran.
    const QStringList& Results() const { return mResults; }
    bool IsRunning() const { return mWorker != nullptr; }
    // Blocks until a run going on ends, and takes its outcome as its end would.
    void WaitUntilDone();
    // Asks the run going on to stop; it ends as a failure.
    void CancelRun();

    // Install starts the run and stays; the run's success moves on.
    bool validatePage() override;
    bool isComplete() const override;

private:
    void Start();
    void CarryOutPlans();
    void RunEnded();
    void ShowRunning(bool running);

    QLabel* mText;
    QProgressBar* mProgress;
    std::vector<std::shared_ptr<InstallerPlan>> mPlans;
    QStringList mResults;
    // Written by the run's thread only while it goes; read here once it has ended.
    QStringList mRunResults;
    bool mRunSucceeded = false;
    std::atomic<bool> mCancelled{false};
    std::unique_ptr<QThread> mWorker;
    // Set between a run's success and the step forward it makes.
    bool mSucceeded = false;
};
