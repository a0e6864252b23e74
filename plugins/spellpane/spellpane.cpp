#include "plugins/spellpane/spellpane.h"

#include "plugins/spellpane/SpellingInstallPlan.h"
#include "plugins/spellpane/SpellingRecord.h"
#include "plugins/spellpane/SpellingStrings.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

QLabel* WrappedLabel(const char* key, QWidget* parent)
{
    auto* label = new QLabel(SpellingStrings::Text(key), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

spellpane::spellpane(SpellingSetup setup, QWidget* parent)
    : InstallerPane(parent), languageTable(new QListWidget(this)), mSetup(std::move(setup))
{
    languageTable->setObjectName(QStringLiteral("languageTable"));
    languageTable->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel("Choose", this));
    layout->addWidget(languageTable);
    layout->addWidget(WrappedLabel("SystemWide", this));
    connect(languageTable, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { doubleClickLanguage(item); });
}

QString spellpane::Title() const
{
    return SpellingStrings::Text("PaneTitle");
}

QWidget* spellpane::InitialKeyView() const
{
    return languageTable;
}

void spellpane::WillEnterPane(InstallerDirection)
{
    const SpellingRecord record(mSetup.userFolder);
    mChoices = LanguageChoices::Read(LanguageSource(mSetup.machineRoot), *mSetup.runner, record.Names());
    ShowChoices();
}

void spellpane::ShowChoices()
{
    const QString chosen = languageTable->currentItem() != nullptr ? languageTable->currentItem()->text() : QString();
    languageTable->clear();
    for (const LanguageChoices::Choice& choice : mChoices) {
        auto* item = new QListWidgetItem(choice.label, languageTable);
        if (choice.installed)
            item->setFlags(Qt::NoItemFlags);
    }
    // The row chosen before stays chosen while it can be; otherwise "None".
    const QList<QListWidgetItem*> same = languageTable->findItems(chosen, Qt::MatchExactly);
    languageTable->setCurrentRow(!same.isEmpty() && (same.front()->flags() & Qt::ItemIsSelectable)
                                     ? languageTable->row(same.front())
                                     : 0);
}

void spellpane::DidExitPane(InstallerDirection direction)
{
    if (direction == InstallerDirection::Forward)
        paneExiting();
    else
        mPlan.reset();
}

void spellpane::paneExiting()
{
    mPlan.reset();
    const int row = languageTable->currentRow();
    const QListWidgetItem* item = languageTable->currentItem();
    if (row <= 0 || row >= static_cast<int>(mChoices.size()) || item == nullptr || !item->isSelected())
        return;
    const LanguageChoices::Choice& choice = mChoices[static_cast<std::size_t>(row)];
    if (choice.kind != LanguageChoices::Kind::None && !choice.installed)
        mPlan = std::make_shared<SpellingInstallPlan>(mSetup, choice);
}

void spellpane::doubleClickLanguage(QListWidgetItem* item)
{
    if (item == nullptr || !(item->flags() & Qt::ItemIsSelectable))
        return;
    languageTable->setCurrentItem(item);
    paneExiting();
    GotoNextPane();
}
