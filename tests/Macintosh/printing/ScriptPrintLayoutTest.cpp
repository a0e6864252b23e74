// One script breaks its lines and pages alike on an offscreen window port, in a PDF and in a print to a file through
// the printer's path: the engine draws the same characters at the same places on each, the PDFs hold the screen's
// lines with every word where the layout measured it, across and down the sheet, and each sheet carries the header
// and the (MORE), (CONT'D) and CONTINUED marks of its page where the screen shows them, on any paper.
#include "tests/support/TestPaths.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-document/printing/OBPrintScript.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPDFFactory.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/printing/OBPrintMgr.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/printing/OBPrintPreviewContext.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/printing/OMPrintContext.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"
#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/drawing/DrawingPort.h"
#include "TxeText/Common/pages/OBMultiPageData.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Macintosh/PdfReading.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/ForwardingPrintContext.h"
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

// A word as a page shows it: its text and where its first character starts, in points from the sheet's corner. In a
// PDF the base line is where pdftotext puts the bottom of the word's box.
struct Word {
    std::string text;
    double x = 0;
    double baseline = 0;
    // Where a PDF's box of the word ends; 0 for a word the engine drew.
    double right = 0;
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

    // The drawing that follows belongs to a new page.
    void StartPage() { mPageStarts.push_back(mDrawn.size()); }

    // The characters drawn since the last call, as words on pages, each page's lines from top to bottom.
    std::vector<Page> TakePages()
    {
        std::vector<Page> pages;
        const std::vector<Drawn> drawn = std::exchange(mDrawn, {});
        const std::vector<std::size_t> starts = std::exchange(mPageStarts, {});
        for (std::size_t page = 0; page < starts.size(); ++page) {
            const std::size_t end = page + 1 < starts.size() ? starts[page + 1] : drawn.size();
            std::map<int, std::vector<Drawn>> lines;
            for (std::size_t index = starts[page]; index < end; ++index)
                lines[drawn[index].baseline].push_back(drawn[index]);
            pages.push_back(WordsOf(lines));
        }
        return pages;
    }

private:
    // Wider than any character of the script's 12-point face.
    static constexpr int kWidestCharacter = 12;

    static Page WordsOf(std::map<int, std::vector<Drawn>>& lines)
    {
        Page page;
        for (auto& [baseline, characters] : lines) {
            std::stable_sort(characters.begin(), characters.end(),
                             [](const Drawn& a, const Drawn& b) { return a.left < b.left; });
            bool afterBlank = false;
            int previousLeft = 0;
            for (const Drawn& drawn : characters) {
                const bool blank = drawn.character == ' ';
                // Dual dialogue's columns share their base lines, with no blank between them.
                const bool apart = drawn.left - std::exchange(previousLeft, drawn.left) > kWidestCharacter;
                if (!blank &&
                    (page.empty() || page.back().baseline != baseline || std::exchange(afterBlank, false) || apart))
                    page.push_back({"", static_cast<double>(drawn.left), static_cast<double>(baseline)});
                if (blank)
                    afterBlank = true;
                else
                    page.back().text += drawn.character;
            }
        }
        return page;
    }

    std::vector<Drawn> mDrawn;
    std::vector<std::size_t> mPageStarts;
};

// The words of each page as pdftotext finds them, with the left edge of each word's box, top to bottom.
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
            const double right = xml.attributes().value("xMax").toDouble();
            pages.back().push_back({xml.readElementText().toStdString(), x, bottom, right});
        }
    }
    // pdftotext reads in its own flow, which may put a short line before the one above it: read top down instead.
    for (Page& page : pages)
        std::stable_sort(page.begin(), page.end(), [](const Word& a, const Word& b) {
            return a.baseline != b.baseline ? a.baseline < b.baseline : a.x < b.x;
        });
    return pages;
}

// How far below a script word's base line pdftotext puts the bottom of its box: measured on a word drawn on a plain
// sheet at a known base line.
double BoxBottomBelowBaseline(const QString& pdf)
{
    constexpr int kBaseline = 100;
    Drawing::PdfPort sheet(pdf.toStdString(), 612, 792);
    sheet.SetTextFont(Drawing::Font::kScriptFamily);
    sheet.SetTextSize(12);
    sheet.MoveTo({100, kBaseline});
    sheet.DrawText("X");
    sheet.Finish();
    const std::vector<Page> pages = WordBoxes(pdf);
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() || pages[0].empty() ? 0 : pages[0][0].baseline - kBaseline;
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

using Paragraphs = std::vector<std::pair<std::int32_t, std::string>>;

// Scenes of action and short speeches, long enough to wrap and to fill several pages.
Paragraphs ShortSpeeches()
{
    Paragraphs paragraphs;
    for (int scene = 1; scene <= 14; ++scene) {
        paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(scene) + " - NIGHT"});
        paragraphs.push_back({OBElement::kAction, "The rain keeps falling on the old house, and the wind "
                                                  "rattles every window of the kitchen while Mary waits."});
        paragraphs.push_back({OBElement::kCharacter, "MARY"});
        paragraphs.push_back({OBElement::kDialogue, "Where were you all night? I kept the light on."});
        paragraphs.push_back({OBElement::kAction, "John shrugs. He hangs his wet coat by the door."});
    }
    return paragraphs;
}

// One scene whose action fills most of the first page and whose speech runs on over the break.
Paragraphs SpeechOverAPageBreak()
{
    Paragraphs paragraphs{{OBElement::kSceneHeading, "INT. ATTIC - NIGHT"}};
    for (int line = 0; line < 12; ++line)
        paragraphs.push_back({OBElement::kAction, "Dust drifts through a shaft of light and settles on the boxes."});
    paragraphs.push_back({OBElement::kCharacter, "MARA"});
    std::string speech = "Listen to me.";
    for (int sentence = 0; sentence < 20; ++sentence)
        speech += " Who left the window open? I told you to close it.";
    paragraphs.push_back({OBElement::kDialogue, speech});
    paragraphs.push_back({OBElement::kAction, "Mara shuts the window."});
    return paragraphs;
}

// A scene whose two speeches, long enough to fill their columns, stand side by side once made dual dialogue.
Paragraphs TwoSpeechesAtOnce()
{
    return {{OBElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
            {OBElement::kAction, "The kettle screams. Both reach for it at once."},
            {OBElement::kCharacter, "MARY"},
            {OBElement::kDialogue, "Leave it alone, I said I would make the tea tonight and I meant every word."},
            {OBElement::kCharacter, "JOHN"},
            {OBElement::kDialogue, "You always say that, and then the water boils away while you read the paper."},
            {OBElement::kAction, "Neither lets go."}};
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
        mKeptPaper = Record().GetPaper();
        mKeptOrientation = Record().GetOrientation();
        mBoxBottom = BoxBottomBelowBaseline(mFolder.filePath("Calibration.pdf"));
    }
    void TearDown() override
    {
        Record().SetPrintSettings(mKeptSettings);
        Record().SetPaper(mKeptPaper);
        Record().SetOrientation(mKeptOrientation);
        mDocument.reset();
        delete OBPrefsDataStore::Instance();
        MacEngineFixtureOver::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument; }
    OBSPText& Text() const { return *Script().GetSPText(); }
    void Write(const Paragraphs& paragraphs) { SetScriptParagraphs(Script().GetScript(), paragraphs); }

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
        Print(std::make_unique<OBPrintPreviewContext>(graphics, OMPrintContext::PageRectOf(Record())));
        return mGraphics.TakePages();
    }
    std::vector<Page> InPdf(const QString& pdf)
    {
        Print(OBPDFFactory::Get().NewPrintToPDFContext(Script().GetPrintSpec(), OBFileSpec(pdf.toStdString())));
        return mGraphics.TakePages();
    }
    void Print(std::unique_ptr<OBPrintContextImp> context)
    {
        // The recorder is told where each page begins.
        OBPrintContext job(
            std::make_unique<ForwardingPrintContext>(std::move(context), [this] { mGraphics.StartPage(); }));
        EXPECT_TRUE(OBPrintScript(job, Script(), "", false).Run());
        job.Finish();
    }
    // Through the script's print manager and its print dialog, printing to the file.
    // Alerts shown at print time get the answers given, in order.
    void PrintToFile(const QString& pdf, const std::vector<OBAnswer::Choice>& alertAnswers = {})
    {
        OBAnswer toFile;
        toFile.mChoice = OBAnswer::kOK;
        toFile.mPrint.mOutputFile = pdf.toStdString();
        mResponder.Then(OBQuestion::Kind::Print, toFile);
        for (const OBAnswer::Choice answer : alertAnswers)
            mResponder.Then(OBQuestion::Kind::Alert, answer);
        OBPrintOptions::SetRunFormatAssistant(false);
        EXPECT_TRUE(Script().MakePrintMgr()->Print(0));
        mGraphics.TakePages();
    }

    // The lines a sheet shows, top to bottom: the header, then the marks of a page that breaks a scene or a speech
    // around the lines of text that the screen drew.
    std::vector<std::string> SheetLines(std::int32_t pageIndex, const Page& drawn)
    {
        const OBPageMarks marks = Text().PageMarks(pageIndex);
        std::vector<std::string> lines;
        // The engine draws Mac OS Roman; a PDF's text reads as UTF-8.
        const auto add = [&lines](const std::string& line) {
            if (!line.empty())
                lines.push_back(OBMacRoman::ToUTF8(line));
        };
        const std::vector<std::string> drawnLines = LinesOf(drawn);
        // From the second page on, the stationery's header, the page number and a full stop, heads the sheet.
        const bool header = pageIndex > 0 && !drawnLines.empty();
        if (header) {
            EXPECT_EQ(drawnLines.front(), std::to_string(pageIndex + 1) + ".");
            add(drawnLines.front());
        }
        add(marks.sceneTop);
        add(marks.characterContinued);
        for (auto line = drawnLines.begin() + (header ? 1 : 0); line != drawnLines.end(); ++line)
            add(*line);
        add(marks.more);
        add(marks.sceneBottom);
        return lines;
    }

    // Compares, page by page, the screen with a PDF of the same script and with one printed to a file.
    void ExpectSheetsAlike(const std::vector<Page>& screen)
    {
        const QString pdf = mFolder.filePath("Script.pdf");
        const QString printed = mFolder.filePath("Printed.pdf");
        const std::vector<Page> inPdf = InPdf(pdf);
        PrintToFile(printed);
        ASSERT_EQ(inPdf.size(), screen.size());
        // Paper shows only what lies inside the printable area.
        const std::vector<Page> printable = Printable(screen, OMPrintContext::PageRectOf(Record()));
        for (const QString& file : {pdf, printed}) {
            const std::vector<std::vector<std::string>> lines = LayoutLines(file);
            const std::vector<Page> boxes = WordBoxes(file);
            ASSERT_EQ(lines.size(), screen.size()) << file.toStdString();
            ASSERT_EQ(boxes.size(), screen.size()) << file.toStdString();
            for (std::size_t page = 0; page < screen.size(); ++page) {
                EXPECT_EQ(lines[page], SheetLines(static_cast<std::int32_t>(page), printable[page]))
                    << file.toStdString() << " page " << page + 1;
                SCOPED_TRACE(file.toStdString() + " page " + std::to_string(page + 1));
                ExpectWordsAtTheirPlaces(boxes[page], printable[page], mBoxBottom);
            }
        }
        for (std::size_t page = 0; page < screen.size(); ++page)
            EXPECT_EQ(LinesOf(inPdf[page]), LinesOf(printable[page])) << "page " << page + 1;
    }

    // The pages as the print preview asks the script for them, one at a time, laid out as on screen.
    std::vector<Page> Previewed(std::int32_t count)
    {
        const OBGenericRect<int> paper = OMPrintContext::PaperRectOf(Record());
        Drawing::ImagePort port(paper.mDimension.mWidth, paper.mDimension.mHeight);
        OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
        OBPrintContext job(std::make_unique<OBPrintPreviewContext>(graphics, OMPrintContext::PageRectOf(Record())));
        for (std::int32_t page = 0; page < count; ++page) {
            mGraphics.StartPage();
            EXPECT_TRUE(Script().PrintPage(job, page));
        }
        return mGraphics.TakePages();
    }
    // Each previewed page stands where printing put it.
    void ExpectPreviewAlike(const std::vector<Page>& printed)
    {
        const std::vector<Page> previewed = Previewed(static_cast<std::int32_t>(printed.size()));
        ASSERT_EQ(previewed.size(), printed.size());
        for (std::size_t page = 0; page < printed.size(); ++page) {
            ASSERT_EQ(previewed[page].size(), printed[page].size()) << "page " << page + 1;
            for (std::size_t word = 0; word < printed[page].size(); ++word) {
                EXPECT_EQ(previewed[page][word].text, printed[page][word].text);
                EXPECT_EQ(previewed[page][word].x, printed[page][word].x) << printed[page][word].text;
                EXPECT_EQ(previewed[page][word].baseline, printed[page][word].baseline) << printed[page][word].text;
            }
        }
    }

    // Every word the layout placed is on the sheet, in reading order and where it was measured; the sheet's other
    // words are its marks.
    static void ExpectWordsAtTheirPlaces(const Page& sheet, const Page& measured, double boxBottom)
    {
        auto found = sheet.begin();
        for (const Word& word : measured) {
            const std::string text = OBMacRoman::ToUTF8(word.text);
            found = std::find_if(found, sheet.end(), [&text](const Word& shown) { return shown.text == text; });
            ASSERT_NE(found, sheet.end()) << word.text << " is missing";
            EXPECT_NEAR(found->x, word.x, 0.05) << word.text;
            EXPECT_NEAR(found->baseline - boxBottom, word.baseline, 0.5) << word.text;
            ++found;
        }
    }

    ScriptedResponder mResponder;
    FakePlatformDocument mPlatform;
    QTemporaryDir mFolder;
    std::unique_ptr<OBSPDocument> mDocument;
    Printing::PrintSettings mKeptSettings;
    Printing::Paper mKeptPaper;
    Printing::Orientation mKeptOrientation = Printing::Orientation::Portrait;
    double mBoxBottom = 0;
};

// The header's base line lies within a line below the header distance from the page's top, the first line's within a
// line below the top margin: the page stands on the screen where its layout says.
void ExpectPageWhereItsLayoutSays(const std::vector<Page>& screen, const OBMultiPageData& layout)
{
    constexpr double kLineHeight = 12;
    ASSERT_GE(screen.size(), 2u);
    ASSERT_FALSE(screen[0].empty());
    EXPECT_GT(screen[0].front().baseline, layout.mTopMargin);
    EXPECT_LE(screen[0].front().baseline, layout.mTopMargin + kLineHeight);
    ASSERT_FALSE(screen[1].empty());
    EXPECT_EQ(screen[1].front().text, "2.");
    EXPECT_GT(screen[1].front().baseline, layout.mHeaderMargin);
    EXPECT_LE(screen[1].front().baseline, layout.mHeaderMargin + kLineHeight);
}

// The first line of text on every page stands at the same height, below the header of the pages after the first:
// a paragraph that a rule moved to a new page keeps its height there.
void ExpectFirstLinesLevel(const std::vector<Page>& screen)
{
    ASSERT_FALSE(screen.empty());
    ASSERT_FALSE(screen[0].empty());
    for (std::size_t page = 1; page < screen.size(); ++page) {
        const Page& words = screen[page];
        const auto first = std::find_if(words.begin(), words.end(),
                                        [&words](const Word& word) { return word.baseline != words.front().baseline; });
        ASSERT_NE(first, words.end()) << "page " << page + 1;
        EXPECT_EQ(first->baseline, screen[0].front().baseline) << "page " << page + 1;
    }
}

// US Letter at inch margins holds 54 lines of text; the pages after the first carry the header's number above them.
void ExpectAtMostFiftyFourLines(const std::vector<Page>& screen)
{
    for (std::size_t page = 0; page < screen.size(); ++page)
        EXPECT_LE(LinesOf(screen[page]).size(), page == 0 ? 54u : 55u) << "page " << page + 1;
}

TEST_F(ScriptPrintLayoutTest, ScreenPdfAndPrintToFileBreakLinesAndPagesAlikeWithEveryWordAtItsMeasuredPlace)
{
    Write(ShortSpeeches());
    const std::vector<Page> screen = OnScreen();
    ASSERT_GE(screen.size(), 3u);
    ExpectPageWhereItsLayoutSays(screen, Text().PageData());
    ExpectFirstLinesLevel(screen);
    ExpectSheetsAlike(screen);
}

// A page is the sheet, its margins measured from the paper's edges: on US Letter an inch from the top and the bottom
// leave nine inches, 54 lines of 12 points, on the screen, in the PDF and on paper alike.
TEST_F(ScriptPrintLayoutTest, ALetterPageWithInchMarginsHoldsFiftyFourLinesOfTwelvePoints)
{
    ASSERT_EQ(Text().PageData().mTopMargin, 72);
    ASSERT_EQ(Text().PageData().mBottomMargin, 72);
    Write(Paragraphs(130, {OBElement::kGeneral, "One line of general text."}));
    const std::vector<Page> screen = OnScreen();
    ASSERT_EQ(screen.size(), 3u);
    EXPECT_EQ(LinesOf(screen[0]).size(), 54u);
    // The pages after the first carry the header's page number above their lines.
    EXPECT_EQ(LinesOf(screen[1]).size(), 55u);
    ExpectFirstLinesLevel(screen);
    ExpectSheetsAlike(screen);
}

// Across a long script the rules move many a cue, heading and action to the next page: each keeps its height there,
// so every page's first line stands where the others' do, and no page holds more than 54 lines.
TEST_F(ScriptPrintLayoutTest, EveryPageOfALongScriptStartsAtTheSameHeight)
{
    Write(GeneratedScriptParagraphs(TestPaths::DataFolder() + "/scripts/synth120.tsv"));
    const std::vector<Page> screen = OnScreen();
    ASSERT_GT(screen.size(), 100u);
    ExpectFirstLinesLevel(screen);
    ExpectAtMostFiftyFourLines(screen);
}

// Generated scripts of ten pages break scenes and speeches in many ways: the PDF and a print to a file show the
// screen's lines on each page with every word at its measured height, and so every first line level, and the preview
// draws each page as printing does.
TEST_F(ScriptPrintLayoutTest, AGeneratedScriptShowsTheSameLinesAtTheSameHeightsOnScreenOnPaperAndInThePreview)
{
    for (int seed = 2; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Write(GeneratedScriptParagraphs(TestPaths::DataFolder() + "/scripts/synth10-seed" +
                                        std::to_string(seed) + ".tsv"));
        const std::vector<Page> screen = OnScreen();
        ASSERT_GE(screen.size(), 8u);
        ExpectFirstLinesLevel(screen);
        ExpectAtMostFiftyFourLines(screen);
        ExpectSheetsAlike(screen);
        ExpectPreviewAlike(screen);
    }
}

// A previewed page stands where printing puts it.
TEST_F(ScriptPrintLayoutTest, APreviewedPageStandsWherePrintingPutsIt)
{
    Write(ShortSpeeches());
    ExpectPreviewAlike(OnScreen());
}

// Printer margins leave the page where it is, on paper upright or turned: only what falls outside the printable area
// is lost. The turned paper is as wide as the upright one is tall, so the page fits it once turned.
TEST_F(ScriptPrintLayoutTest, PagesStandWhereTheirLayoutSaysOnPaperWithMarginsUprightAndTurned)
{
    struct Case {
        const char* name;
        double width;
        double height;
        Printing::Orientation orientation;
    };
    const Drawing::PageMargins margins{18, 29, 24, 29};
    Write(ShortSpeeches());
    for (const Case& sheet : {Case{"upright", 612, 792, Printing::Orientation::Portrait},
                              Case{"turned", 792, 612, Printing::Orientation::Landscape}}) {
        SCOPED_TRACE(sheet.name);
        Record().SetPaper(Printing::Paper{"", "", sheet.width, sheet.height, margins});
        Record().SetOrientation(sheet.orientation);
        const std::vector<Page> screen = OnScreen();
        ExpectPageWhereItsLayoutSays(screen, Text().PageData());
        ExpectSheetsAlike(screen);
    }
}

// A printer that cannot reach the bottom inch: printing warns, and the pages still print where their margins say.
TEST_F(ScriptPrintLayoutTest, MarginsBeyondThePrintersReachWarnAndThePagesPrintWhereTheySay)
{
    Write(ShortSpeeches());
    Record().SetPaper(Printing::Paper{"", "", 612, 792, Drawing::PageMargins{18, 18, 18, 90}});
    const std::vector<Page> screen = OnScreen();
    const QString printed = mFolder.filePath("Printed.pdf");
    // The footer margin is outside too: its own alert comes first and is ignored.
    PrintToFile(printed, {OBAnswer::kCancel, OBAnswer::kOK});
    ASSERT_EQ(mResponder.Asked().size(), 3u);
    EXPECT_NE(mResponder.Asked()[2].mMessage.find("margin is set outside the printable area"), std::string::npos);
    EXPECT_EQ(Text().PageData().mBottomMargin, 72);
    const std::vector<Page> printable = Printable(screen, OMPrintContext::PageRectOf(Record()));
    const std::vector<Page> boxes = WordBoxes(printed);
    ASSERT_EQ(boxes.size(), screen.size());
    for (std::size_t page = 0; page < screen.size(); ++page)
        ExpectWordsAtTheirPlaces(boxes[page], printable[page], mBoxBottom);
}

// Dual dialogue prints as the screen shows it: the PDF and a print to a file hold each word of both columns where
// the preview draws it from the screen's layout, the two cues side by side, and no word of the page past the General
// element's right indent, the page's right margin.
TEST_F(ScriptPrintLayoutTest, DualDialoguePrintsItsColumnsSideBySideWhereTheScreenShowsThem)
{
    Write(TwoSpeechesAtOnce());
    const std::string all = Text().GetText(OBRangeSpec(0, Text().TextLength()), false, false);
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), static_cast<std::int32_t>(all.find("MARY"))));
    const std::vector<Page> screen = Previewed(Text().PageCount(true));
    ASSERT_EQ(screen.size(), 1u);
    const auto cue = [&screen](const std::string& text) {
        return std::find_if(screen[0].begin(), screen[0].end(),
                            [&text](const Word& shown) { return shown.text == text; });
    };
    const auto mary = cue("MARY");
    const auto john = cue("JOHN");
    ASSERT_NE(mary, screen[0].end());
    ASSERT_NE(john, screen[0].end());
    EXPECT_EQ(mary->baseline, john->baseline);
    EXPECT_LT(mary->x, john->x);
    ExpectSheetsAlike(screen);

    const double margin = Text().Elements().FindByType(OBElement::kGeneral)->GetParagraphSpec().GetRightIndent();
    const std::vector<Page> boxes = WordBoxes(mFolder.filePath("Script.pdf"));
    ASSERT_FALSE(boxes.empty());
    for (const Word& shown : boxes[0])
        EXPECT_LE(shown.right, margin + 0.5) << shown.text;
}

TEST_F(ScriptPrintLayoutTest, ASpeechOverAPageBreakSplitsAtTheSameLineWithItsMarksOnScreenAndOnPaper)
{
    Write(SpeechOverAPageBreak());
    const std::vector<Page> screen = OnScreen();
    ASSERT_EQ(screen.size(), 2u);
    const OBPageMarks first = Text().PageMarks(0);
    const OBPageMarks second = Text().PageMarks(1);
    EXPECT_EQ(first.more, "(MORE)");
    EXPECT_EQ(first.sceneBottom, "(CONTINUED)");
    EXPECT_EQ(second.sceneTop, "CONTINUED:");
    EXPECT_EQ(second.characterContinued, "MARA (CONT'D)");
    ExpectSheetsAlike(screen);
}

} // namespace
