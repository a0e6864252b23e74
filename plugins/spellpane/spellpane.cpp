/*
 * Shows the languages on offer and turns the selected row into an install plan. Each reading runs
 * on its own thread, which fills mReadChoices; ReadingEnded then moves them to mChoices on the
 * window's thread and fills the list. A set mReader means that a reading is going on, and
 * isComplete and the double-click depend on it. Rows and mChoices share their order, so a row
 * number is also an index into mChoices.
 */
#include "plugins/spellpane/spellpane.h"

#include "plugins/spellpane/SpellingInstallPlan.h"
#include "plugins/spellpane/SpellingRecord.h"
#include "plugins/spellpane/SpellingStrings.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QThread>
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
    : InstallerPane(parent), languageTable(new QListWidget(this)), mBusy(new QProgressBar(this)),
      mSetup(std::move(setup))
{
    languageTable->setObjectName(QStringLiteral("languageTable"));
    languageTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // apt tells nothing of how far it has come: the bar only shows that the reading goes on.
    mBusy->setObjectName(QStringLiteral("readingProgress"));
    // Equal limits of 0 make a QProgressBar show a moving busy sign instead of a percentage.
    mBusy->setRange(0, 0);
    mBusy->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel("Choose", this));
    layout->addWidget(languageTable);
    layout->addWidget(mBusy);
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

// The thread uses mSetup and writes mReadChoices, so it must have ended before the members go.
// Cancel comes first to shorten the wait; Resume makes the runner usable again for others who
// share it, such as an install plan.
spellpane::~spellpane()
{
    if (!mReader)
        return;
    mSetup.runner->Cancel();
    mReader->wait();
    mSetup.runner->Resume();
}

void spellpane::WillEnterPane(InstallerDirection)
{
    // A reading begun on an earlier entry goes on and shows its rows when it ends.
    if (!mReader)
        StartReading(SpellingRecord(mSetup.userFolder).Names());
}

bool spellpane::isComplete() const
{
    return !mReader && InstallerPane::isComplete();
}

void spellpane::StartReading(std::set<std::string> installed)
{
    // The installed names are read before the thread starts and moved into it, so the thread
    // shares no set with the pane.
    mReader.reset(QThread::create([this, installed = std::move(installed)] {
        mReadChoices = LanguageChoices::Read(LanguageSource(mSetup.machineRoot), *mSetup.runner, installed);
    }));
    // With the pane as context, Qt runs ReadingEnded on the pane's thread, where widgets may be
    // touched.
    connect(mReader.get(), &QThread::finished, this, [this] { ReadingEnded(); });
    languageTable->setEnabled(false);
    mBusy->show();
    // mReader is set by now, so whoever asks isComplete on this signal gets false.
    emit completeChanged();
    mReader->start();
}

void spellpane::WaitUntilRead()
{
    if (mReader)
        mReader->wait();
    ReadingEnded();
}

// Once for each reading: its end signal finds the reading taken already when WaitUntilRead took it first.
void spellpane::ReadingEnded()
{
    if (!mReader)
        return;
    // The finished signal is sent from the thread shortly before it really ends, and a QThread
    // must not be destroyed while it still runs.
    mReader->wait();
    mReader.reset();
    mChoices = std::move(mReadChoices);
    mReadChoices.clear();
    mBusy->hide();
    languageTable->setEnabled(true);
    ShowChoices();
    emit completeChanged();
}

void spellpane::ShowChoices()
{
    // The text is copied before clear(), which deletes the items. Rows are matched by label
    // because their numbers can change from one reading to the next.
    const QString chosen = languageTable->currentItem() != nullptr ? languageTable->currentItem()->text() : QString();
    languageTable->clear();
    for (const LanguageChoices::Choice& choice : mChoices) {
        auto* item = new QListWidgetItem(choice.label, languageTable);
        if (choice.installed)
            item->setFlags(Qt::NoItemFlags);
    }
    // The row chosen before stays chosen while it can be; otherwise "None".
    const QList<QListWidgetItem*> same = languageTable->findItems(chosen, Qt::MatchExactly);
    // An installed row has no flags and so cannot be selected: if the chosen language has been
    // installed since, the choice falls back to row 0.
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
    // An earlier plan goes first, so each early return below leaves none.
    mPlan.reset();
    const int row = languageTable->currentRow();
    const QListWidgetItem* item = languageTable->currentItem();
    // Row 0 is "None" and -1 means no current row. The item must also be selected, as a list's
    // current row need not be.
    if (row <= 0 || row >= static_cast<int>(mChoices.size()) || item == nullptr || !item->isSelected())
        return;
    const LanguageChoices::Choice& choice = mChoices[static_cast<std::size_t>(row)];
    if (choice.kind != LanguageChoices::Kind::None && !choice.installed)
        mPlan = std::make_shared<SpellingInstallPlan>(mSetup, choice);
}

void spellpane::doubleClickLanguage(QListWidgetItem* item)
{
    if (item == nullptr || mReader || !(item->flags() & Qt::ItemIsSelectable))
        return;
    // paneExiting reads the list's current row, so the clicked item is made current first; the
    // plan then stands before the pane is left.
    languageTable->setCurrentItem(item);
    paneExiting();
    GotoNextPane();
}
