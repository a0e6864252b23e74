/*
 * Builds the panel's controls and carries their states to and from the print job through the host.
 * PanelsFor picks the host that Read and Write use, and View builds the controls when there is no
 * live view. RestoreValues and SaveValues use those controls directly, so View has to run before
 * them. User actions mostly write straight to the job, while the chosen character and revision
 * names are written only by SaveValues.
 */
#include "plugins/printpane/printpane.h"

#include "Common/OBScriptPrintSettingKeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <optional>

using namespace OBScriptPrintSettingKeys;

namespace {

// Each tag is at once a button id in mPagesOrScenes, the number stored under kPagesOrScenesKey and
// the argument that tells the two range fields apart.
constexpr int kPageRangeTag = 0;
constexpr int kSceneRangeTag = 1;
// Positions in the revisionRadio list: 1 is the choice that needs the revisions pop-up, 3 the
// highest id, which bounds both stored values and the layout loop.
constexpr int kSelectedRevisionSet = 1;
constexpr int kLastRevisionSet = 3;

template <class Control>
Control* Named(QWidget* view, const char* name, Control* control)
{
    control->setObjectName(QLatin1String(name));
    // The parent owns the control, so deleting the view deletes every control made here.
    control->setParent(view);
    return control;
}

QLineEdit* RangeField(QWidget* view, const char* name, int tag)
{
    QLineEdit* field = Named(view, name, new QLineEdit);
    field->setProperty("tag", tag);
    return field;
}

QComboBox* PopUp(QWidget* view, const char* name, const QStringList& items)
{
    QComboBox* popUp = Named(view, name, new QComboBox);
    popUp->addItems(items);
    return popUp;
}

// A radio button a cell; each cell's id is its tag.
QButtonGroup* RadioMatrix(QWidget* view, const char* name, const QStringList& cells)
{
    auto* group = new QButtonGroup(view);
    group->setObjectName(QLatin1String(name));
    for (int tag = 0; tag < cells.size(); ++tag)
        group->addButton(new QRadioButton(cells[tag], view), tag);
    // Needs at least one cell. The group is exclusive by default, so checking another button later
    // unchecks this one.
    group->button(0)->setChecked(true);
    return group;
}

// Empty for a missing value and for one that does not convert, so callers can tell "nothing
// stored" from a stored 0.
std::optional<int> Number(const QVariant& value)
{
    bool converted = false;
    const int number = value.toInt(&converted);
    return value.isValid() && converted ? std::optional<int>(number) : std::nullopt;
}

} // namespace

QList<PrintDialogPanel*> printpane::PanelsFor(const QString& dialogType, PrintDialogHost& host)
{
    if (dialogType != QLatin1String(PrintDialog::kApplicationPrintDialogType)
        || host.DocumentType() != QLatin1String(kScreenplayDocumentType)) {
        // Without a host, Read finds nothing and Write does nothing, so a refused dialog cannot
        // touch the previous job.
        mHostInfo = nullptr;
        return {};
    }
    // Only the address is kept; the host has to stay alive while the panel is in use.
    mHostInfo = &host;
    return {this};
}

QString printpane::Name() const
{
    return QStringLiteral("Ombrel");
}

QString printpane::Kind() const
{
    return QStringLiteral("org.ombrel.printpane");
}

QWidget* printpane::View()
{
    // The QPointer turns null when the view is deleted, which is what triggers a rebuild. The
    // plain control pointers are stale from then until BuildAccessory sets them again.
    if (mView.isNull())
        BuildAccessory();
    return mView;
}

// The accessory's controls, each named as the field that holds it.
void printpane::BuildAccessory()
{
    mView = new QWidget;
    QWidget* view = mView;
    mCustomPageRange = RangeField(view, "customPageRange", kPageRangeTag);
    mCustomSceneRange = RangeField(view, "customSceneRange", kSceneRangeTag);
    mPagesOrScenes = RadioMatrix(view, "pagesOrScenes", {tr("Pages:"), tr("Scenes:")});
    mOddOrEventPages = PopUp(view, "oddOrEventPages", {tr("All Pages"), tr("Odd Pages Only"), tr("Even Pages Only")});
    mCharacterName = PopUp(view, "characterName", {tr("None")});
    mTopOfPage = Named(view, "topOfPage", new QCheckBox(tr("Start each side at the top of a page")));
    // Matches the initial "None"; CharacterSide enables the box once a character is chosen.
    mTopOfPage->setEnabled(false);
    mRevisionRadio = RadioMatrix(view, "revisionRadio",
                                 {tr("All pages"), tr("Pages with revision:"), tr("Revised pages"), tr("Unrevised pages")});
    mRevisions = PopUp(view, "revisions", {});
    mRevisions->setEnabled(false);
    mTitlePage = Named(view, "titlePage", new QCheckBox(tr("Include title page")));
    mRevisionInColor = Named(view, "revisionInColor", new QCheckBox(tr("Print revisions in color")));
    mTextInColor = Named(view, "textInColor", new QCheckBox(tr("Print colored text in color")));
    mBackToFront = Named(view, "backToFront", new QCheckBox(tr("Print back to front")));
    mFormatScan = Named(view, "formatScan", new QCheckBox(tr("Check the format before printing")));

    auto* grid = new QGridLayout(view);
    grid->addWidget(mPagesOrScenes->button(kPageRangeTag), 0, 0);
    grid->addWidget(mCustomPageRange, 0, 1);
    grid->addWidget(mPagesOrScenes->button(kSceneRangeTag), 1, 0);
    grid->addWidget(mCustomSceneRange, 1, 1);
    grid->addWidget(new QLabel(tr("Print:"), view), 2, 0);
    grid->addWidget(mOddOrEventPages, 2, 1);
    grid->addWidget(new QLabel(tr("Character sides:"), view), 3, 0);
    grid->addWidget(mCharacterName, 3, 1);
    grid->addWidget(mTopOfPage, 4, 1);
    // The four buttons take rows 5 to 8, with the pop-up in row 6 beside its own button; the check
    // boxes then start at row 9.
    for (int tag = 0; tag <= kLastRevisionSet; ++tag)
        grid->addWidget(mRevisionRadio->button(tag), 5 + tag, 0);
    grid->addWidget(mRevisions, 5 + kSelectedRevisionSet, 1);
    int row = 5 + kLastRevisionSet + 1;
    for (QCheckBox* box : {mTitlePage, mRevisionInColor, mTextInColor, mBackToFront, mFormatScan})
        grid->addWidget(box, row++, 0, 1, 2);
    ShowStoredRangeChoice();
    ConnectActions();
}

// A new view starts as the last dialog's view ended, so that it shows the range choice the job still holds and
// typing a page range after a print by scenes switches the job back to pages.
void printpane::ShowStoredRangeChoice()
{
    const std::optional<int> choice = Number(Read(kPagesOrScenesKey));
    // With nothing stored, the page choice set by RadioMatrix stands; any number other than 0 is
    // shown as scenes.
    if (!choice || *choice == kPageRangeTag)
        return;
    mPagesOrScenes->button(kSceneRangeTag)->setChecked(true);
    mCustomSceneRange->setText(Read(kSceneRangeOverrideKey).toString());
}

// The signals used here come from user actions, not from setChecked, setText or setCurrentIndex,
// so restoring a control does not write its value back.
void printpane::ConnectActions()
{
    connect(mCustomPageRange, &QLineEdit::editingFinished, this, &printpane::CustomPageRange);
    connect(mCustomSceneRange, &QLineEdit::editingFinished, this, &printpane::CustomSceneRange);
    connect(mCustomPageRange, &QLineEdit::textEdited, this, [this] { ControlTextDidBeginEditing(kPageRangeTag); });
    connect(mCustomSceneRange, &QLineEdit::textEdited, this, [this] { ControlTextDidBeginEditing(kSceneRangeTag); });
    connect(mOddOrEventPages, &QComboBox::activated, this, &printpane::OddOrEvenPage);
    connect(mCharacterName, &QComboBox::activated, this, &printpane::CharacterSide);
    connect(mRevisionRadio, &QButtonGroup::idClicked, this, &printpane::RevisionSet);
    connect(mPagesOrScenes, &QButtonGroup::idClicked, this, &printpane::PagesOrScenesChange);
    // The key pointer is copied into the lambda because the pairs live in a temporary array that
    // is gone after the loop.
    for (const auto& [box, key] : CheckBoxes())
        connect(box, &QCheckBox::clicked, this, [this, key = key](bool on) { Write(key, on); });
}

// Missing numbers leave their control as it is, and numbers out of range fall back to 0: a stored
// odd/even value of 3 selects item 0 of the three. The page range is emptied in both the field and
// the job. The revision button is restored before AddRevisions, which reads it to enable the
// pop-up.
bool printpane::RestoreValues()
{
    RestoreCheckBoxes();
    if (const std::optional<int> pages = Number(Read(kOddEvenAllPagesKey)))
        mOddOrEventPages->setCurrentIndex(*pages >= 0 && *pages < mOddOrEventPages->count() ? *pages : 0);
    mCustomPageRange->clear();
    Write(kPageRangeOverrideKey, QString(""));
    if (const std::optional<int> set = Number(Read(kRevisionSetKey)))
        mRevisionRadio->button(*set >= 0 && *set <= kLastRevisionSet ? *set : 0)->setChecked(true);
    RestoreCharacters();
    AddRevisions();
    return true;
}

// Both ConnectActions and RestoreCheckBoxes walk this list, so a box added here is written and
// restored alike; the array size has to grow with it.
std::array<std::pair<QCheckBox*, const char*>, 6> printpane::CheckBoxes() const
{
    return {{{mRevisionInColor, kRevisionsInColorKey},
             {mTitlePage, kIncludeTitlePageKey},
             {mTextInColor, kTextInColorKey},
             {mBackToFront, kBackToFrontKey},
             {mFormatScan, kFormatScanKey},
             {mTopOfPage, kCharSidesToTopOfPageKey}}};
}

// A box is on only for a stored true.
void printpane::RestoreCheckBoxes()
{
    for (const auto& [box, key] : CheckBoxes()) {
        const QVariant value = Read(key);
        // A stored number 1 clears the box, since its type is not Bool; a missing value leaves the
        // box unchanged.
        if (value.isValid())
            box->setChecked(value.typeId() == QMetaType::Bool && value.toBool());
    }
}

// Item 0 stays; the names of an earlier restore give way to these.
void printpane::RestoreCharacters()
{
    const QVariant names = Read(kCharacterSidesKey);
    if (names.isValid()) {
        // Removes at index 1 each time because later items move down: a count of 4 goes to 3, 2,
        // then 1.
        while (mCharacterName->count() > 1)
            mCharacterName->removeItem(1);
        mCharacterName->addItems(names.toStringList());
    }
    mCharacterName->setCurrentIndex(0);
}

void printpane::AddRevisions()
{
    const QVariant names = Read(kRevisionsKey);
    if (names.isValid()) {
        mRevisions->clear();
        mRevisions->addItems(names.toStringList());
    }
    // A stored name that the list lacks gives -1, and the pop-up keeps its current item.
    const int selected = mRevisions->findText(Read(kSelectedRevisionKey).toString());
    if (selected >= 0)
        mRevisions->setCurrentIndex(selected);
    mRevisions->setEnabled(mRevisionRadio->checkedId() == kSelectedRevisionSet);
}

// Also the two ranges, so that a range typed but not yet committed prints.
bool printpane::SaveValues()
{
    const int character = mCharacterName->currentIndex();
    // "None" is translated text, not a character, so item 0 writes an invalid QVariant instead of
    // its label.
    Write(kCharacterSideKey, character > 0 ? QVariant(mCharacterName->currentText()) : QVariant());
    Write(kSelectedRevisionKey, mRevisions->currentIndex() >= 0 ? mRevisions->currentText() : QString(""));
    CustomPageRange();
    CustomSceneRange();
    return true;
}

void printpane::CustomPageRange()
{
    Write(kPageRangeOverrideKey, mCustomPageRange->text());
}

void printpane::CustomSceneRange()
{
    Write(kSceneRangeOverrideKey, mCustomSceneRange->text());
}

void printpane::OddOrEvenPage()
{
    const int index = mOddOrEventPages->currentIndex();
    // The item order is the stored number: 0 all, 1 odd, 2 even. No selection (-1) also becomes 0.
    Write(kOddEvenAllPagesKey, index == 1 || index == 2 ? index : 0);
}

void printpane::CharacterSide()
{
    // Only adjusts the dependent check box; the name itself waits for SaveValues.
    mTopOfPage->setEnabled(mCharacterName->currentIndex() > 0);
}

void printpane::RevisionSet()
{
    const int set = mRevisionRadio->checkedId();
    Write(kRevisionSetKey, set);
    mRevisions->setEnabled(set == kSelectedRevisionSet);
}

// Reads the checked button, so the radio has to be switched before this is called.
void printpane::PagesOrScenesChange()
{
    const int tag = mPagesOrScenes->checkedId();
    Write(kPagesOrScenesKey, tag);
    (tag == kPageRangeTag ? mCustomPageRange : mCustomSceneRange)->setFocus();
}

// Runs on every keystroke, but after the first the radio already matches and only the clearing
// repeats. Clearing in code does not emit textEdited, so the two fields cannot keep emptying each
// other. Typing "5" as a scene while pages are selected stores 1 and empties the page field.
void printpane::ControlTextDidBeginEditing(int tag)
{
    UpdatePagesOrScenesRadio(tag);
    (tag == kPageRangeTag ? mCustomSceneRange : mCustomPageRange)->clear();
}

void printpane::UpdatePagesOrScenesRadio(int tag)
{
    // Keeps later keystrokes from writing the same choice and moving the focus again.
    if (mPagesOrScenes->checkedId() == tag)
        return;
    mPagesOrScenes->button(tag)->setChecked(true);
    // Called directly because setChecked does not emit idClicked.
    PagesOrScenesChange();
}

void printpane::Write(const char* key, const QVariant& value)
{
    if (mHostInfo != nullptr)
        mHostInfo->SetValue(QLatin1String(key), value);
}

QVariant printpane::Read(const char* key) const
{
    // The invalid QVariant reads as "nothing stored" in the restore methods.
    return mHostInfo != nullptr ? mHostInfo->Value(QLatin1String(key)) : QVariant();
}
