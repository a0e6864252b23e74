// The setup program's language pane: the user chooses one spelling and thesaurus language, from the machine's
// dictionaries or from apt's packages, to be installed for them alone. Leaving forward leaves the chosen row as the
// plan; a double-click chooses and moves on. The list is read afresh on every entry.
#pragma once

#include "platform/installer/InstallerPane.h"
#include "plugins/spellpane/LanguageChoices.h"
#include "plugins/spellpane/SpellingSetup.h"

#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;

class spellpane : public InstallerPane {
public:
    explicit spellpane(SpellingSetup setup, QWidget* parent = nullptr);

    QString Title() const override;
    QWidget* InitialKeyView() const override;
    void WillEnterPane(InstallerDirection direction) override;
    void DidExitPane(InstallerDirection direction) override;
    std::shared_ptr<InstallerPlan> Plan() const override { return mPlan; }

private:
    void ShowChoices();
    // Makes the selected row the plan; "None", or no row, leaves none.
    void paneExiting();
    void doubleClickLanguage(QListWidgetItem* item);

    QListWidget* languageTable;
    SpellingSetup mSetup;
    std::vector<LanguageChoices::Choice> mChoices;
    std::shared_ptr<InstallerPlan> mPlan;
};
