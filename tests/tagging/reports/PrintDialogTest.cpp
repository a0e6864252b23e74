// The reports dialog as the Print menu prepares it, and the reports it runs: into the preview window, and printed
// through page setup and the print dialog into a PDF file.
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include "platform/rbframework/PopupMenu.h"
#include "platform/rbframework/PushButton.h"
#include "tagging/model/Document.h"
#include "tagging/reports/PrintDialog.h"
#include "tagging/reports/PrintWindow.h"
#include "tagging/reports/ReportPrinterSetup.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

using Kind = OBQuestion::Kind;

// The same code is given to the Scene Heading element in SetUp and to each paragraph in Scenes,
// which is what ties the two together.
constexpr std::int32_t kDialogHeadingCode = 2;

// The dialog and the preview window are shared objects that outlive a test, while the document
// belongs to the fixture. SetUp therefore connects them and TearDown has to undo it.
class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.ScriptElementList.AddElement("Scene Heading", kDialogHeadingCode, 0, 0);
        for (const char* name : {"Cast Members", "Props"})
            document.ZAZCategoryList.AddCategory(name, Color(), 0, 0, 0);
        PrintDialog::SetDocumentSource([this] { return &document; });
    }
    void TearDown() override
    {
        // The source set in SetUp captures this fixture. It has to go before the fixture is
        // destroyed, or the shared dialog would keep a function that refers to a dead document.
        PrintDialog::SetDocumentSource(nullptr);
        // The casts give both pointers the common type Window*, which the braced list needs. A
        // window that the test has already closed is closed again here.
        for (Window* window : {static_cast<Window*>(&PrintDialog::Shared()), static_cast<Window*>(&PrintWindow::Shared())})
            window->Close();
    }
    // Scenes numbered from 1, each a heading alone.
    void Scenes(int count)
    {
        for (int scene = 1; scene <= count; ++scene)
            document.ParagraphList.AddParagraph(std::to_string(scene), "", "", scene - 1, kDialogHeadingCode,
                                                "INT. ROOM " + std::to_string(scene) + " - DAY");
    }
    // The same dialog object comes back each time, so references from earlier calls refer to the
    // dialog as it was last prepared.
    PrintDialog& Prepared(std::int32_t mode)
    {
        PrintDialog& dialog = PrintDialog::Shared();
        dialog.Init(mode);
        return dialog;
    }
    static OBAnswer Letter()
    {
        // 612 by 792 points is 8.5 by 11 inches at 72 points to the inch.
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPageSetup = {"Letter", {612, 792}, false};
        return answer;
    }
    static OBAnswer ToFile(const std::string& path)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPrint.mOutputFile = path;
        return answer;
    }
    static QStringList PDFLines(const std::string& path)
    {
        QProcess text;
        // The layout option keeps what stands on one printed line together, and the final dash
        // sends the text to standard output. If the tool can not be started the result is an empty
        // list, so callers check for that before they index into it.
        text.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
        text.waitForFinished();
        QStringList lines;
        // Blank lines are dropped and runs of white space become one space, so tests can compare
        // whole lines without knowing the column gaps. This also removes the form feed that
        // pdftotext puts between pages, which would otherwise stand before the header of the
        // second page.
        for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
            if (!line.trimmed().isEmpty())
                lines.push_back(line.simplified());
        return lines;
    }

    Document document;
    ScriptedResponder user;
    TemporaryFolder folder;
    // Every test starts as the program does, holding no page setup.
    StSingletonSetAside<ReportPrinterSetup> noPrinterSetup;
};

TEST_F(PrintDialogTest, TheSceneReportHidesThePopUpAndTheElementReportFillsItInSortOrder)
{
    PrintDialog& dialog = Prepared(PrintDialog::kSceneReport);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Title(), "Print Scene Report");
    EXPECT_EQ(std::pair(dialog.Width(), dialog.Height()), std::pair(318, 136));
    EXPECT_FALSE(dialog.CatPU().Visible());
    for (PushButton* button : {&dialog.CancelPB(), &dialog.PreviewPB(), &dialog.PrintPB()})
        EXPECT_EQ(button->Top(), 78) << button->Name();
    EXPECT_FALSE(dialog.PreviewPB().Visible());
    EXPECT_FALSE(dialog.PreviewPB().Enabled());

    // The categories were added as Cast Members, then Props. Moving row 1 to row 0 makes the sort
    // order differ from the order of adding, so the pop-up shows which of the two it follows.
    document.ZAZCategoryList.MoveARow(1, 0);
    EXPECT_EQ(&Prepared(PrintDialog::kElementReport), &dialog) << "the open dialog is prepared again";
    EXPECT_EQ(dialog.Title(), "Print Element Report");
    EXPECT_TRUE(dialog.CatPU().Visible());
    // One row for all categories stands before the two of the document.
    ASSERT_EQ(dialog.CatPU().ListCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(dialog.CatPU().List(row), (std::array{"All Categories", "Props", "Cast Members"}[row]));
    EXPECT_EQ(dialog.CatPU().ListIndex(), 0);

    // Going back to the scene report shows that Init sets the title and the pop-up anew for its
    // mode and keeps nothing from the element report.
    Prepared(PrintDialog::kSceneReport);
    EXPECT_FALSE(dialog.CatPU().Visible());
    EXPECT_EQ(dialog.Title(), "Print Scene Report");
}

TEST_F(PrintDialogTest, WithNoDocumentThePopUpHoldsAllCategoriesAlone)
{
    // This takes away the source that SetUp installed, so preparing the dialog must work without a
    // document to ask for categories.
    PrintDialog::SetDocumentSource(nullptr);
    PrintDialog& dialog = Prepared(PrintDialog::kElementReport);
    ASSERT_EQ(dialog.CatPU().ListCount(), 1);
    EXPECT_EQ(dialog.CatPU().Text(), "All Categories");
}

TEST_F(PrintDialogTest, CancelClosesTheDialogAndAskForNothing)
{
    PrintDialog& dialog = Prepared(PrintDialog::kSceneReport);
    dialog.CancelPB().Push();
    EXPECT_TRUE(dialog.IsClosed());
    // The responder records each question put to the user, so an empty record shows that neither
    // page setup nor the print dialog came up.
    EXPECT_TRUE(user.Asked().empty());
}

TEST_F(PrintDialogTest, OnlyThePreviewWindowOffersMinimiseAndZoom)
{
    // The window flags are a bit mask, so each button is tested by masking out its own hint.
    const Qt::WindowFlags dialog = Prepared(PrintDialog::kSceneReport).FrameWidget()->windowFlags();
    EXPECT_TRUE(dialog & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog & Qt::WindowMaximizeButtonHint);
    const Qt::WindowFlags preview = PrintWindow::Shared().FrameWidget()->windowFlags();
    EXPECT_TRUE(preview & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(preview & Qt::WindowMaximizeButtonHint);
}

TEST_F(PrintDialogTest, APreviewShowsThePagesAndClosesTheDialog)
{
    // A page takes 47 scene lines, so 50 scenes need a second page with the remaining three.
    Scenes(50);
    PrintDialog& dialog = Prepared(PrintDialog::kSceneReport);
    // The handler is called directly because the preview button is hidden and disabled in the
    // dialog, as the first test of this group checks.
    dialog.PreviewPB_Action();
    EXPECT_TRUE(dialog.IsClosed());
    EXPECT_TRUE(user.Asked().empty()) << "a preview asks nothing";
    EXPECT_EQ(PrintWindow::Shared().PageCount(), 2);
    EXPECT_TRUE(PrintWindow::Shared().Visible());
}

TEST_F(PrintDialogTest, PrintedToAFileThePDFReadsAsThePreviewLaysItOut)
{
    Scenes(50);
    const std::string pdf = folder.Path() + "Scenes.pdf";
    // The answers are queued in the order in which the questions come: page setup first, as no
    // setup is held yet, and then the print dialog.
    user.Then(Kind::PageSetup, Letter()).Then(Kind::Print, ToFile(pdf));
    PrintDialog& dialog = Prepared(PrintDialog::kSceneReport);
    dialog.PrintPB().Push();
    EXPECT_TRUE(dialog.IsClosed());

    const QStringList lines = PDFLines(pdf);
    ASSERT_FALSE(lines.isEmpty()) << pdf;
    // Only the two ends of the header line are compared; what the report prints between them is
    // left open.
    EXPECT_TRUE(lines[0].startsWith("Scene Report") && lines[0].endsWith("Page:1")) << lines[0].toStdString();
    // 47 lines fit on a letter page below the header.
    ASSERT_EQ(lines.size(), 52);
    for (int scene = 1; scene <= 47; ++scene)
        EXPECT_EQ(lines[scene], QString("%1 INT. ROOM %1 - DAY").arg(scene));
    EXPECT_TRUE(lines[48].startsWith("Scene Report") && lines[48].endsWith("Page:2")) << lines[48].toStdString();
    EXPECT_EQ(lines[49], "48 INT. ROOM 48 - DAY");
}

TEST_F(PrintDialogTest, PageSetupIsAskedUntilOneIsAcceptedAndACancelPrintsNothing)
{
    Scenes(1);
    const std::string pdf = folder.Path() + "Scene.pdf";
    // A cancelled page setup leaves none held, so the next run has to ask again.
    user.Then(Kind::PageSetup, OBAnswer::kCancel);
    PrintDialog& first = Prepared(PrintDialog::kSceneReport);
    first.PrintPB_Action();
    EXPECT_TRUE(first.IsClosed());

    // This time the setup is accepted and kept, although the print dialog after it is cancelled.
    // No file may appear.
    user.Then(Kind::PageSetup, Letter()).Then(Kind::Print, OBAnswer::kCancel);
    PrintDialog& cancelled = Prepared(PrintDialog::kSceneReport);
    cancelled.PrintPB_Action();
    EXPECT_TRUE(cancelled.IsClosed());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

    // Only a print answer is queued, because the setup accepted in the previous run still holds
    // and is not asked for again.
    user.Then(Kind::Print, ToFile(pdf));
    Prepared(PrintDialog::kElementReport).PrintPB_Action();
    const QStringList lines = PDFLines(pdf);
    ASSERT_FALSE(lines.isEmpty()) << pdf;
    EXPECT_TRUE(lines.front().startsWith("Element Report : All Categories")) << lines.front().toStdString();
}

TEST_F(PrintDialogTest, AFileThatCannotBeWrittenIsToldAndNotTakenAsPrinted)
{
    Scenes(1);
    // The folder named missing is never created, so the file inside it can not be opened for
    // writing.
    const std::string pdf = folder.Path() + "missing/Scene.pdf";
    user.Then(Kind::PageSetup, Letter()).Then(Kind::Print, ToFile(pdf)).Then(Kind::Alert, OBAnswer::kOK);
    PrintDialog& dialog = Prepared(PrintDialog::kSceneReport);
    dialog.PrintPB_Action();
    EXPECT_TRUE(dialog.IsClosed());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    // The alert has to be the last question, after page setup and the print dialog: the failure
    // comes to light only when the output is written.
    EXPECT_EQ(user.LastAsked().mKind, Kind::Alert);
}

} // namespace
