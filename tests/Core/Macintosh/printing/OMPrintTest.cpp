/*
 * Prints small scripts through the platform's print classes into PDF files in a temporary folder
 * and reads those back with pdfinfo and pdftotext. Other tests check page areas, the print dialog,
 * sessions, typed page ranges and cloned specs against a record with fixed letter paper. The
 * record is the shared state: a spec taken from it reads and changes the same paper, settings and
 * session, so a change on one side shows on the other, whereas a clone stands alone.
 */
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPDFFactory.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "Core/Common/printing/OBPrintMgr.h"
#include "Core/Common/printing/OBPrintObject.h"
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "Core/Macintosh/printing/OMPrintFactory.h"
#include "Core/Macintosh/printing/OMPrintRecord.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using IntRect = OBGenericRect<int>;
using IntPoint = OBGenericPoint<int>;

// Margins are left, top, right, bottom in points. The two pairs differ, so an exchange of
// horizontal and vertical would show in the areas below.
const Printing::Paper kLetterInsideMargins{"letter", "Letter", 612, 792, {18, 24, 18, 24}};

// Pages that say which page of which script they are.
class Script : public OBPrintObject {
public:
    Script(const OBPrintContext& context, std::string title, int pages)
        : OBPrintObject(context, "Ombrel", 0), mTitle(std::move(title)), mPages(pages)
    {
    }

protected:
    bool PrintPage(int page) override
    {
        OBGraphics graphics = GetContext().GetGraphics();
        const OBFontSpec courier("Courier Ombrel", 12, 0, OBColor::Black(), OBColor::White(), 0, 0);
        // Pages are numbered from 0 by the print object but from 1 in the printed text.
        graphics.DrawString(mTitle + " page " + std::to_string(page + 1), IntPoint(108, 72), courier);
        return page + 1 == mPages;
    }
    std::string GetTitle() override { return mTitle; }
    int GetPageCount() override { return mPages; }

private:
    std::string mTitle;
    int mPages;
};

// Returns standard output only. A program that can't be started gives an empty string, which then
// fails the caller's check.
QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class OMPrintTest : public testing::Test {
protected:
    static void SetUpTestSuite() { OMGraphicsFactory::Install(); }

    // Fixes the paper so that the areas don't depend on a printer installed on the machine.
    OMPrintTest() { mRecord.SetPaper(kLetterInsideMargins); }

    OBPrintContext NewPdfContext(const QString& name)
    {
        return OBPrintContext(
            OBPDFFactory::Get().NewPrintToPDFContext(mRecord.GetPrintSpec(), OBFileSpec(Path(name))));
    }
    std::string Path(const QString& name) const { return mFolder.filePath(name).toStdString(); }

    // No alert is expected: an unscripted question fails the test.
    ScriptedResponder mUser;
    OMPrintRecord mRecord;
    QTemporaryDir mFolder;
};

TEST_F(OMPrintTest, ThreePagesPrintedThroughASessionMakeAThreePagePdf)
{
    {
        // Declared before the context, so the session is still open when the context is destroyed.
        const OBPrintSession session(mRecord.GetPrintSpec());
        OBPrintContext pdf = NewPdfContext("pilot.pdf");
        ASSERT_TRUE(Script(pdf, "Pilot", 3).PrintDocument());
        pdf.Finish();
    }
    const QString path = mFolder.filePath("pilot.pdf");
    const QString info = OutputOf("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
    const QStringList pages = OutputOf("pdftotext", {path, "-"}).split(QChar(0x0C));
    // pdftotext ends a page with a form feed, so three pages split into more than three parts, the
    // last one being empty.
    ASSERT_GE(pages.size(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(pages[page].contains(QString("Pilot page %1").arg(page + 1))) << pages[page].toStdString();
}

TEST_F(OMPrintTest, PrintObjectsOneAfterAnotherShareOnePdfThatAppearsAtFinish)
{
    OBPrintContext pdf = NewPdfContext("both.pdf");
    ASSERT_TRUE(Script(pdf, "Pilot", 2).PrintDocument());
    ASSERT_TRUE(Script(pdf, "Notes", 1).PrintDocument());
    // Two finished print objects have not yet produced the file; Finish on the shared context
    // does, with 2 + 1 pages.
    EXPECT_FALSE(QFile::exists(mFolder.filePath("both.pdf")));
    pdf.Finish();
    const QString text = OutputOf("pdftotext", {mFolder.filePath("both.pdf"), "-"});
    EXPECT_TRUE(text.contains("Pilot page 2") && text.contains("Notes page 1")) << text.toStdString();
    EXPECT_TRUE(OutputOf("pdfinfo", {mFolder.filePath("both.pdf")}).contains(QRegularExpression("Pages:\\s+3\\n")));
}

TEST_F(OMPrintTest, APdfLeftUnfinishedLeavesTheOldFileAndNoTraces)
{
    QFile old(mFolder.filePath("draft.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old draft");
    old.close();
    {
        OBPrintContext pdf = NewPdfContext("draft.pdf");
        // The context goes out of scope without Finish, which discards the page just printed.
        Script(pdf, "Pilot", 1).PrintDocument();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old draft");
    // Hidden files are listed too, so a temporary file left in the folder would be noticed.
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"draft.pdf"});
}

// The answer of a user who picks pages 2 to 3, two copies and a file, each different from what the
// dialog first shows.
OBAnswer PrintChoice(const std::string& outputFile)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mPrint.mFirstPage = 2;
    answer.mPrint.mLastPage = 3;
    answer.mPrint.mCopies = 2;
    answer.mPrint.mOutputFile = outputFile;
    return answer;
}

TEST_F(OMPrintTest, ThePrintDialogAsksForATextFromTheRecordAndKeepsAnAcceptedChoiceInIt)
{
    OBPrintSpec spec = mRecord.GetPrintSpec();
    spec.SetPageRangeText("4-7");
    // Two answers are queued, one for each Run below: first a cancel, then an accepted choice.
    mUser.Then(OBQuestion::Kind::Print, OBAnswer::kCancel).Then(OBQuestion::Kind::Print, PrintChoice(Path("pilot.pdf")));
    EXPECT_FALSE(OMGenericPrintDialog("Pilot.obx").Run(spec));
    // Shows what the dialog was opened with. The page numbers come from the record's settings: the
    // typed range "4-7" does not appear in them, and the first page is 1.
    const OBPrintChoice& asked = mUser.LastAsked().mPrint;
    EXPECT_EQ(asked.mDocumentType, "com.ombrel.print.documenttype.text");
    EXPECT_EQ(asked.mDocumentName, "Pilot.obx") << "a file printed to is named after the document";
    EXPECT_EQ(asked.mFirstPage, 1);
    EXPECT_TRUE(asked.mOutputFile.empty());
    // Cancelling leaves the typed range alone.
    EXPECT_EQ(spec.GetPageRangeText(), "4-7");

    EXPECT_TRUE(OMGenericPrintDialog("Pilot.obx").Run(spec));
    // Read from the record although Run was given the spec, which shows that the two share their
    // settings.
    const Printing::PrintSettings& kept = mRecord.GetPrintSettings();
    EXPECT_EQ(kept.firstPage, 2);
    EXPECT_EQ(kept.lastPage, 3);
    EXPECT_EQ(kept.copies, 2);
    EXPECT_EQ(kept.outputFile, Path("pilot.pdf"));
    // The pages chosen in the dialog replace a range typed before.
    EXPECT_EQ(spec.GetPageRangeText(), "2-3");
}

// Fails on its second page.
class FailingScript : public Script {
public:
    using Script::Script;

protected:
    bool PrintPage(int page) override
    {
        // Page 1 is the second page, so the first has already been printed when the job fails.
        if (page == 1)
            throw OBException("The paper jammed.", 0);
        return Script::PrintPage(page);
    }
};

TEST_F(OMPrintTest, APrintToFileAppearsWholeAtTheJobsEndAndAFailedJobLeavesTheOldFile)
{
    Printing::PrintSettings settings = mRecord.GetPrintSettings();
    // An output file in the settings sends an ordinary print job to that file instead of to a
    // printer.
    settings.outputFile = Path("pilot.pdf");
    mRecord.SetPrintSettings(settings);
    {
        OBPrintContext job = mRecord.GetPrintSpec().MakeContext();
        ASSERT_TRUE(Script(job, "Pilot", 2).PrintDocument());
    }
    // Read after the block, when the job's context has been destroyed; this job is not given a
    // Finish call.
    const QString text = OutputOf("pdftotext", {mFolder.filePath("pilot.pdf"), "-"});
    EXPECT_TRUE(text.contains("Pilot page 2")) << text.toStdString();

    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    {
        // The record still names pilot.pdf, so this job aims at the file the first one wrote.
        OBPrintContext job = mRecord.GetPrintSpec().MakeContext();
        EXPECT_FALSE(FailingScript(job, "Draft", 3).PrintDocument());
    }
    // Unchanged text means the failed job's first page did not replace the old contents, and the
    // listing below shows no partial file beside it.
    EXPECT_EQ(OutputOf("pdftotext", {mFolder.filePath("pilot.pdf"), "-"}), text);
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pilot.pdf"});
}

TEST_F(OMPrintTest, APdfInAMissingFolderIsRefusedAtOnce)
{
    // The exception comes from making the context, before a page is printed. A print job to a file
    // in a missing folder instead fails in PrintDocument, with an alert.
    EXPECT_THROW(OBPDFFactory::Get().NewPrintToPDFContext(mRecord.GetPrintSpec(),
                                                          OBFileSpec(Path("missing/pilot.pdf"))),
                 OBFileException);
}

TEST_F(OMPrintTest, GraphicsOfAJobDrawInTheSheetsCoordinates)
{
    OBPrintContext pdf = NewPdfContext("origin.pdf");
    // The left and top margins. They are reported to the caller but must not be added to what is
    // drawn.
    EXPECT_EQ(pdf.GetPaperOrigin(), IntPoint(18, 24));
    ASSERT_TRUE(Script(pdf, "Pilot", 1).PrintDocument());
    pdf.Finish();
    // The first word starts where it was drawn on the sheet, not shifted by the margins.
    const QString boxes = OutputOf("pdftotext", {"-bbox", mFolder.filePath("origin.pdf"), "-"});
    const QRegularExpressionMatch word = QRegularExpression("xMin=\"([0-9.]+)\"").match(boxes);
    ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
    // Drawn at 108; shifted by the left margin it would be at 126. The tolerance leaves room for
    // rounding in the reported word box.
    EXPECT_NEAR(word.captured(1).toDouble(), 108, 0.5);
}

TEST_F(OMPrintTest, AreasOfAJobAndOfItsDocument)
{
    OBPrintContext pdf = NewPdfContext("area.pdf");
    OBPrintAreaInfo area;
    EXPECT_EQ(area.GetTopMargin(pdf), 24);
    EXPECT_EQ(area.GetBottomMargin(pdf), 24);
    EXPECT_EQ(area.GetContextPaperRect(pdf), IntRect(0, 0, 612, 792));
    // The sheet less its margins: 612 - 18 = 594 and 792 - 24 = 768.
    EXPECT_EQ(area.GetContextPageRect(pdf), IntRect(18, 24, 594, 768));
    // Half an inch, 36 points, in from each edge of the sheet, whatever the paper's own margins
    // are: 612 - 36 = 576 and 792 - 36 = 756.
    EXPECT_EQ(area.GetContextPrintableRect(pdf), IntRect(36, 36, 576, 756));
    EXPECT_EQ(area.GetDocumentPaperRect(mRecord.GetPrintSpec()), IntRect(0, 0, 612, 792));
}

TEST_F(OMPrintTest, AJobThatCannotBeBegunIsAFailureTheUserIsToldOfOnceWithItsReason)
{
    const struct {
        const char* where;
        QString outputFile;
    } cases[] = {{"no printer", ""}, {"a file in a missing folder", "missing/pilot.pdf"}};
    for (const auto& test : cases) {
        // With a printer installed the first case would send a real page to it, so it is left out
        // there.
        if (test.outputFile.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
            continue;
        Printing::PrintSettings settings = mRecord.GetPrintSettings();
        // An empty name has to stay empty to mean a printer; Path would turn it into a path of the
        // temporary folder.
        settings.outputFile = test.outputFile.isEmpty() ? std::string() : Path(test.outputFile);
        mRecord.SetPrintSettings(settings);
        // The responder collects questions over both cases, so the count is taken anew to show
        // that this case adds exactly one.
        const std::size_t asked = mUser.Asked().size();
        mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        OBPrintContext job = mRecord.GetPrintSpec().MakeContext();
        EXPECT_FALSE(Script(job, "Pilot", 1).PrintDocument()) << test.where;
        ASSERT_EQ(mUser.Asked().size(), asked + 1) << test.where;
        EXPECT_EQ(mUser.LastAsked().mMessage, OBPrintObject::kPrintingFailedMessage) << test.where;
        EXPECT_FALSE(mUser.LastAsked().mExplanation.empty()) << test.where;
    }
}

// A spec that is not an OMPrintSpec, and so has no print record to take a paper or session from.
class ForeignSpec : public OBPrintSpecImp {
    std::unique_ptr<OBPrintContextImp> NewContext() override { return nullptr; }
    std::shared_ptr<OBPrintSpecImp> Clone() const override { return std::make_shared<ForeignSpec>(); }
};

TEST_F(OMPrintTest, APrintSpecOfAnotherPlatformHasNoAreaAndNoSession)
{
    const OBPrintSpec foreign(std::make_shared<ForeignSpec>());
    // A spec of another kind gives an empty rectangle and a session that is not open, rather than
    // an exception.
    EXPECT_EQ(OBPrintAreaInfo().GetDocumentPaperRect(foreign), IntRect());
    EXPECT_FALSE(OBPrintSession(foreign).IsOpen());
}

class Manager : public OBPrintMgr {
public:
    // goOn is what Prepare will answer, standing for a user who confirms or cancels.
    Manager(const OBPrintSpec& spec, bool goOn) : OBPrintMgr(spec, 0), mGoOn(goOn) {}
    int mPrinted = 0;

protected:
    bool Prepare(int) override { return mGoOn; }
    // Counts the calls and reports success, since the count is above 0 after the increment.
    bool DoPrint() override { return ++mPrinted > 0; }

private:
    bool mGoOn;
};

TEST_F(OMPrintTest, AManagerKeepsASessionOpenAndPrintsOnlyWhenPrepared)
{
    {
        Manager cancelled(mRecord.GetPrintSpec(), false);
        // Constructing the manager is enough to open the session; Print has not been called yet.
        EXPECT_TRUE(mRecord.IsSessionOpen());
        EXPECT_FALSE(cancelled.Print(0));
        EXPECT_EQ(cancelled.mPrinted, 0);
        // Made while the first manager still lives, so two managers hold the same record's
        // session. It is checked as closed once both are gone.
        Manager confirmed(mRecord.GetPrintSpec(), true);
        EXPECT_TRUE(confirmed.Print(0));
        EXPECT_EQ(confirmed.mPrinted, 1);
    }
    EXPECT_FALSE(mRecord.IsSessionOpen());
}

// typed is the text the user entered, first and last are the pages in the settings, and expected
// is the text read back.
struct PageRangeCase {
    const char* typed;
    int first;
    int last;
    const char* expected;
};

// Joins the fixture to the parameter so that the cases can use mRecord.
class PageRangeText : public OMPrintTest, public testing::WithParamInterface<PageRangeCase> {};

TEST_P(PageRangeText, IsEmptyForEveryPageAndTheTypedRangeWins)
{
    Printing::PrintSettings settings;
    settings.firstPage = GetParam().first;
    settings.lastPage = GetParam().last;
    mRecord.SetPrintSettings(settings);
    OBPrintSpec spec = mRecord.GetPrintSpec();
    spec.SetPageRangeText(GetParam().typed);
    EXPECT_EQ(spec.GetPageRangeText(), GetParam().expected);
}

// Pages 1 to 9999 stand for the whole document and give no text, but a range that starts later is
// spelled out even when it ends at 9999. Typed text is returned as it is, whatever the settings
// say.
INSTANTIATE_TEST_SUITE_P(Ranges, PageRangeText,
                         testing::Values(PageRangeCase{"", 1, 9999, ""}, PageRangeCase{"", 2, 9999, "2-9999"},
                                         PageRangeCase{"", 1, 12, "1-12"}, PageRangeCase{"3-5", 1, 9999, "3-5"},
                                         PageRangeCase{"3-5", 2, 9, "3-5"}));

TEST_F(OMPrintTest, PaperSizeAndLandscapeTurnTheSheetAndPortraitTurnsItBack)
{
    OBPrintSpec spec = mRecord.GetPrintSpec();
    // The size is given in inches: 8.5 by 14 becomes 612 by 1008 points at 72 to the inch.
    spec.SetPaperSize(OBGenericDimension<double>(8.5, 14));
    spec.SetLandscape();
    // Landscape exchanges width and height; the rectangle still starts at (0, 0).
    EXPECT_EQ(OBPrintAreaInfo().GetDocumentPaperRect(spec), IntRect(0, 0, 1008, 612));
    spec.SetPortrait();
    EXPECT_EQ(OBPrintAreaInfo().GetDocumentPaperRect(spec), IntRect(0, 0, 612, 1008));
}

TEST_F(OMPrintTest, ADocumentsPageIsWhereThePrinterReachesOnItsPaper)
{
    Printing::Paper paper = mRecord.GetPaper();
    paper.margins = {18, 29, 18, 29};
    mRecord.SetPaper(paper);
    const OBPrintSpec spec = mRecord.GetPrintSpec();
    // 612 - 18 = 594 and 792 - 29 = 763.
    EXPECT_EQ(OBPrintAreaInfo().GetPageRect(spec), IntRect(18, 29, 594, 763));
    mRecord.SetOrientation(Printing::Orientation::Landscape);
    // The margins turn with the sheet: 29 is now at the left and right, 18 at the top and bottom.
    // The spec was taken before the change and still sees it through the record.
    EXPECT_EQ(OBPrintAreaInfo().GetPageRect(spec), IntRect(29, 18, 763, 594));
}

TEST_F(OMPrintTest, AClonedSpecKeepsTheSheetAndRangeAndChangesAlone)
{
    OBPrintSpec spec = mRecord.GetPrintSpec();
    spec.SetPageRangeText("3-5");
    // Opened before cloning, to show that the clone does not take over an open session.
    mRecord.OpenSession();
    OBPrintSpec clone = spec.Clone();
    EXPECT_EQ(OBPrintAreaInfo().GetDocumentPaperRect(clone), IntRect(0, 0, 612, 792));
    EXPECT_EQ(clone.GetPageRangeText(), "3-5");
    // The cast to a reference throws if the clone is not an OMPrintSpec, which would also fail the
    // test.
    EXPECT_FALSE(dynamic_cast<OMPrintSpec&>(*clone.GetImp()).GetPrintRecord().IsSessionOpen());

    clone.SetLandscape();
    clone.SetPageRangeText("");
    // The clone's landscape and cleared range have not reached the spec it was made from.
    EXPECT_EQ(OBPrintAreaInfo().GetDocumentPaperRect(spec), IntRect(0, 0, 612, 792));
    EXPECT_EQ(spec.GetPageRangeText(), "3-5");
    // Matches the OpenSession call above, which no session object will undo.
    mRecord.CloseSession();
}

TEST(OMPrintFactory, DocumentPaperHasTopAndBottomMarginsOfTwentyNinePoints)
{
    const Printing::Paper paper = OMPrintFactory::MakeDocumentPaper(Printing::Paper{"a", "b", 612, 792, {5, 6, 7, 8}});
    // Left and right keep the 5 and 7 of the given paper; 6 and 8 are replaced by 29. The size is
    // kept and the name is replaced.
    EXPECT_EQ(paper.margins, (Drawing::PageMargins{5, 29, 7, 29}));
    EXPECT_EQ(paper.name, "Ombrel Document Paper");
    EXPECT_EQ(paper.width, 612);
}

TEST(OMPrintFactory, WithoutAPrinterTheDefaultPageIsLetterHalfAnInchIn)
{
    // An installed printer may bring its own default paper, and the numbers below would then not
    // apply.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed here";
    OBPrintAreaInfo area;
    EXPECT_EQ(area.GetPaperRect(), IntRect(0, 0, 612, 792));
    EXPECT_EQ(area.GetPrintableRect(), IntRect(36, 36, 576, 756));
}

} // namespace
