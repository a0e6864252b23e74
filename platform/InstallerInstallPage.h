// The setup program's Install step: shows what the panes left to do, and carries it out when the user presses
// Install. A failure keeps the user on the page, with the reason, free to go back and choose again.
#pragma once

#include "platform/InstallerPlan.h"

#include <QWizardPage>

#include <memory>
#include <vector>

class QLabel;

class InstallerInstallPage : public QWizardPage {
public:
    explicit InstallerInstallPage(QWidget* parent = nullptr);

    // The plans of the panes, as the user left them on the way here.
    void SetPlans(std::vector<std::shared_ptr<InstallerPlan>> plans);
    // What the last Install did, a sentence a plan; empty before it ran.
    const QStringList& Results() const { return mResults; }

    bool validatePage() override;

private:
    QLabel* mText;
    std::vector<std::shared_ptr<InstallerPlan>> mPlans;
    QStringList mResults;
};
