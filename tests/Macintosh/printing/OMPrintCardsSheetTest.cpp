// The print-cards sheet on a script's window: its layouts and their controls, the position adjustment, and the cards
// it prints into a PDF file through the print dialog.
#include "Macintosh/printing/OMPrintCardsSheet.h"

#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/Macintosh/SheetFixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {

using Sheet = OMPrintCardsSheet;

// Each test opens its sheet over one script document whose scenes become the cards. Helpers work
// the controls by pane ID, queue the user's answers ahead of the click that asks for them, and
// read the printed file back with command-line tools.
class OMPrintCardsSheetTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Seven cards do not divide evenly: three to a page gives pages of 3, 3 and 1, and one to
        // a page gives seven.
        Scenes(7);
    }
    // Replaces the whole script, so a test may call it again for another number of cards. Scenes
    // are named from 0: the first card reads "ROOM 0". The scene list is brought up to date before
    // a sheet is opened over it.
    void Scenes(int count)
    {
        ScriptParagraphList paragraphs;
        for (int scene = 0; scene < count; ++scene)
            paragraphs.push_back({OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene)});
        SetScriptParagraphs(mDocument->GetScript(), paragraphs);
        mDocument->GetScript().UpdateSceneListNow();
    }
    // By default no scene is selected, which matters to a test that turns on the selected-only
    // box.
    std::unique_ptr<Sheet> Open(std::vector<std::int32_t> selected = {})
    {
        return std::make_unique<Sheet>(*mDocument, *mWindow, std::move(selected), false);
    }
    static void Choose(Sheet& sheet, PaneIDT radio) { Control(sheet, radio).SetValue(1); }
    static bool Enabled(Sheet& sheet, PaneIDT pane) { return Control(sheet, pane).IsEnabled(); }
    // OK, printing into the file through the print dialog; the file's path.
    QString PrintToPdf(Sheet& sheet, const std::string& name)
    {
        // The answer is queued before the click because the print question is put while the click
        // is being handled. OK closes the sheet, so each sheet prints once and a second print
        // needs a new one. The path comes back even if no file was written, which lets a caller
        // check that none was.
        const std::string pdf = mTemporary.Path() + name;
        OBAnswer toFile;
        toFile.mChoice = OBAnswer::kOK;
        toFile.mPrint.mOutputFile = pdf;
        mUser.Then(OBQuestion::Kind::Print, toFile);
        Click(sheet, msg_OK);
        EXPECT_FALSE(sheet.IsOpen());
        return QString::fromStdString(pdf);
    }
    // The left edge of the first word "ROOM" on the file's first page.
    static double FirstRoomLeft(const QString& pdf)
    {
        // With -bbox, pdftotext gives each word's box in points, and the match stops at the first
        // ROOM. The result is -1 when the word is not found.
        const QRegularExpressionMatch word =
            QRegularExpression("<word xMin=\"([0-9.]+)\"[^>]*>ROOM</word>").match(OutputOf("pdftotext", {"-bbox", pdf, "-"}));
        return word.hasMatch() ? word.captured(1).toDouble() : -1;
    }
    static QString PageSize(const QString& pdf)
    {
        const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+ x [0-9.]+) pts")
                                                 .match(OutputOf("pdfinfo", {pdf}));
        return size.hasMatch() ? size.captured(1) : QString();
    }
    // Runs the step once the position dialog is up, on its widgets.
    static void WhenAdjusting(std::function<void(QWidget&)> step)
    {
        // Call this before the click that opens the dialog: the click does not return until the
        // dialog is closed, and the timer fires inside the dialog's own event loop. The step
        // therefore has to close the dialog itself.
        QTimer::singleShot(0, [step = std::move(step)] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->windowTitle() == "Adjust Printing Position")
                    return step(*widget);
            ADD_FAILURE() << "no position dialog";
        });
    }
    static void Adjust(QWidget& dialog, int horizontal, int vertical, const QString& button)
    {
        QList<QSpinBox*> fields = dialog.findChildren<QSpinBox*>();
        // Child order says nothing certain about place, so the fields are sorted from top to
        // bottom: the upper one is horizontal, the lower vertical.
        std::sort(fields.begin(), fields.end(), [](QSpinBox* a, QSpinBox* b) { return a->y() < b->y(); });
        if (fields.size() == 2) {
            fields[0]->setValue(horizontal);
            fields[1]->setValue(vertical);
        }
        for (QPushButton* push : dialog.findChildren<QPushButton*>())
            if (push->text() == button)
                push->click();
    }

    TemporaryFolder mTemporary;
};

TEST_F(OMPrintCardsSheetTest, ANewSheetOpensOnCardStockWithAGridOfThreeByFive)
{
    const std::unique_ptr<Sheet> sheet = Open();
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_EQ(sheet->GetLayout(), OBPrintCardsDialog::kSingleCardLayout);
    EXPECT_EQ(sheet->GetColumns(), 3);
    EXPECT_EQ(sheet->GetRows(), 5);
    EXPECT_TRUE(Enabled(*sheet, Sheet::kCardSize));
    // On card stock the card size is the choice that counts, so the grid's controls are off while
    // still holding 3 and 5.
    for (const PaneIDT pane : {Sheet::kColumns, Sheet::kRows, Sheet::kMarkCards, Sheet::kFrameBody})
        EXPECT_FALSE(Enabled(*sheet, pane)) << pane;
    EXPECT_FALSE(sheet->IsLargeCard());
    EXPECT_EQ(sheet->GetOffsetX(), 0);
}

TEST_F(OMPrintCardsSheetTest, EveryLabelShowsItsWholeTextClearOfTheControls)
{
    const std::unique_ptr<Sheet> sheet = Open();
    QWidget* window = GetWindowWidget(sheet->GetMacWindow());
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A strip one pixel high and as wide as the text, from the label's top left corner. A
        // label's empty remainder may thus lie under a control, but its words may not.
        const QRect text(label->geometry().topLeft(), QSize(label->fontMetrics().horizontalAdvance(label->text()), 1));
        EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        // Geometry is relative to the parent, so a label is compared with its siblings alone.
        for (const QWidget* control : controls)
            if (control != label && control->parentWidget() == label->parentWidget() &&
                !qobject_cast<const QLabel*>(control))
                EXPECT_FALSE(control->geometry().intersects(text)) << label->text().toStdString();
    }
}

TEST_F(OMPrintCardsSheetTest, GridThenThreeUpDisablesTheGridAndKeepsItsValues)
{
    const std::unique_ptr<Sheet> sheet = Open();
    Choose(*sheet, Sheet::msg_Grid);
    EXPECT_EQ(sheet->GetLayout(), OBPrintCardsDialog::kCustomLayout);
    EXPECT_TRUE(Enabled(*sheet, Sheet::kColumns));
    EXPECT_FALSE(Enabled(*sheet, Sheet::kCardSize));
    Control(*sheet, Sheet::kColumns).SetValue(4);
    Choose(*sheet, Sheet::msg_ThreeCards);
    EXPECT_EQ(sheet->GetLayout(), OBPrintCardsDialog::kThreeCardLayout);
    for (const PaneIDT pane : {Sheet::kCardSize, Sheet::kColumns, Sheet::kRows, Sheet::kMarkCards})
        EXPECT_FALSE(Enabled(*sheet, pane)) << pane;
    // The 4 was entered and the 5 is the opening value; both outlast the change of layout that
    // disables them.
    EXPECT_EQ(sheet->GetColumns(), 4);
    EXPECT_EQ(sheet->GetRows(), 5);
}

TEST_F(OMPrintCardsSheetTest, ACancelledAdjustmentKeepsTheOffsetsAndEachOpensAtZero)
{
    const std::unique_ptr<Sheet> sheet = Open();
    // The fields count hundredths: 50 becomes an offset of 0.5 and -20 becomes -0.2.
    WhenAdjusting([](QWidget& dialog) { Adjust(dialog, 50, -20, "OK"); });
    Click(*sheet, Sheet::msg_Adjust);
    EXPECT_DOUBLE_EQ(sheet->GetOffsetX(), 0.5);
    EXPECT_DOUBLE_EQ(sheet->GetOffsetY(), -0.2);
    WhenAdjusting([](QWidget& dialog) { Adjust(dialog, 90, 90, "Cancel"); });
    Click(*sheet, Sheet::msg_Adjust);
    EXPECT_DOUBLE_EQ(sheet->GetOffsetX(), 0.5);
    // Starting from -1 makes the last check fail if the step never runs. The dialog shows 0
    // although the sheet holds 0.5 and -0.2.
    int shown = -1;
    WhenAdjusting([&shown](QWidget& dialog) {
        shown = dialog.findChildren<QSpinBox*>().front()->value();
        Adjust(dialog, 0, 0, "Cancel");
    });
    Click(*sheet, Sheet::msg_Adjust);
    EXPECT_EQ(shown, 0);
}

TEST_F(OMPrintCardsSheetTest, ThreeUpPrintsThreeCardsAPageAndTheOffsetMovesThem)
{
    std::unique_ptr<Sheet> sheet = Open();
    Choose(*sheet, Sheet::msg_ThreeCards);
    const QString plain = PrintToPdf(*sheet, "ThreeUp.pdf");
    EXPECT_EQ(PdfPageCount(plain), 3);
    EXPECT_EQ(PdfPages(plain).front().count("ROOM"), 3);

    // The first sheet closed when it printed, so the moved cards need a new one, which starts
    // again at offset zero.
    sheet = Open();
    Choose(*sheet, Sheet::msg_ThreeCards);
    WhenAdjusting([](QWidget& dialog) { Adjust(dialog, 50, 0, "OK"); });
    Click(*sheet, Sheet::msg_Adjust);
    const QString moved = PrintToPdf(*sheet, "Moved.pdf");
    // 50 hundredths of an inch is half an inch, and 0.5 × 72 points is 36.
    EXPECT_NEAR(FirstRoomLeft(moved) - FirstRoomLeft(plain), 36, 0.01);
}

TEST_F(OMPrintCardsSheetTest, CardStockPrintsOneCardToALandscapeSheetOfItsSize)
{
    std::unique_ptr<Sheet> sheet = Open();
    const QString small = PrintToPdf(*sheet, "Small.pdf");
    EXPECT_EQ(PdfPageCount(small), 7);
    // In points at 72 to the inch: 360 x 216 is 5 by 3 inches, and the 432 x 288 below is 6 by 4.
    EXPECT_EQ(PageSize(small), "360 x 216");

    sheet = Open();
    Control(*sheet, Sheet::kCardSize).SetValue(2);
    const QString large = PrintToPdf(*sheet, "Large.pdf");
    EXPECT_EQ(PageSize(large), "432 x 288");
    EXPECT_TRUE(PdfPages(large).front().contains("ROOM 0"));
}

TEST_F(OMPrintCardsSheetTest, AGridPrintsItsCardsAPageAndSelectedOnlyWithNoneSelectedNothing)
{
    // One card more than the 3 × 5 = 15 that fill a grid page, so a second page is needed.
    Scenes(16);
    std::unique_ptr<Sheet> sheet = Open();
    Choose(*sheet, Sheet::msg_Grid);
    EXPECT_EQ(PdfPageCount(PrintToPdf(*sheet, "Grid.pdf")), 2);

    // Opened without a selection, so selected-only leaves no card to print. The sheet still closes
    // on OK, but no file appears.
    sheet = Open();
    Control(*sheet, Sheet::kSelectedOnly).SetValue(1);
    const QString none = PrintToPdf(*sheet, "None.pdf");
    EXPECT_FALSE(QFile::exists(none));
}

} // namespace
