// The setup program's language pane: the user chooses one spelling and thesaurus language, from the machine's
// dictionaries or from apt's packages, to be installed for them alone. Leaving forward leaves the chosen row as the
// plan; a double-click chooses and moves on. The list is read afresh on every entry, off the window's thread (apt
// may take a minute), with a busy bar meanwhile; the pane cannot be left forward until it is read.
#pragma once

#include "platform/installer/InstallerPane.h"
#include "plugins/spellpane/LanguageChoices.h"
#include "plugins/spellpane/SpellingSetup.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QThread;

class spellpane : public InstallerPane {
public:
    explicit spellpane(SpellingSetup setup, QWidget* parent = nullptr);
    // A reading still going is stopped and waited for.
    ~spellpane() override;

    QString Title() const override;
    QWidget* InitialKeyView() const override;
    void WillEnterPane(InstallerDirection direction) override;
    void DidExitPane(InstallerDirection direction) override;
    std::shared_ptr<InstallerPlan> Plan() const override { return mPlan; }
    bool isComplete() const override;
    bool IsReading() const { return mReader != nullptr; }
    // Blocks until a reading going on ends, and shows its rows as its end would.
    void WaitUntilRead();

private:
    void StartReading(std::set<std::string> installed);
    void ReadingEnded();
    void ShowChoices();
    // Makes the selected row the plan; "None", or no row, leaves none.
    void paneExiting();
    void doubleClickLanguage(QListWidgetItem* item);

    QListWidget* languageTable;
    QProgressBar* mBusy;
    SpellingSetup mSetup;
    std::vector<LanguageChoices::Choice> mChoices;
    // Written by the reading's thread only while it goes; taken here once it has ended.
    std::vector<LanguageChoices::Choice> mReadChoices;
    std::unique_ptr<QThread> mReader;
    std::shared_ptr<InstallerPlan> mPlan;
};
