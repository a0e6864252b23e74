// PDF files written by a port, read back with poppler's tools as a user's viewer would.
#include "platform/drawing/DrawingPort.h"

#include "Core/Common/base/OBException.h"
#include "tests/Macintosh/PdfReading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Drawing;

namespace {

constexpr Color kRed{0xFFFF, 0, 0};
constexpr Color kBlue{0, 0, 0xFFFF};
constexpr PageMargins kMargins{36, 36, 36, 36};

// The page rendered at one pixel a point, as the viewer shows it.
QImage RenderedPage(const QString& pdf, int page)
{
    // Both pages of a file render to this same name, as -singlefile adds no page number. That
    // works because the image is loaded before the function returns.
    const QString prefix = pdf + ".page";
    OutputOf("pdftoppm", {"-r", "72", "-png", "-singlefile", "-f", QString::number(page), "-l",
                          QString::number(page), pdf, prefix});
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// Where each word starts, in points from the sheet's left edge.
std::map<QString, double> WordLefts(const QString& pdf)
{
    std::map<QString, double> words;
    const QString html = OutputOf("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // emplace keeps the first entry for a repeated word, so the tests use words that differ
        // within a file.
        words.emplace(found.captured(2), found.captured(1).toDouble());
    }
    return words;
}

QStringList Trimmed(QStringList pages)
{
    // The list was passed by value, so trimming in place leaves the caller's pages alone.
    for (QString& page : pages)
        page = page.trimmed();
    return pages;
}

} // namespace

TEST(PdfPort, TextReadsBackInTheSameWordsOnEachPageInTheEmbeddedFont)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("script.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792, kMargins);
        pdf.MoveTo({72, 72});
        // In the face's glyph ids some of these bytes are brackets, backslashes and line ends.
        pdf.DrawText("INT. (BACK) ROOM \\ DAY, {NIGHT}");
        pdf.NewPage();
        pdf.MoveTo({72, 72});
        // The bytes are Mac Roman and must read back as Unicode, 0x8E as é for example. The
        // literal is split after \xD2 because the C that follows is a hex digit and would be taken
        // into the escape.
        pdf.DrawText("\xD2" "Caf\x8E na\x95ve\xD3 \xA5 5\xA1");
        // Starting a page and drawing nothing on it still counts: the file has 3 pages, the last
        // one empty.
        pdf.NewPage();
        pdf.Finish();
    }
    EXPECT_EQ(PdfPageCount(path), 3);
    EXPECT_EQ(Trimmed(PdfPages(path)),
              QStringList({"INT. (BACK) ROOM \\ DAY, {NIGHT}", QString::fromUtf8("\u201CCaf\u00E9 na\u00EFve\u201D \u2022 5\u00B0"), ""}));
    EXPECT_TRUE(OutputOf("pdfinfo", {path}).contains("612 x 792 pts"));
    const QString fonts = OutputOf("pdffonts", {path});
    // The columns after the encoding say whether the font is embedded, a subset, and mapped to
    // Unicode: here yes, no and yes.
    EXPECT_TRUE(fonts.contains(QRegularExpression("Identity-H\\s+yes\\s+no\\s+yes"))) << fonts.toStdString();
}

TEST(PdfPort, EachGlyphStandsWhereItsLeftPutsIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lefts.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792, kMargins);
        pdf.MoveTo({100, 100});
        // Lefts count from the pen, and the pen from the margin: B stands at 36 + 100 + 30.5 =
        // 166.5 and C at 36 + 100 + 61.25 = 197.25.
        pdf.DrawTextAt("ABC", {0, 30.5, 61.25});
        pdf.MoveTo({100, 200});
        pdf.DrawText("ABC");
        pdf.Finish();
    }
    const std::map<QString, double> words = WordLefts(path);
    // The gaps in the first line make its letters read as three words; with the unspaced "ABC"
    // that makes four.
    ASSERT_EQ(words.size(), 4u);
    const std::map<QString, double> expected{{"A", 136}, {"B", 166.5}, {"C", 197.25}, {"ABC", 136}};
    for (const auto& [word, left] : expected) {
        ASSERT_EQ(words.count(word), 1u) << word.toStdString();
        EXPECT_NEAR(words.at(word), left, 0.001) << word.toStdString();
    }
}

TEST(PdfPort, GlyphsSetAtWholePointsStayThereRunAfterRunAndPastAClip)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("whole.pdf");
    // The spaces make each letter a word of its own, and the second line uses capitals so that no
    // word occurs twice in the file.
    const std::string lower = "a b c d e f g h i j k l m n o p q r s t";
    const std::string upper = "A B C D E F G H I J K L M N O P Q R S T";
    std::vector<double> lefts;
    {
        PdfPort pdf(path.toStdString(), 612, 792, kMargins);
        pdf.SetTextSize(12);
        const double advance = pdf.TextWidth("a");
        // With a whole advance, rounding would change nothing and the test would prove nothing.
        ASSERT_NE(advance, std::round(advance)) << "the case needs a fractional advance";
        // Rounds each position, not the advance, so the steps vary: an advance of 7.2 would give
        // 0, 7, 14, 22, 29.
        for (std::size_t i = 0; i < lower.size(); ++i)
            lefts.push_back(std::round(static_cast<double>(i) * advance));
        pdf.MoveTo({100, 100});
        pdf.DrawTextAt(lower, lefts);
        // A new clip restores the graphics state the text's spacing is kept in.
        pdf.SetClip(Region(Rect{0, 0, 400, 600}));
        pdf.MoveTo({100, 200});
        pdf.DrawTextAt(upper, lefts);
        pdf.Finish();
    }
    const std::map<QString, double> words = WordLefts(path);
    for (const std::string& line : {lower, upper}) {
        // Steps by two to pass over the spaces.
        for (std::size_t i = 0; i < line.size(); i += 2) {
            const QString letter(QChar(line[i]));
            ASSERT_EQ(words.count(letter), 1u) << letter.toStdString();
            // The tolerance is tight enough that small errors adding up along the 39 characters
            // would show at the later letters.
            EXPECT_NEAR(words.at(letter), kMargins.left + 100 + lefts[i], 0.001) << letter.toStdString();
        }
    }
}

TEST(PdfPort, AnEmptyDocumentIsOneBlankPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.pdf");
    // No page is started and nothing is drawn, yet Finish has to write a page.
    PdfPort(path.toStdString(), 612, 792).Finish();
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(Trimmed(PdfPages(path)), QStringList({""}));
}

TEST(PdfPort, CharactersTheFontLacksLeaveTheFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lacking.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792);
        pdf.MoveTo({72, 72});
        pdf.DrawText("before \xF0\xDE\x01 after");
        pdf.Finish();
    }
    EXPECT_EQ(PdfPageCount(path), 1);
    const QString text = PdfPages(path).value(0);
    // Checks just the text on either side; what the characters in the middle read back as is left
    // open.
    EXPECT_TRUE(text.startsWith("before ")) << text.toStdString();
    EXPECT_TRUE(text.contains(" after")) << text.toStdString();
}

TEST(PdfPort, AFileThatCannotBeWrittenLeavesNothingBehind)
{
    QTemporaryDir folder;
    const QString inner = folder.filePath("gone");
    ASSERT_TRUE(QDir().mkdir(inner));
    const QString path = inner + "/script.pdf";
    PdfPort pdf(path.toStdString(), 612, 792);
    pdf.MoveTo({72, 72});
    pdf.DrawText("FADE IN:");
    // The folder goes after the drawing is done, so the failure arises in Finish, which has to
    // report it by throwing.
    ASSERT_TRUE(QDir(inner).removeRecursively());
    EXPECT_THROW(pdf.Finish(), OBFileException);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PdfPort, FillsClipsBlendsAndImagesLandWhereTheyWereDrawn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("drawing.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792, kMargins);
        pdf.SetForeColor(kRed);
        pdf.PaintRect({10, 10, 20, 20});
        pdf.SetClip(Region(Rect{100, 100, 150, 150}));
        // Reaches past the clip, which ends at 150: the pixel at 145 must be red and the one at
        // 155 white.
        pdf.PaintRect({140, 140, 160, 160});
        // Opens the clip to the whole port again; the later shapes all lie outside the small one.
        pdf.SetClip(Region(pdf.GetBounds()));
        pdf.SetPenMode(TransferMode::Blend);
        pdf.PaintRect({200, 200, 220, 220});
        pdf.PenNormal();
        // An origin of -300 moves drawing 300 to the right, so the rectangle below, 10 to 20
        // across, lands at 310 to 320, where the pixel at 315, 5 is checked.
        pdf.SetOrigin({-300, 0});
        pdf.SetForeColor(kBlack);
        pdf.PaintRect({0, 10, 10, 20});
        pdf.SetOrigin({0, 0});
        QImage blue(2, 2, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        // The 2 by 2 image is stretched to 40 high and 20 wide, so row 285 is inside it and row
        // 295 below it.
        pdf.DrawImage(blue, {250, 250, 290, 270});
        pdf.SetForeColor(kRed);
        pdf.SetPenPattern(PenPattern::Gray);
        pdf.PaintRect({300, 300, 316, 316});
        pdf.NewPage();
        // The gray pattern was still set, so it is put back to solid for the second page's fill.
        pdf.SetPenPattern(PenPattern::Solid);
        pdf.SetForeColor(kBlue);
        pdf.PaintRect({10, 10, 20, 20});
        pdf.Finish();
    }
    const QImage first = RenderedPage(path, 1);
    const QImage second = RenderedPage(path, 2);
    ASSERT_EQ(first.size(), QSize(612, 792));
    // Adds the margins, so the cases below use the same coordinates as the drawing calls.
    auto at = [](const QImage& page, int h, int v) { return page.pixelColor(kMargins.left + h, kMargins.top + v); };
    struct Case {
        const char* what;
        const QImage& page;
        int h;
        int v;
        QColor expected;
    };
    const Case cases[] = {
        {"a fill", first, 15, 15, Qt::red},
        {"beside a fill", first, 25, 15, Qt::white},
        {"inside the clip", first, 145, 145, Qt::red},
        {"outside the clip", first, 155, 155, Qt::white},
        {"a blend, half way to white", first, 210, 210, QColor(255, 128, 128)},
        {"a fill moved by the origin", first, 315, 5, Qt::black},
        {"an image scaled into its rectangle", first, 260, 285, Qt::blue},
        {"beside the image", first, 260, 295, Qt::white},
        {"the second page's fill", second, 15, 15, Qt::blue},
    };
    int patterned = 0;
    for (int v = 300; v < 316; ++v)
        for (int h = 300; h < 316; ++h)
            patterned += at(first, h, v) != QColor(Qt::white);
    // The square is 16 by 16, so 128 of its 256 pixels carry ink.
    EXPECT_EQ(patterned, 256 / 2) << "a gray pattern inks every other pixel";
    for (const Case& test : cases) {
        const QColor seen = at(test.page, test.h, test.v);
        // The differences of the three channels are added up and may reach 6 in all, which leaves
        // room for rounding in the renderer, such as 127 for 128 in the blend.
        EXPECT_LE(std::abs(seen.red() - test.expected.red()) + std::abs(seen.green() - test.expected.green()) +
                      std::abs(seen.blue() - test.expected.blue()),
                  6)
            << test.what << ": " << seen.name().toStdString();
    }
}

TEST(PdfPort, TextInOtherFamiliesReadsBackAndShows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("family.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792, kMargins);
        for (const char* family : {"URW Gothic", "DejaVu Sans"}) {
            pdf.SetTextFont(family);
            pdf.SetTextSize(24);
            pdf.MoveTo({0, 100});
            pdf.DrawText("Sheriff");
            // Gives each family a page of its own and leaves an empty third one, hence the last ""
            // expected below.
            pdf.NewPage();
        }
        pdf.Finish();
    }
    EXPECT_EQ(Trimmed(PdfPages(path)), QStringList({"Sheriff", "Sheriff", ""}));
    for (const int page : {1, 2}) {
        const QImage shown = RenderedPage(path, page);
        int ink = 0;
        // The baseline is at 36 + 100, so this covers the 20 rows above it and 60 columns from the
        // margin. Ink there shows that the text is visible as well as readable.
        for (int v = 36 + 80; v < 36 + 100; ++v)
            for (int h = 36; h < 36 + 60; ++h)
                ink += shown.pixelColor(h, v) != QColor(Qt::white);
        EXPECT_GT(ink, 40) << "page " << page;
    }
}
