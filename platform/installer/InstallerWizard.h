// The setup program: a welcome page, the panes of its plug-ins, Install and Finish. It tells each pane when the
// user enters or leaves it, and which way, and hands the panes' plans to Install.
#pragma once

#include <QList>
#include <QWizard>

class InstallerInstallPage;
class InstallerPane;
class QLabel;

class InstallerWizard : public QWizard {
public:
    // The panes are the wizard's from here on.
    explicit InstallerWizard(const QList<InstallerPane*>& panes, QWidget* parent = nullptr);

    // The panes of the installer plug-ins in the folder.
    static QList<InstallerPane*> PanesOfFolder(const QString& folder);
    // Shows the setup with the installation's plug-ins and runs until the user closes it; the exit status.
    static int RunInstalled();

    const QList<InstallerPane*>& Panes() const { return mPanes; }
    InstallerInstallPage& InstallPage() const { return *mInstall; }
    int InstallPageId() const { return mInstallId; }
    // While Install runs, Cancel stops the run and stays; otherwise it closes the setup.
    void reject() override;

private:
    void AddPane(InstallerPane* pane);
    void CurrentPageChanged(int id);
    InstallerPane* PaneOf(int id) const;
    void EnterInstall();
    void EnterFinish();

    QList<InstallerPane*> mPanes;
    InstallerInstallPage* mInstall;
    QLabel* mFinishText;
    int mInstallId = -1;
    int mFinishId = -1;
    int mCurrentId = -1;
};
