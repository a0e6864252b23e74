// A pane of the setup program: a wizard page that hears when the user enters and leaves it, and in which direction,
// and may leave a plan for the Install step. Header only, so that a pane's plug-in links no library of the program.
#pragma once

#include "platform/installer/InstallerPlan.h"

#include <QWizard>
#include <QWizardPage>

#include <memory>

enum class InstallerDirection { Forward, Backward };

class InstallerPane : public QWizardPage {
public:
    using QWizardPage::QWizardPage;

    virtual QString Title() const = 0;
    // The control that has the keyboard when the pane shows.
    virtual QWidget* InitialKeyView() const = 0;
    virtual void WillEnterPane(InstallerDirection direction) = 0;
    virtual void DidExitPane(InstallerDirection direction) = 0;
    // What Install carries out for this pane; none when there is nothing to do.
    virtual std::shared_ptr<InstallerPlan> Plan() const = 0;

    // Moves the setup on to the next page, as its Continue button does; nothing outside a setup.
    void GotoNextPane()
    {
        if (QWizard* host = wizard())
            host->next();
    }
};
