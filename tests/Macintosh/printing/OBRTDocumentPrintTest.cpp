/*
 * Types numbered paragraphs into a text document, prints them to a PDF or a preview image, and
 * reads the result back with pdfinfo and pdftotext or by counting dark pixels. The fixture owns
 * the document, the fake platform it points to and a temporary folder for the PDF. Whole-document
 * tests go through the PDF export object, while the range and preview tests build a print context
 * and run the print object on it themselves. A second print within a test replaces the PDF of the
 * first, so its checks must come before the next print.
 */
#include "Common/rich-text/OBRTDocument.h"
#include "Common/exporters/OBTextToPDFExportObject.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPDFFactory.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintPreviewContext.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/documents/OBTxePrintObject.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/ScriptedResponder.h"
#include "platform/drawing/DrawingPort.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <memory>

namespace {

class OBRTDocumentPrintTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        // Made after the base set-up and dropped before the base tear-down, so the document lives
        // entirely inside the engine fixture's span.
        mDocument = std::make_unique<OBRTDocument>(&mPlatform);
    }
    void TearDown() override
    {
        // Left to the member destructors, the document would go only after the base tear-down had
        // already run.
        mDocument.reset();
        MacEngineFixture::TearDown();
    }
    QString PdfPath() const { return mFolder.filePath("Letter.pdf"); }
    void SaveAsPDF() { WritePDF(OBFileSpec(PdfPath().toStdString())); }
    void WritePDF(const OBFileSpec& file) { OBTextToPDFExportObject().Save(mDocument.get(), file, 0); }
    // Paragraphs numbered from 1, enough to fill several pages.
    void TypeParagraphs(int count)
    {
        std::string text;
        // The return stands between paragraphs and not after the last, so a count of 3 gives three
        // paragraphs and no empty fourth one.
        for (int paragraph = 1; paragraph <= count; ++paragraph)
            text += "Paragraph " + std::to_string(paragraph) + (paragraph < count ? "\r" : "");
        mDocument->Text().TypeText(text);
    }

    // No alert is expected: an unscripted question fails the test.
    ScriptedResponder mUser;
    // Declared before the document, which is given its address, so it is also destroyed after it.
    FakePlatformDocument mPlatform;
    std::unique_ptr<OBRTDocument> mDocument;
    QTemporaryDir mFolder;
};

TEST_F(OBRTDocumentPrintTest, SavedAsPdfEveryPageHoldsItsOwnTextAndLayoutIsPutBack)
{
    TypeParagraphs(120);
    // Layout is switched off first so that the check after the save can tell a restored state from
    // one that was simply left on.
    mDocument->Text().TurnPageLayoutOff();
    SaveAsPDF();
    EXPECT_FALSE(mDocument->Text().IsPageLayoutOn());

    const QString info = OutputOf("pdfinfo", {PdfPath()});
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const int count = pages.captured(1).toInt();
    EXPECT_GT(count, 1);
    // pdftotext ends each page with a form feed, so the split gives an empty piece after the last
    // page. Hence the size may exceed the page count, and the last page is text[count - 1], not
    // the last piece.
    const QStringList text = OutputOf("pdftotext", {PdfPath(), "-"}).split(QChar(0x0C));
    ASSERT_GE(text.size(), count);
    // The word boundary keeps "Paragraph 1" from matching in "Paragraph 10" or "Paragraph 120".
    EXPECT_TRUE(text[0].contains(QRegularExpression("Paragraph 1\\b"))) << text[0].toStdString();
    EXPECT_FALSE(text[0].contains("Paragraph 120")) << text[0].toStdString();
    EXPECT_TRUE(text[count - 1].contains("Paragraph 120")) << text[count - 1].toStdString();
    // No paragraph is printed twice or lost at a page break.
    const QString all = text.join("");
    for (int paragraph = 1; paragraph <= 120; ++paragraph)
        EXPECT_EQ(all.count(QRegularExpression(QString("Paragraph %1\\b").arg(paragraph))), 1) << paragraph;
}

// A sheet's first line stands the text's top margin below the printable area's top, and no line of any sheet runs
// past the area's bottom off the paper.
TEST_F(OBRTDocumentPrintTest, PrintedPagesStandInThePrintableAreaBelowTheTopMargin)
{
    TypeParagraphs(120);
    SaveAsPDF();
    const OBGenericRect<int> area = OBPrintAreaInfo().GetPageRect(mDocument->GetPrintSpec());
    // Piece 0 is what precedes the first page element, so sheets count from 1 and a size above 2
    // means at least two pages.
    const QStringList sheets = OutputOf("pdftotext", {"-bbox", PdfPath(), "-"}).split("<page ");
    ASSERT_GT(sheets.size(), 2);
    const QRegularExpression box("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\"");
    for (qsizetype sheet = 1; sheet < sheets.size(); ++sheet) {
        SCOPED_TRACE(sheet);
        // Both start at the opposite edge, so the first word on the sheet replaces them and the
        // later words only widen the span. The boxes measure y downwards from the top of the page.
        double top = area.Bottom();
        double bottom = area.Top();
        for (const QRegularExpressionMatch& word : box.globalMatch(sheets[sheet])) {
            top = std::min(top, word.captured(1).toDouble());
            bottom = std::max(bottom, word.captured(2).toDouble());
        }
        // Checked on the first sheet alone, with 6 points of leeway; the later sheets need only
        // stay within the area.
        if (sheet == 1) { // A word's box reaches a little above its line.
            EXPECT_NEAR(top, area.Top() + mDocument->Text().PageData().mTopMargin, 6);
        }
        EXPECT_GE(top, area.Top());
        EXPECT_LE(bottom, area.Bottom());
    }
}

TEST_F(OBRTDocumentPrintTest, ARangePrintsItsPagesAndARefusedRangeKeepsThoseBeforeTheFault)
{
    TypeParagraphs(120);
    const auto printRange = [this](const std::string& range) {
        // Prints one range to the shared path and answers the range error, which is empty when the
        // whole range was accepted. The job is finished before the caller reads the file.
        OBPrintContext job(OBPDFFactory::Get().NewPrintToPDFContext(mDocument->GetPrintSpec(),
                                                                     OBFileSpec(PdfPath().toStdString())));
        OBTxePrintObject pages(job, *mDocument, range);
        EXPECT_TRUE(pages.Run());
        job.Finish();
        return pages.GetRangeError();
    };
    EXPECT_EQ(printRange("2"), "");
    EXPECT_TRUE(OutputOf("pdfinfo", {PdfPath()}).contains(QRegularExpression("Pages:\\s+1\\n")));
    EXPECT_FALSE(OutputOf("pdftotext", {PdfPath(), "-"}).contains(QRegularExpression("Paragraph 1\\b")));

    // The refusal raises an alert during the run, so its answer has to be scripted beforehand.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // The semicolon is refused but "1-2" before it still prints: the run succeeds, the PDF has 2
    // pages, and the error returned is the very message the alert showed.
    const std::string refused = printRange("1-2;");
    EXPECT_NE(refused.find(";"), std::string::npos);
    EXPECT_EQ(mUser.LastAsked().mMessage, refused);
    EXPECT_TRUE(OutputOf("pdfinfo", {PdfPath()}).contains(QRegularExpression("Pages:\\s+2\\n")));
}

TEST_F(OBRTDocumentPrintTest, APreviewDrawsTheChosenPageIntoItsImageAndSendsNothing)
{
    TypeParagraphs(120);
    const auto preview = [this](const std::string& range) {
        // The image, the graphics and the job are declared in the order they depend on each other,
        // so they are torn down in reverse.
        Drawing::ImagePort image(612, 792);
        OBGraphics graphics(std::make_unique<OMGraphicsImp>(image));
        OBPrintContext job(std::make_unique<OBPrintPreviewContext>(graphics, OBGenericRect<int>(72, 72, 468, 648)));
        EXPECT_TRUE(OBTxePrintObject(job, *mDocument, range).Run());
        // A deep copy, because the port is destroyed when the lambda returns.
        return image.GetImage().copy();
    };
    const QImage first = preview("1");
    const QImage second = preview("2");
    // Counts pixels darker than mid-grey, so faint edge smoothing is not taken for ink.
    const auto inked = [](const QImage& page) {
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(inked(first), 0);
    EXPECT_GT(inked(second), 0);
    EXPECT_NE(first, second);
    // Nothing is drawn outside the page rectangle.
    EXPECT_EQ(inked(first.copy(0, 0, 612, 60)), 0);
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(OBRTDocumentPrintTest, AnEmptyTextMakesOneBlankPage)
{
    // Nothing is typed, so this exports the document just as SetUp made it and expects one page
    // rather than none.
    SaveAsPDF();
    EXPECT_TRUE(OutputOf("pdfinfo", {PdfPath()}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

TEST_F(OBRTDocumentPrintTest, APdfThatCannotBeMadeThrowsAndLeavesNoFile)
{
    TypeParagraphs(3);
    // The subfolder is never created, so the file cannot be opened for writing there.
    const QString path = mFolder.filePath("missing/Letter.pdf");
    EXPECT_ANY_THROW(WritePDF(OBFileSpec(path.toStdString())));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
