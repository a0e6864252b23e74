/*
 * Runs a modal dialog with two lists, the items allowed on a toolbar and the items it now shows,
 * and turns the second list into the answer. A row shows a label but carries the item's identifier
 * in its data; the buttons copy and the answer reads that identifier, so labels need not be
 * unique. The buttons change the right-hand list widget and leave the question alone, so an edit
 * counts once the dialog is accepted and its rows are read from top to bottom.
 */
#include "platform/qt-hosts/QtCustomizeToolbarDialog.h"

#include "platform/toolbox/QtStrings.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

constexpr int kIdentifierRole = Qt::UserRole;

// An identifier that has no label is shown as itself, so a toolbar may hold items that are missing
// from the allowed ones. The item belongs to the caller until a list takes it.
QListWidgetItem* NewItem(const std::string& identifier, const std::map<std::string, std::string>& labels)
{
    const auto found = labels.find(identifier);
    auto* item = new QListWidgetItem(FromRoman(found != labels.end() ? found->second : identifier));
    item->setData(kIdentifierRole, FromRoman(identifier));
    return item;
}

void Fill(QListWidget& list, const std::vector<std::string>& identifiers, const std::map<std::string, std::string>& labels)
{
    // Clearing deletes the old rows, which lets the default set replace whatever the user had
    // arranged.
    list.clear();
    for (const std::string& identifier : identifiers)
        list.addItem(NewItem(identifier, labels));
}

// Moves the selected row by the step and keeps it selected, so repeated clicks carry the same item
// along. Without a selection the row is -1 and nothing happens; of three rows, the last has row 2,
// and a step of 1 gives 3, which is past the end.
void MoveCurrent(QListWidget& list, int step)
{
    const int row = list.currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= list.count())
        return;
    // Taking an item hands it over undeleted, so the same object can go back in at its new row.
    QListWidgetItem* item = list.takeItem(row);
    list.insertItem(target, item);
    list.setCurrentRow(target);
}

QPushButton* AddButton(QVBoxLayout& column, const char* text)
{
    auto* button = new QPushButton(QObject::tr(text));
    column.addWidget(button);
    return button;
}

} // namespace

OBAnswer AskCustomizeToolbar(const OBQuestion& question)
{
    std::map<std::string, std::string> labels;
    std::vector<std::string> allowed;
    for (const OBToolbarItemName& name : question.mToolbarAllowed) {
        labels[name.mIdentifier] = name.mLabel;
        allowed.push_back(name.mIdentifier);
    }
    QDialog dialog;
    dialog.setWindowTitle(FromRoman(question.mTitle.empty() ? std::string("Customize Toolbar") : question.mTitle));
    auto* grid = new QGridLayout(&dialog);
    auto* available = new QListWidget;
    auto* shown = new QListWidget;
    Fill(*available, allowed, labels);
    Fill(*shown, question.mToolbarCurrent, labels);
    grid->addWidget(new QLabel(QObject::tr("Available items:")), 0, 0);
    grid->addWidget(new QLabel(QObject::tr("Toolbar items:")), 0, 2);
    grid->addWidget(available, 1, 0);
    grid->addWidget(shown, 1, 2);
    auto* column = new QVBoxLayout;
    grid->addLayout(column, 1, 1);
    // The copy goes below the selected row; with none selected the row is -1, so it goes in at 0,
    // the top. An item that is already shown can be added again.
    QObject::connect(AddButton(*column, "Add →"), &QPushButton::clicked, &dialog, [&] {
        if (QListWidgetItem* chosen = available->currentItem())
            shown->insertItem(shown->currentRow() + 1, NewItem(ToRoman(chosen->data(kIdentifierRole).toString()), labels));
    });
    // Deleting an item also takes it out of its list, and deleting null, when no row is selected,
    // does nothing.
    QObject::connect(AddButton(*column, "← Remove"), &QPushButton::clicked, &dialog, [&] { delete shown->currentItem(); });
    QObject::connect(AddButton(*column, "Move Up"), &QPushButton::clicked, &dialog, [&] { MoveCurrent(*shown, -1); });
    QObject::connect(AddButton(*column, "Move Down"), &QPushButton::clicked, &dialog, [&] { MoveCurrent(*shown, 1); });
    QObject::connect(AddButton(*column, "Use Default Set"), &QPushButton::clicked, &dialog,
                     [&] { Fill(*shown, question.mToolbarDefault, labels); });
    column->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 3);
    OBAnswer answer;
    if (dialog.exec() != QDialog::Accepted)
        return answer;
    answer.mChoice = OBAnswer::kOK;
    for (int row = 0; row < shown->count(); ++row)
        answer.mToolbarItems.push_back(ToRoman(shown->item(row)->data(kIdentifierRole).toString()));
    return answer;
}
