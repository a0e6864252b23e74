/*
 * Answers the program's questions with Qt dialogs: Ask picks a method by the question's kind, and
 * that method builds a dialog, runs it modally and packs the result into an answer. Texts pass
 * through FromRoman and ToRoman, while file paths use Qt's file name encoding. A dialog that is
 * turned down gives a cancelled answer, and the fields beyond the choice are filled where the
 * method has something to report. Printing goes furthest, as the plug-ins' panels share the job's
 * values through the dialog's properties.
 */
#include "platform/qt-hosts/QtUserInteraction.h"

#include "Core/Common/graphics/OBCursor.h"
#include "platform/toolbox/Cursors.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/qt-hosts/PanelledPrintDialog.h"
#include "platform/qt-hosts/PrintDialogPlugins.h"
#include "platform/qt-hosts/QtCustomizeToolbarDialog.h"
#include "platform/qt-hosts/QtPrintDialogHost.h"
#include "platform/qt-hosts/QtPrintSettingValues.h"
#include "platform/toolbox/QtStrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Paths travel in the encoding of the file system and not in that of the labels, so a chosen name
// leads back to the same file.
std::string ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString ExtensionFilter(const std::vector<std::string>& extensions)
{
    // An empty filter makes the file dialog show all files.
    if (extensions.empty())
        return {};
    QStringList patterns;
    // The extension matches written all in lower or all in upper case.
    for (const std::string& extension : extensions) {
        const QString dotted = FromRoman(extension);
        // The extension brings its own dot: ".txt" gives "*.txt *.TXT".
        patterns << "*" + dotted.toLower() << "*" + dotted.toUpper();
    }
    return patterns.join(' ');
}

// Each kind by its name and patterns; Qt's file list matches them without regard to case.
QStringList NameFilters(const std::vector<OBFileFilter>& kinds)
{
    // The result has one entry for each kind, in the same order, so that AskSaveAs can use a
    // filter's index as the index of its kind.
    QStringList filters;
    for (const OBFileFilter& kind : kinds) {
        QStringList patterns;
        for (const std::string& extension : kind.mExtensions)
            patterns << "*" + FromRoman(extension).toLower();
        // A kind "Text" with ".txt" and ".log" reads "Text (*.txt *.log)"; a kind without
        // extensions gets "(*)" and matches every file.
        filters << FromRoman(kind.mName) + " (" + (patterns.isEmpty() ? QString("*") : patterns.join(' ')) + ")";
    }
    return filters;
}

// Without a folder of its own, the user's documents folder, or home while there is none.
QString StartFolder(const std::string& folder)
{
    if (!folder.empty())
        return FromPath(folder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Numbers without a case of their own, 1 among them, get the information icon.
QMessageBox::Icon IconOf(std::int32_t alertType)
{
    switch (alertType) {
    case 0: return QMessageBox::Critical;
    case 2: return QMessageBox::Warning;
    default: return QMessageBox::Information;
    }
}

// Adds a button unless its text is empty; one blank means Qt's standard text.
QAbstractButton* AddButton(QMessageBox& box, const std::string& text, QMessageBox::StandardButton standard,
                           QMessageBox::ButtonRole role)
{
    if (text.empty())
        return nullptr;
    // A standard button brings its role along with its text, so the role passed in counts just for
    // a button with a text of its own.
    if (text == OBQuestion::kStandardButton)
        return box.addButton(standard);
    return box.addButton(FromRoman(text), role);
}

OBAnswer Answer(OBAnswer::Choice choice)
{
    OBAnswer answer;
    answer.mChoice = choice;
    return answer;
}

// Null when the question has no check box.
QCheckBox* MakeCheckBox(const OBQuestion& question)
{
    if (question.mCheckBoxText.empty())
        return nullptr;
    // Made without a parent; the message box or the layout that receives it takes it over.
    auto* box = new QCheckBox(FromRoman(question.mCheckBoxText));
    box->setChecked(question.mChecked);
    return box;
}

// The name being typed takes the suffix in place of its own, and a name typed without one gets it.
void RequireSuffix(QFileDialog& dialog, const std::string& dottedExtension)
{
    // This is the object name of the name field in Qt's own file dialog. A dialog without such a
    // field is left as it is, and so is the suffix when the kind has no extension.
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!field || dottedExtension.empty())
        return;
    // Qt wants the suffix without its dot: ".txt" becomes "txt".
    const QString suffix = FromRoman(dottedExtension).mid(1);
    QString name = field->text();
    // A dot at the very start belongs to the name: "Report.doc" becomes "Report.txt", but ".notes"
    // becomes ".notes.txt".
    if (const qsizetype dot = name.lastIndexOf('.'); dot > 0)
        name.truncate(dot);
    field->setText(name + "." + suffix);
    dialog.setDefaultSuffix(suffix);
}

std::string FirstExtension(const std::vector<OBFileFilter>& kinds, qsizetype index)
{
    // An index of -1, from a filter that was not found, gives an empty extension, which
    // RequireSuffix ignores.
    if (index < 0 || index >= static_cast<qsizetype>(kinds.size()) || kinds[index].mExtensions.empty())
        return {};
    return kinds[index].mExtensions.front();
}

// With no printer installed a printer writes PDF, and the page setup dialog warns of it on the terminal although it
// lays out the paper all the same; that one warning is dropped while the dialog is made.
class PdfPrinterWarningSilenced {
public:
    // Qt has one message handler for the whole program, so two of these objects must not overlap:
    // the second would record Handle as its own predecessor, and Handle would then call itself.
    PdfPrinterWarningSilenced() { sPrevious = qInstallMessageHandler(&Handle); }
    ~PdfPrinterWarningSilenced() { qInstallMessageHandler(sPrevious); }
    PdfPrinterWarningSilenced(const PdfPrinterWarningSilenced&) = delete;
    PdfPrinterWarningSilenced& operator=(const PdfPrinterWarningSilenced&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith("QPageSetupDialog: Cannot be used on non-native printers"))
            return;
        // Every other message goes on to the handler that was installed before.
        if (sPrevious)
            sPrevious(type, context, message);
    }

    // Static because Qt calls the handler as a plain function, with no object to hold it.
    static inline QtMessageHandler sPrevious = nullptr;
};

// A small dialog is made wide enough for the window frame to show its whole title beside the frame's buttons.
void KeepTitleWhole(QDialog& dialog)
{
    // Reads the title from the dialog, so the title has to be set first. The room for the buttons
    // grows with the font: a title 200 pixels wide in a font 20 high gives 200 + 8 * 20 = 360.
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    constexpr int kButtonsInLines = 8;
    dialog.setMinimumWidth(title.horizontalAdvance(dialog.windowTitle()) + kButtonsInLines * title.height());
}

} // namespace

OBAnswer QtUserInteraction::Ask(const OBQuestion& question)
{
    // Held until the answer has been made, and so across the whole run of the dialog.
    const StRestoreActiveWindow restore;
    // Without a default case a compiler can point out a kind that has no dialog yet; a value that
    // matches none of the cases counts as cancelled.
    switch (question.mKind) {
    case OBQuestion::Kind::Alert: return AskAlert(question);
    case OBQuestion::Kind::Text: return AskText(question);
    case OBQuestion::Kind::AutosaveQuestion: return AskAutosave(question);
    case OBQuestion::Kind::SaveChanges: return AskSaveChanges(question);
    case OBQuestion::Kind::ChooseFiles: return ChooseFiles(question);
    case OBQuestion::Kind::ChooseFolder: return ChooseFolder(question);
    case OBQuestion::Kind::SaveAs: return AskSaveAs(question);
    case OBQuestion::Kind::ChooseColor: return ChooseColor(question);
    case OBQuestion::Kind::ChooseFont: return ChooseFont(question);
    case OBQuestion::Kind::PageSetup: return AskPageSetup(question);
    case OBQuestion::Kind::Print: return AskPrint(question);
    case OBQuestion::Kind::CustomizeToolbar: return AskCustomizeToolbar(question);
    case OBQuestion::Kind::Dialog: return RunDialog(question);
    }
    return Answer(OBAnswer::kCancel);
}

OBAnswer QtUserInteraction::RunDialog(const OBQuestion& question)
{
    // A question without a dialog counts as cancelled, as does any result of the dialog other than
    // its OK.
    if (!question.mDialog)
        return Answer(OBAnswer::kCancel);
    return Answer(question.mDialog->RunModal() == OBModalDialog::kOK ? OBAnswer::kOK : OBAnswer::kCancel);
}

void QtUserInteraction::Beep()
{
    QApplication::beep();
}

bool QtUserInteraction::IsBusy() const
{
    // Busy means that a modal window or a popup such as an open menu is up, or that a mouse button
    // is held down, as in a drag.
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
           QGuiApplication::mouseButtons() != Qt::NoButton;
}

OBAnswer QtUserInteraction::AskAlert(const OBQuestion& question)
{
    // Up to three buttons are offered; those the question leaves empty come back as null and are
    // skipped below.
    QMessageBox box(IconOf(question.mAlertType), FromRoman(question.mTitle), FromRoman(question.mMessage));
    box.setInformativeText(FromRoman(question.mExplanation));
    // An alert always has a default button.
    QAbstractButton* ok = AddButton(box, question.mOKText.empty() ? OBQuestion::kStandardButton : question.mOKText,
                                    QMessageBox::Ok, QMessageBox::AcceptRole);
    QAbstractButton* cancel = AddButton(box, question.mCancelText, QMessageBox::Cancel, QMessageBox::RejectRole);
    QAbstractButton* other = AddButton(box, question.mOtherText, QMessageBox::Ignore, QMessageBox::DestructiveRole);
    // The cast holds because both ways of adding a button to a message box make a QPushButton, and
    // this one cannot be null, since its empty text was replaced above.
    box.setDefaultButton(static_cast<QPushButton*>(ok));
    // Without a cancel button Qt chooses by its own rules which button Escape presses.
    if (cancel)
        box.setEscapeButton(cancel);
    QCheckBox* check = MakeCheckBox(question);
    box.setCheckBox(check);
    box.exec();
    // Starts out as cancelled, so the cancel button and a box closed without a button need no case
    // of their own. The other button is tested for null first, as the clicked button may be null
    // too.
    OBAnswer answer = Answer(OBAnswer::kCancel);
    if (box.clickedButton() == ok)
        answer.mChoice = OBAnswer::kOK;
    else if (other && box.clickedButton() == other)
        answer.mChoice = OBAnswer::kOther;
    // The box owns the check box and is still alive here, so the state can be read after it has
    // closed.
    answer.mChecked = check && check->isChecked();
    return answer;
}

OBAnswer QtUserInteraction::AskText(const OBQuestion& question)
{
    QDialog dialog;
    dialog.setWindowTitle(FromRoman(question.mTitle));
    // Must follow the title, from which the width is worked out.
    KeepTitleWhole(dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(FromRoman(question.mMessage)));
    auto* field = new QLineEdit(FromRoman(question.mText));
    field->selectAll();
    // The signal comes from the user's edits and not from setText, so the handler does not set
    // itself off. The text proposed at the start is left as it was given.
    if (question.mUpperCase)
        QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
            // Setting the text moves the cursor to its end, so the position is put back: a "b"
            // typed between "A" and "C" leaves the cursor at 2, and it stays there in "ABC"
            // instead of jumping to 3.
            const int cursor = field->cursorPosition();
            field->setText(text.toUpper());
            field->setCursorPosition(cursor);
        });
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Changing the text keeps the button's role, so it still accepts the dialog.
    if (!question.mOKText.empty())
        buttons->button(QDialogButtonBox::Ok)->setText(FromRoman(question.mOKText));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    answer.mText = ToRoman(field->text());
    return answer;
}

OBAnswer QtUserInteraction::AskAutosave(const OBQuestion& question)
{
    QDialog dialog;
    dialog.setWindowTitle(FromRoman(question.mTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* message = new QLabel(FromRoman(question.mMessage));
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* dontAsk = new QCheckBox(QObject::tr("Do not ask again"));
    auto* turnOff = new QCheckBox(QObject::tr("Turn autosave off"));
    // Not asking makes no sense once autosave is off.
    QObject::connect(turnOff, &QCheckBox::toggled, dontAsk, &QCheckBox::setDisabled);
    layout->addWidget(dontAsk);
    layout->addWidget(turnOff);
    auto* buttons = new QDialogButtonBox;
    QPushButton* save = question.mOKText.empty()
                            ? buttons->addButton(QDialogButtonBox::Save)
                            : buttons->addButton(FromRoman(question.mOKText), QDialogButtonBox::AcceptRole);
    buttons->addButton(QObject::tr("Don't Save"), QDialogButtonBox::RejectRole);
    // Return saves; declining takes a deliberate choice.
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Don't Save and closing the window both arrive here as a cancelled answer.
    OBAnswer answer = Answer(dialog.exec() == QDialog::Accepted ? OBAnswer::kOK : OBAnswer::kCancel);
    // Both boxes are read whichever button was pressed, so a user can decline to save and still
    // turn autosave off. A disabled box keeps its tick, so both can be true if the first was
    // ticked before the second.
    answer.mDontAskAgain = dontAsk->isChecked();
    answer.mTurnOff = turnOff->isChecked();
    return answer;
}

OBAnswer QtUserInteraction::AskSaveChanges(const OBQuestion& question)
{
    // The system's own wording, as the old platform's dialog had it.
    const QString text = question.mClosing
                             ? QObject::tr("Do you want to save the changes to \u201C%1\u201D before closing it?")
                             : QObject::tr("Do you want to save the changes to \u201C%1\u201D before quitting?");
    // The document's name replaces %1 after the sentence has been translated, so a translation may
    // place it anywhere.
    QMessageBox box(QMessageBox::Warning, FromRoman(question.mTitle), text.arg(FromRoman(question.mText)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setInformativeText(QObject::tr("Your changes will be lost if you don't save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Discard is reported as the third choice, apart from Cancel, which stops the closing or
    // quitting; Escape counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save: return Answer(OBAnswer::kOK);
    case QMessageBox::Discard: return Answer(OBAnswer::kOther);
    default: return Answer(OBAnswer::kCancel);
    }
}

OBAnswer QtUserInteraction::ChooseFiles(const OBQuestion& question)
{
    QFileDialog dialog(nullptr, FromRoman(question.mMessage), StartFolder(question.mFolder),
                       ExtensionFilter(question.mExtensions));
    // Named kinds replace the plain extension filter given to the constructor.
    if (!question.mFilters.empty())
        dialog.setNameFilters(NameFilters(question.mFilters));
    // Both modes accept existing files only; they differ in how many may be picked.
    dialog.setFileMode(question.mAllowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    for (const QString& file : dialog.selectedFiles())
        answer.mPaths.push_back(ToPath(file));
    return answer;
}

OBAnswer QtUserInteraction::ChooseFolder(const OBQuestion& question)
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, FromRoman(question.mMessage),
                                                             StartFolder(question.mFolder));
    // An empty name is how Qt reports that the user cancelled.
    if (folder.isEmpty())
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    answer.mPaths.push_back(ToPath(folder));
    return answer;
}

OBAnswer QtUserInteraction::AskSaveAs(const OBQuestion& question)
{
    QFileDialog dialog(nullptr, FromRoman(question.mTitle), StartFolder(question.mFolder));
    // The check box and the handling of the suffix reach into the grid and the name field of Qt's
    // own dialog, which a native one does not offer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Kept for the life of the dialog, since the selected filter comes back as text and is looked
    // up here to find its kind.
    const QStringList filters = NameFilters(question.mFilters);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    QCheckBox* check = MakeCheckBox(question);
    // Goes into a new row below the last one, across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && check)
        grid->addWidget(check, grid->rowCount(), 0, 1, grid->columnCount());
    // The name has to be in the field before the suffix is adapted to the first kind, because
    // RequireSuffix rewrites the text it finds there.
    dialog.selectFile(FromRoman(question.mText));
    RequireSuffix(dialog, FirstExtension(question.mFilters, 0));
    // Switching the kind changes the suffix of the name at once. The handler refers to locals of
    // this method, which outlive it because the dialog runs to its end here.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        RequireSuffix(dialog, FirstExtension(question.mFilters, filters.indexOf(filter)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    answer.mPaths.push_back(ToPath(dialog.selectedFiles().front()));
    // A filter that is not in the list gives -1, which becomes 0, so the index is never negative;
    // without any filters it is 0 too.
    answer.mFilterIndex = static_cast<std::int32_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    answer.mChecked = check && check->isChecked();
    return answer;
}

OBAnswer QtUserInteraction::ChooseColor(const OBQuestion& question)
{
    const OBColor& start = question.mColor;
    // The channels are passed as 16-bit values and read back as such, so no precision is lost to 8
    // bits on the way.
    const QColor initial = QColor::fromRgba64(static_cast<quint16>(start.GetRed()), static_cast<quint16>(start.GetGreen()),
                                              static_cast<quint16>(start.GetBlue()));
    const QColor chosen = QColorDialog::getColor(initial, nullptr, FromRoman(question.mMessage));
    // An invalid colour is how Qt reports that the user cancelled.
    if (!chosen.isValid())
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    const QRgba64 channels = chosen.rgba64();
    answer.mColor = OBColor(channels.red(), channels.green(), channels.blue());
    return answer;
}

OBAnswer QtUserInteraction::ChooseFont(const OBQuestion& question)
{
    const OBFontDesc& start = question.mFont;
    QFont initial(FromRoman(start.GetName()), start.GetSize());
    initial.setBold(start.HasStyles(OBFontStyle::Bold));
    initial.setItalic(start.HasStyles(OBFontStyle::Italic));
    initial.setUnderline(start.HasStyles(OBFontStyle::Underline));
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, nullptr, FromRoman(question.mMessage));
    if (!accepted)
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    answer.mFont.SetName(ToRoman(chosen.family()));
    // Qt gives -1 as the point size of a font whose size is set in pixels; the size from the
    // question then stays.
    answer.mFont.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : start.GetSize());
    std::uint32_t style = 0;
    if (chosen.bold())
        style |= OBFontStyle::Bold;
    if (chosen.italic())
        style |= OBFontStyle::Italic;
    if (chosen.underline())
        style |= OBFontStyle::Underline;
    answer.mFont.SetStyle(style);
    // Marks the three styles that were read from the chosen font, set or not, so that a style that
    // is off counts as an answer as well.
    answer.mFont.SetValidStyles(OBFontStyle::Bold | OBFontStyle::Italic | OBFontStyle::Underline);
    return answer;
}

void QtUserInteraction::SetCursor(std::int32_t kind)
{
    // Every kind but the text cursor shows the arrow.
    if (kind == OBCursorKind::kText)
        SetTextCursor();
    else
        SetArrowCursor();
}

void QtUserInteraction::ShowWatchCursor(bool watch)
{
    // Ending the watch shows the arrow, whichever cursor was there before it.
    if (watch)
        SetWatchCursor();
    else
        SetArrowCursor();
}

OBAnswer QtUserInteraction::AskPageSetup(const OBQuestion& question)
{
    const OBPageSetup& start = question.mPageSetup;
    QPrinter printer;
    const QSizeF size(start.mPaperSize.mWidth, start.mPaperSize.mHeight);
    // The size is in points, and the fuzzy match takes one that is slightly off a standard paper
    // for that paper.
    printer.setPageSize(QPageSize(size, QPageSize::Point, FromRoman(start.mPaperName), QPageSize::FuzzyMatch));
    printer.setPageOrientation(start.mLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // An optional ends the silence at a chosen moment: the dialog has to outlive it, so a block
    // around both would not do, and messages pass as usual while the dialog runs.
    std::optional<PdfPrinterWarningSilenced> silenced;
    silenced.emplace();
    QPageSetupDialog dialog(&printer);
    silenced.reset();
    dialog.setWindowTitle(FromRoman(question.mTitle));
    if (dialog.exec() != QDialog::Accepted)
        return Answer(OBAnswer::kCancel);
    OBAnswer answer = Answer(OBAnswer::kOK);
    // The dialog writes an accepted layout to the printer, so the choice is read from there.
    const QPageLayout layout = printer.pageLayout();
    // The size of the paper itself does not turn with the orientation, which is reported
    // separately.
    const QSizeF chosen = layout.pageSize().size(QPageSize::Point);
    answer.mPageSetup.mPaperName = ToRoman(layout.pageSize().name());
    answer.mPageSetup.mPaperSize = OBGenericDimension<double>(chosen.width(), chosen.height());
    answer.mPageSetup.mLandscape = layout.orientation() == QPageLayout::Landscape;
    return answer;
}

OBAnswer QtUserInteraction::AskPrint(const OBQuestion& question)
{
    const OBPrintChoice& start = question.mPrint;
    QPrinter printer;
    // The dialog proposes a file printed to under the document's name, its extension made ".pdf".
    printer.setDocName(FromRoman(start.mDocumentName));
    // With no name given, the printer that Qt selected by itself stays.
    if (!start.mPrinterName.empty())
        printer.setPrinterName(FromRoman(start.mPrinterName));
    if (!start.mOutputFile.empty())
        printer.setOutputFileName(FromPath(start.mOutputFile));
    printer.setCopyCount(start.mCopies);
    // For a document of pages 1 to 10, a choice of 1 to 10 counts as all pages, while 3 to 5 sets
    // a range. A choice that reaches beyond the document on both sides counts as all, too.
    const bool allPages = start.mFirstPage <= start.mMinPage && start.mLastPage >= start.mMaxPage;
    if (!allPages) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(start.mFirstPage, start.mLastPage);
    }
    PanelledPrintDialog dialog(printer);
    dialog.setWindowTitle(FromRoman(question.mTitle));
    // A file chosen earlier takes precedence over a proposal. Only the last extension is replaced:
    // "Report.v2.txt" is proposed as "Report.v2.pdf".
    if (start.mOutputFile.empty() && !start.mDocumentFolder.empty())
        dialog.ProposeFile(QDir(FromPath(start.mDocumentFolder))
                               .filePath(QFileInfo(FromRoman(start.mDocumentName)).completeBaseName() + ".pdf"));
    dialog.setMinMax(start.mMinPage, start.mMaxPage);
    // The answer holds just a first and a last page, so printing a selection or the current page
    // is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Where the dialog's plug-ins look for the kind of document that prints.
    dialog.setProperty(PrintDialog::kDocumentTypeProperty, FromRoman(start.mDocumentType));
    // The job's named values, which the plug-ins' panels read and write back.
    dialog.setProperty(PrintDialog::kSettingsProperty, ToVariantMap(start.mSettings));
    // The host refers to the dialog and the plug-ins to the host, so they are declared in this
    // order and destroyed in reverse. The properties are set before the plug-ins are asked, so a
    // panel finds its values from the start.
    QtPrintDialogHost host(dialog);
    PrintDialogPlugins plugins(PrintDialogPlugins::InstalledFolder(), PrintDialog::kApplicationPrintDialogType, host);
    dialog.AddTabsOf(plugins);
    if (dialog.exec() != QDialog::Accepted)
        return Answer(OBAnswer::kCancel);
    // Must come before the settings are read from the dialog below, or values still held in the
    // panels' controls would be lost.
    plugins.SaveValues();
    OBAnswer answer = Answer(OBAnswer::kOK);
    OBPrintChoice& chosen = answer.mPrint;
    // Starts from the question's values, so whatever the dialog does not decide, such as the
    // document's name, is returned unchanged.
    chosen = start;
    chosen.mOutputFile = ToPath(printer.outputFileName());
    // An output file and a printer exclude each other in the answer: with a file set, the
    // printer's name is left empty.
    chosen.mPrinterName = chosen.mOutputFile.empty() ? ToRoman(printer.printerName()) : std::string();
    chosen.mCopies = printer.copyCount();
    // The first page is 0 when no range was entered, and the whole document is then meant. With
    // pages 1 to 10, a range of 3 to 5 gives 3 and 5, and anything else gives 1 and 10.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    chosen.mFirstPage = range ? printer.fromPage() : start.mMinPage;
    chosen.mLastPage = range ? printer.toPage() : start.mMaxPage;
    chosen.mSettings = FromVariantMap(dialog.property(PrintDialog::kSettingsProperty).toMap(), start.mSettings);
    return answer;
}
