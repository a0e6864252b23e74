// One script breaks its lines and pages alike on an offscreen window port, in a PDF and in a print to a file through
// the printer's path: the engine draws the same characters at the same places on each, and the PDFs hold the screen's
// lines with every word where the layout measured it.
#include "Common/OBPrintOptions.h"
#include "Common/OBPrintScript.h"
#include "Common/OBSPDocument.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBPDFFactory.h"
#include "Core/Common/OBPrefsDataStore.h"
#include "Core/Common/OBPrintMgr.h"
#include "Core/Common/OBPrintPreviewContext.h"
#include "Core/Macintosh/OMGraphicsImp.h"
#include "Core/Macintosh/OMPrintContext.h"
#include "Core/Macintosh/OMPrintSpec.h"
#include "Core/Macintosh/OMTextEngineGraphics.h"
#include "platform/DrawingPort.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A word as a page shows it: its text and where its first character starts, in points from the sheet's corner.
struct Word {
    std::string text;
    double x = 0;
    double baseline = 0;
};
using Page = std::vector<Word>;

struct Drawn {
    char character;
    int left;
    int baseline;
};

// Draws as the program does and remembers each character the engine draws, in the port's coordinates.
class RecordingEngineGraphics : public OMTextEngineGraphics {
public:
    void DrawCharacters(const std::uint8_t* text, std::int32_t count, const std::int32_t* lefts,
                        std::int32_t baseline) override
    {
        for (std::int32_t index = 0; index < count; ++index)
            mDrawn.push_back({static_cast<char>(text[index]), lefts[index], baseline});
        OMTextEngineGraphics::DrawCharacters(text, count, lefts, baseline);
    }

    // The characters drawn since the last call, as words on pages: a page ends where drawing goes back to the top of
    // the sheet (a header's pieces may go back a little).
    std::vector<Page> TakePages()
    {
        std::vector<Page> pages;
        std::map<int, std::vector<Drawn>> lines;
        const auto endPage = [&] {
            if (lines.empty())
                return;
            pages.emplace_back();
            for (auto& [baseline, characters] : lines) {
                std::stable_sort(characters.begin(), characters.end(),
                                 [](const Drawn& a, const Drawn& b) { return a.left < b.left; });
                for (const Drawn& drawn : characters) {
                    const bool blank = drawn.character == ' ';
                    if (!blank && (pages.back().empty() || pages.back().back().baseline != baseline ||
                                   std::exchange(mAfterBlank, false)))
                        pages.back().push_back({"", static_cast<double>(drawn.left), static_cast<double>(baseline)});
                    if (blank)
                        mAfterBlank = true;
                    else
                        pages.back().back().text += drawn.character;
                }
                mAfterBlank = false;
            }
            lines.clear();
        };
        int previous = -1;
        for (const Drawn& drawn : std::exchange(mDrawn, {})) {
            if (drawn.baseline < previous - kBackToTheTop)
                endPage();
            previous = drawn.baseline;
            lines[drawn.baseline].push_back(drawn);
        }
        endPage();
        return pages;
    }

private:
    static constexpr int kBackToTheTop = 300;

    std::vector<Drawn> mDrawn;
    bool mAfterBlank = false;
};

QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of each page as pdftotext finds them, with the left edge of each word's box.
std::vector<Page> WordBoxes(const QString& pdf)
{
    std::vector<Page> pages;
    QXmlStreamReader xml(OutputOf("pdftotext", {"-bbox", pdf, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page"))
            pages.emplace_back();
        else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const double x = xml.attributes().value("xMin").toDouble();
            const double bottom = xml.attributes().value("yMax").toDouble();
            pages.back().push_back({xml.readElementText().toStdString(), x, bottom});
        }
    }
    return pages;
}

// The lines of each page as pdftotext lays them out, blanks between words made single.
std::vector<std::vector<std::string>> LayoutLines(const QString& pdf)
{
    std::vector<std::vector<std::string>> pages;
    for (const QString& page : OutputOf("pdftotext", {"-layout", pdf, "-"}).split(QChar(0x0C))) {
        std::vector<std::string> lines;
        for (const QString& line : page.split('\n')) {
            const QString words = line.simplified();
            if (!words.isEmpty())
                lines.push_back(words.toStdString());
        }
        if (!lines.empty())
            pages.push_back(lines);
    }
    return pages;
}

// A page's lines, from its words in the order they were drawn.
std::vector<std::string> LinesOf(const Page& page)
{
    std::vector<std::string> lines;
    double baseline = -1;
    for (const Word& word : page) {
        if (word.baseline != baseline)
            lines.emplace_back();
        else
            lines.back() += ' ';
        lines.back() += word.text;
        baseline = word.baseline;
    }
    return lines;
}

// The words whose base line lies inside the rectangle.
std::vector<Page> Printable(const std::vector<Page>& pages, const OBGenericRect<int>& area)
{
    std::vector<Page> inside;
    for (const Page& page : pages) {
        inside.emplace_back();
        std::copy_if(page.begin(), page.end(), std::back_inserter(inside.back()), [&area](const Word& word) {
            return word.baseline >= area.Top() && word.baseline <= area.Bottom();
        });
    }
    return inside;
}

class ScriptPrintLayoutTest : public MacEngineFixtureOver<RecordingEngineGraphics> {
protected:
    void SetUp() override
    {
        MacEngineFixtureOver::SetUp();
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        mKeptSettings = Record().GetPrintSettings();
        WriteScript();
    }
    void TearDown() override
    {
        Record().SetPrintSettings(mKeptSettings);
        mDocument.reset();
        delete OBPrefsDataStore::Instance();
        MacEngineFixtureOver::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument; }
    OBSPText& Text() const { return *Script().GetSPText(); }

    // Scenes of action and short speeches, long enough to wrap and to fill several pages.
    void WriteScript()
    {
        std::vector<std::pair<std::int32_t, std::string>> paragraphs;
        for (int scene = 1; scene <= 14; ++scene) {
            paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(scene) + " - NIGHT"});
            paragraphs.push_back({OBElement::kAction, "The rain keeps falling on the old house, and the wind "
                                                      "rattles every window of the kitchen while Mary waits."});
            paragraphs.push_back({OBElement::kCharacter, "MARY"});
            paragraphs.push_back({OBElement::kDialogue, "Where were you all night? I kept the light on."});
            paragraphs.push_back({OBElement::kAction, "John shrugs. He hangs his wet coat by the door."});
        }
        SetScriptParagraphs(Script().GetScript(), paragraphs);
    }

    Printing::PrintRecord& Record() const
    {
        return dynamic_cast<OMPrintSpec&>(*Script().GetPrintSpec().GetImp()).GetPrintRecord();
    }
    // The pages drawn on an offscreen port of the kind a window draws into.
    std::vector<Page> OnScreen()
    {
        const OBGenericRect<int> paper = OMPrintContext::PaperRectOf(Record());
        Drawing::ImagePort port(paper.mDimension.mWidth, paper.mDimension.mHeight);
        OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
        OBPrintContext job(std::make_unique<OBPrintPreviewContext>(graphics, OMPrintContext::PageRectOf(Record())));
        EXPECT_TRUE(OBPrintScript(job, Script(), "", false).Run());
        return mGraphics.TakePages();
    }
    std::vector<Page> InPdf(const QString& pdf)
    {
        OBPrintContext job(OBPDFFactory::Get().NewPrintToPDFContext(Script().GetPrintSpec(),
                                                                     OBFileSpec(pdf.toStdString())));
        EXPECT_TRUE(OBPrintScript(job, Script(), "", false).Run());
        job.Finish();
        return mGraphics.TakePages();
    }
    // Through the script's print manager and its print dialog, printing to the file.
    std::vector<Page> PrintedToFile(const QString& pdf)
    {
        OBAnswer toFile;
        toFile.mChoice = OBAnswer::kOK;
        toFile.mPrint.mOutputFile = pdf.toStdString();
        mResponder.Then(OBQuestion::Kind::Print, toFile);
        OBPrintOptions::SetRunFormatAssistant(false);
        EXPECT_TRUE(Script().MakePrintMgr()->Print(0));
        return mGraphics.TakePages();
    }

    ScriptedResponder mResponder;
    FakePlatformDocument mPlatform;
    QTemporaryDir mFolder;
    std::unique_ptr<OBSPDocument> mDocument;
    Printing::PrintSettings mKeptSettings;
};

TEST_F(ScriptPrintLayoutTest, ScreenPdfAndPrintToFileBreakLinesAndPagesAlikeWithEveryWordAtItsMeasuredPlace)
{
    const std::vector<Page> screen = OnScreen();
    ASSERT_GE(screen.size(), 3u);
    const QString pdf = mFolder.filePath("Script.pdf");
    const QString printed = mFolder.filePath("Printed.pdf");
    const std::vector<Page> inPdf = InPdf(pdf);
    const std::vector<Page> toFile = PrintedToFile(printed);
    ASSERT_EQ(inPdf.size(), screen.size());
    ASSERT_EQ(toFile.size(), screen.size());

    // Paper shows only what lies inside the printable area.
    const std::vector<Page> printable = Printable(screen, OMPrintContext::PageRectOf(Record()));
    for (const QString& file : {pdf, printed}) {
        const std::vector<std::vector<std::string>> lines = LayoutLines(file);
        const std::vector<Page> boxes = WordBoxes(file);
        ASSERT_EQ(lines.size(), screen.size()) << file.toStdString();
        ASSERT_EQ(boxes.size(), screen.size()) << file.toStdString();
        for (std::size_t page = 0; page < screen.size(); ++page) {
            EXPECT_EQ(lines[page], LinesOf(printable[page])) << file.toStdString() << " page " << page + 1;
            ASSERT_EQ(boxes[page].size(), printable[page].size()) << file.toStdString() << " page " << page + 1;
            for (std::size_t word = 0; word < printable[page].size(); ++word) {
                const Word& measured = printable[page][word];
                EXPECT_EQ(boxes[page][word].text, measured.text);
                EXPECT_NEAR(boxes[page][word].x, measured.x, 0.05)
                    << measured.text << " on page " << page + 1 << " of " << file.toStdString();
            }
        }
    }
    for (std::size_t page = 0; page < screen.size(); ++page) {
        EXPECT_EQ(LinesOf(inPdf[page]), LinesOf(printable[page]));
        EXPECT_EQ(LinesOf(toFile[page]), LinesOf(printable[page]));
    }
}

} // namespace
