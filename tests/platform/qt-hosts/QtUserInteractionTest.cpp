/*
 * Puts questions to QtUserInteraction and answers them as a user would, in the Qt dialogs it
 * opens. Ask does not return until its dialog is closed, so a test first queues an action with
 * WhenModal and then calls Ask. The action inspects the dialog, changes it and accepts or rejects
 * it, and the test then checks the answer. Alerts, text entry, file choosers, page setup and
 * printing all take this path.
 */
#include "platform/qt-hosts/QtUserInteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the dialog once it runs its own loop.
void WhenModal(std::function<void(QWidget*)> act)
{
    // A timer of zero fires at the next turn of an event loop, which here is the one the dialog
    // runs inside Ask. That is why WhenModal has to come before Ask, and why one call serves one
    // dialog.
    QTimer::singleShot(0, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

// Compares the whole text and gives null when no button bears it.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The texts stand for the answers by position, whatever they say: the first gives kOK, the second
// kCancel and the third kOther. "Don't Save", passed third, therefore answers kOther.
OBQuestion Alert(const std::string& ok, const std::string& cancel, const std::string& other)
{
    OBQuestion question;
    question.mMessage = "Keep the changes?";
    question.mOKText = ok;
    question.mCancelText = cancel;
    question.mOtherText = other;
    return question;
}

TEST(QtUserInteraction, AlertAnswersByTheButtonPressed)
{
    QtUserInteraction service;
    WhenModal([](QWidget* box) { ButtonNamed(box, "Don't Save")->click(); });
    EXPECT_EQ(service.Ask(Alert("Save", "Cancel", "Don't Save")).mChoice, OBAnswer::kOther);
    WhenModal([](QWidget* box) { ButtonNamed(box, "Save")->click(); });
    EXPECT_EQ(service.Ask(Alert("Save", "Cancel", "Don't Save")).mChoice, OBAnswer::kOK);
}

TEST(QtUserInteraction, AnAlertsCheckBoxAnswersWhetherItWasTicked)
{
    QtUserInteraction service;
    OBQuestion question = Alert(OBQuestion::kStandardButton, "", "");
    question.mCheckBoxText = "Do not show this message again";
    WhenModal([](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_TRUE(box && box->checkBox());
        EXPECT_EQ(box->checkBox()->text(), "Do not show this message again");
        // The question did not ask for a tick, so the box starts clear, and a true mChecked in the
        // answer can only come from the tick set below.
        EXPECT_FALSE(box->checkBox()->isChecked());
        box->checkBox()->setChecked(true);
        // Asked for by its role, since the wording of a standard button is left to Qt.
        box->button(QMessageBox::Ok)->click();
    });
    const OBAnswer answer = service.Ask(question);
    EXPECT_EQ(answer.mChoice, OBAnswer::kOK);
    EXPECT_TRUE(answer.mChecked);
}

TEST(QtUserInteraction, EscapeCancelsAnAlertWithStandardButtons)
{
    QtUserInteraction service;
    WhenModal([](QWidget* box) {
        EXPECT_EQ(box->findChildren<QPushButton*>().size(), 2);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the box, so the test does not depend on which widget has the keyboard
        // focus.
        QApplication::sendEvent(box, &escape);
    });
    EXPECT_EQ(service.Ask(Alert(OBQuestion::kStandardButton, OBQuestion::kStandardButton, "")).mChoice,
              OBAnswer::kCancel);
}

TEST(QtUserInteraction, TextEntryIsWideEnoughForItsTitleBesideTheFramesButtons)
{
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Text;
    question.mTitle = "Insert Bookmark";
    int width = 0;
    WhenModal([&width](QWidget* dialog) {
        // The width has to be taken while the dialog is up, as it is gone once Ask returns.
        width = dialog->width();
        static_cast<QDialog*>(dialog)->reject();
    });
    service.Ask(question);
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // Six title heights are allowed for the frame's buttons beside the text. With a title font 16
    // pixels high, the dialog must be at least 96 pixels wider than the words.
    EXPECT_GE(width, title.horizontalAdvance("Insert Bookmark") + 6 * title.height());
}

TEST(QtUserInteraction, TextEntryAnswersInMacRomanAndCapitalisesWhenAsked)
{
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Text;
    // Byte 8E is e acute in Mac Roman. The field must show it as the Unicode letter, and the
    // answer must turn it back into the same single byte.
    question.mText = "Caf\x8E";
    WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>()->text(), QString::fromUtf8("Café"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const OBAnswer answer = service.Ask(question);
    EXPECT_EQ(answer.mChoice, OBAnswer::kOK);
    EXPECT_EQ(answer.mText, "Caf\x8E");

    question.mUpperCase = true;
    question.mText.clear();
    WhenModal([](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        field->setFocus();
        // The letter is typed as a key press, the way a user enters it, and the small "a" must
        // come back as "A".
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(field, &key);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(service.Ask(question).mText, "A");
}

TEST(QtUserInteraction, TheFileChooserOffersTheKindsByNameAndStartsInTheDocumentsFolderOrHome)
{
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Moves the home folder into a temporary one, so the test can create and remove Documents
    // freely. XDG_CONFIG_HOME is cleared as well, because a user-dirs file found through it could
    // name some other documents folder.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseFiles;
    // Suffixes are shown in small letters, so ".OBR" becomes "*.obr", and a kind without suffixes
    // becomes "*".
    question.mFilters = {{"Scripts", {".obx", ".OBR"}}, {"All files", {}}};
    // The folder is made in the first round and removed in the second, so the same question must
    // open in Documents and then in the home folder.
    for (const bool hasDocuments : {true, false}) {
        if (hasDocuments)
            QDir(home.path()).mkdir("Documents");
        else
            QDir(home.path()).rmdir("Documents");
        const QString expected = hasDocuments ? home.filePath("Documents") : home.path();
        WhenModal([&expected](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->nameFilters(), QStringList({"Scripts (*.obx *.obr)", "All files (*)"}));
            // Both sides are made canonical, since the temporary folder may be reached through a
            // symbolic link.
            EXPECT_EQ(dialog->directory().canonicalPath(), QDir(expected).canonicalPath());
            dialog->reject();
        });
        EXPECT_EQ(service.Ask(question).mChoice, OBAnswer::kCancel);
    }
    qputenv("HOME", oldHome);
    // qgetenv gives an empty value for an unset variable too, so the variable is put back only if
    // it held something, and otherwise stays unset.
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// Holds a question that is ready to ask: the name "Pilot" without a suffix, a temporary folder,
// and two formats whose order decides the filter index.
class SaveAsChooser : public testing::Test {
protected:
    SaveAsChooser()
    {
        mQuestion.mKind = OBQuestion::Kind::SaveAs;
        mQuestion.mTitle = "Save As";
        mQuestion.mFolder = mFolder.path().toStdString();
        mQuestion.mText = "Pilot";
        mQuestion.mFilters = {{"XML Script (.obx)", {".obx"}}, {"Rich Text Format (.rtf)", {".rtf"}}};
    }
    // Finds the field by the object name Qt gives it in its own file dialog. A native dialog would
    // have no such child, hence the check for DontUseNativeDialog in the first test.
    static QLineEdit* NameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

    QTemporaryDir mFolder;
    OBQuestion mQuestion;
};

TEST_F(SaveAsChooser, OffersTheFormatsInOrderAndTheFormatChosenSetsTheSuffix)
{
    mQuestion.mCheckBoxText = "Include title page";
    mQuestion.mChecked = true;
    WhenModal([](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->windowTitle(), "Save As");
        // The pattern is added after the name even where the name already shows the suffix.
        EXPECT_EQ(dialog->nameFilters(), QStringList({"XML Script (.obx) (*.obx)", "Rich Text Format (.rtf) (*.rtf)"}));
        EXPECT_EQ(NameField(dialog)->text(), "Pilot.obx");
        auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
        kinds->setFocus();
        // Moves from the first format to the second as a user does. Qt's combo box reports a
        // choice made by key as activated, which it does not do when code sets the index.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(kinds, &down);
        EXPECT_EQ(NameField(dialog)->text(), "Pilot.rtf");
        auto* box = dialog->findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
        // The cast reaches accept through QDialog, where it is public; QFileDialog declares its
        // own as protected. The call is virtual, so the file dialog's version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QtUserInteraction service;
    const OBAnswer answer = service.Ask(mQuestion);
    ASSERT_EQ(answer.mChoice, OBAnswer::kOK);
    EXPECT_EQ(answer.mPaths, std::vector<std::string>{mFolder.filePath("Pilot.rtf").toStdString()});
    // Counted from 0, so the second format, ".rtf", is 1.
    EXPECT_EQ(answer.mFilterIndex, 1);
    EXPECT_FALSE(answer.mChecked);
}

TEST_F(SaveAsChooser, ANameTypedWithoutSuffixGetsTheFormatsAndCancelAnswersCancel)
{
    WhenModal([](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QCheckBox*>(), nullptr);
        // The colon is part of the name and must survive: "Act: One" becomes "Act: One.obx", with
        // the suffix of the first format.
        NameField(dialog)->setText("Act: One");
        static_cast<QDialog*>(dialog)->accept();
    });
    QtUserInteraction service;
    const OBAnswer answer = service.Ask(mQuestion);
    EXPECT_EQ(answer.mPaths, std::vector<std::string>{mFolder.filePath("Act: One.obx").toStdString()});
    EXPECT_EQ(answer.mFilterIndex, 0);

    WhenModal([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.Ask(mQuestion).mChoice, OBAnswer::kCancel);
}

// Messages the program would print on the terminal.
QStringList gPrinted;
void KeepPrinted(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gPrinted.append(message);
}

// Without a printer installed, the printer is a PDF writer: the dialog shows all the same, and says nothing on the
// terminal.
TEST(QtUserInteraction, PageSetupStartsFromTheDocumentsPaperAndAnswersWhatTheUserKept)
{
    gPrinted.clear();
    // From here on Qt's messages go to gPrinted, until the previous handler is put back before the
    // last check.
    const QtMessageHandler previous = qInstallMessageHandler(&KeepPrinted);
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::PageSetup;
    question.mTitle = "Page Setup";
    // 595 by 842 points is A4 paper. Accepting the dialog untouched must give back an equal setup,
    // with no rounding on the way through Qt's units.
    question.mPageSetup = {"A4", OBGenericDimension<double>(595, 842), true};
    WhenModal([](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Page Setup");
        static_cast<QDialog*>(dialog)->accept();
    });
    const OBAnswer kept = service.Ask(question);
    EXPECT_EQ(kept.mChoice, OBAnswer::kOK);
    EXPECT_EQ(kept.mPageSetup, question.mPageSetup);

    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(service.Ask(question).mChoice, OBAnswer::kCancel);
    qInstallMessageHandler(previous);
    // The offscreen platform's own notes are not the dialog's.
    EXPECT_TRUE(gPrinted.filter("QPageSetupDialog").isEmpty()) << gPrinted.join('\n').toStdString();
}

TEST(QtUserInteraction, PrintDialogStartsFromTheRecordTellsTheDocumentTypeAndAnswersTheChoice)
{
    QtUserInteraction service;
    QTemporaryDir folder;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Print;
    question.mTitle = "Print";
    question.mPrint.mDocumentType = "com.ombrel.print.documenttype.text";
    question.mPrint.mFirstPage = 2;
    question.mPrint.mLastPage = 3;
    question.mPrint.mCopies = 2;
    // The record keeps paths as bytes in the file system's encoding, which encodeName produces.
    question.mPrint.mOutputFile = QFile::encodeName(folder.filePath("pages.pdf")).toStdString();
    QString typeSeen;
    WhenModal([&typeSeen](QWidget* dialog) {
        ASSERT_TRUE(qobject_cast<QPrintDialog*>(dialog));
        // The document type travels as a dynamic property on the dialog, where code that extends
        // the dialog can read it.
        typeSeen = dialog->property("com.ombrel.print.documenttype").toString();
        static_cast<QDialog*>(dialog)->accept();
    });
    const OBAnswer kept = service.Ask(question);
    EXPECT_EQ(typeSeen, "com.ombrel.print.documenttype.text");
    ASSERT_EQ(kept.mChoice, OBAnswer::kOK);
    // The whole record is compared, so the page range 2 to 3, the two copies and the output file
    // must all survive the dialog.
    EXPECT_EQ(kept.mPrint, question.mPrint);

    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(service.Ask(question).mChoice, OBAnswer::kCancel);
}

TEST(QtUserInteraction, APrintedFileIsProposedBesideTheDocumentUnlessTheRecordNamesOne)
{
    QtUserInteraction service;
    QTemporaryDir folder;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Print;
    question.mPrint.mDocumentName = "Pilot.obx";
    question.mPrint.mDocumentFolder = QFile::encodeName(folder.path()).toStdString();
    // Opens the dialog, notes the file name it proposes and rejects it, so nothing is printed. If
    // the field is not found the result stays empty and the comparison fails.
    const auto proposed = [&service, &question] {
        QString file;
        WhenModal([&file](QWidget* dialog) {
            if (auto* field = dialog->findChild<QLineEdit*>("filename"))
                file = field->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        service.Ask(question);
        return file;
    };
    // The document's suffix is replaced, not kept: "Pilot.obx" proposes "Pilot.pdf" in the
    // document's folder.
    EXPECT_EQ(proposed(), folder.filePath("Pilot.pdf"));
    question.mPrint.mOutputFile = QFile::encodeName(folder.filePath("pages.pdf")).toStdString();
    EXPECT_EQ(proposed(), folder.filePath("pages.pdf"));
}

TEST(QtUserInteraction, ThePrintDialogsExtensionsEditTheJobsNamedValuesAndOnlyTheirTypesComeBack)
{
    QtUserInteraction service;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Print;
    // A reference into the question itself, so the values set here are the ones Ask receives, and
    // they can be compared with the answer later.
    OBPrintSettingValues& shown = question.mPrint.mSettings;
    shown.Set("names", std::vector<std::string>{"JOS\x83", "MARY"});
    shown.Set("flag", false);
    shown.Set("dropped", "gone");
    shown.Set("choice", std::int32_t{1});
    QVariantMap seen;
    WhenModal([&seen](QWidget* dialog) {
        seen = dialog->property("com.ombrel.print.settings").toMap();
        QVariantMap edited = seen;
        edited["flag"] = true;
        edited.remove("dropped");
        // The value went out as an integer and comes back as a double, a type that is not taken
        // over. The entry must vanish, not fall back to 1.
        edited["choice"] = 2.5;
        edited["range"] = QString("3-5");
        // toMap gave a copy, so the edits count only once the whole map is set on the dialog
        // again.
        dialog->setProperty("com.ombrel.print.settings", edited);
        static_cast<QDialog*>(dialog)->accept();
    });
    const OBAnswer answer = service.Ask(question);

    EXPECT_EQ(seen["names"].toStringList(), (QStringList{QString::fromUtf8("JOS\u00c9"), "MARY"}));
    EXPECT_EQ(seen["flag"], QVariant(false));
    ASSERT_EQ(answer.mChoice, OBAnswer::kOK);
    const OBPrintSettingValues& kept = answer.mPrint.mSettings;
    EXPECT_EQ(kept.GetStringArray("names"), shown.GetStringArray("names"));
    EXPECT_EQ(kept.GetBoolean("flag"), true);
    EXPECT_FALSE(kept.GetString("dropped"));
    EXPECT_FALSE(kept.GetNumber("choice"));
    EXPECT_EQ(kept.GetString("range"), "3-5");
    // Four values went in. "dropped" was removed, "choice" was lost through its type and "range"
    // was added, which leaves names, flag and range.
    ASSERT_EQ(kept.GetEntries().size(), 3u);
    // A QVariantMap sorts by key and would put "flag" first, so finding "names" here shows that
    // the question's order is kept.
    EXPECT_EQ(kept.GetEntries()[0].first, "names");
}

} // namespace
