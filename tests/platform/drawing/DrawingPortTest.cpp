/*
 * Draws into small in-memory images and reads single pixels back, or counts those that are not
 * white, to pin down exactly what each drawing call marks. Rectangles are written top, left,
 * bottom, right, while points are written h, v; the right and bottom edges lie outside the
 * rectangle. Many expected numbers rest on the port's initial font, whose characters are 7.2 wide
 * and whose lines are 12 high. PDF ports are checked by their measurements and by extracting text
 * from the finished file. The current port is state shared by the whole program, so a port made
 * current in one test must be gone or replaced before the next.
 */
#include "platform/drawing/DrawingPort.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/StTempPort.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace Drawing;

namespace {

constexpr Color kRed{0xFFFF, 0, 0};

// Pixels of `port` inside `rect` that are not white.
int InkIn(const ImagePort& port, const Rect& rect)
{
    // A white background is assumed, so anything painted white counts as no ink, and the edges at
    // bottom and right are left out like those of the rectangle itself.
    int ink = 0;
    for (int v = rect.top; v < rect.bottom; ++v)
        for (int h = rect.left; h < rect.right; ++h)
            ink += port.PixelAt({h, v}) != kWhite;
    return ink;
}

} // namespace

TEST(DrawingPort, PaintRectFillsExactlyItsPixels)
{
    ImagePort port(40, 30);
    port.SetForeColor(kRed);
    port.PaintRect({5, 10, 15, 30});
    EXPECT_EQ(port.PixelAt({10, 5}), kRed);
    EXPECT_EQ(port.PixelAt({29, 14}), kRed);
    EXPECT_EQ(port.PixelAt({30, 14}), kWhite);
    EXPECT_EQ(port.PixelAt({10, 15}), kWhite);
    // The rectangle spans columns 10 to 29 and rows 5 to 14, so 20 by 10 pixels; the total shows
    // that nothing was marked elsewhere.
    EXPECT_EQ(InkIn(port, port.GetBounds()), 20 * 10);
}

TEST(DrawingPort, FrameRectDrawsTheInnerEdgeWithThePenSize)
{
    ImagePort port(40, 40);
    port.SetPenSize(3, 2);
    port.FrameRect({10, 10, 30, 30});
    EXPECT_EQ(port.PixelAt({12, 20}), kBlack);
    EXPECT_EQ(port.PixelAt({13, 20}), kWhite);
    EXPECT_EQ(port.PixelAt({20, 11}), kBlack);
    EXPECT_EQ(port.PixelAt({20, 12}), kWhite);
    EXPECT_EQ(port.PixelAt({30, 20}), kWhite);
    // A pen 3 wide and 2 high takes 3 columns from each side and 2 rows from the top and bottom,
    // leaving 20 - 6 = 14 by 20 - 4 = 16 pixels unmarked inside.
    EXPECT_EQ(InkIn(port, port.GetBounds()), 20 * 20 - 14 * 16);
}

TEST(DrawingPort, LineIsClippedToTheClipRegion)
{
    ImagePort port(50, 20);
    Region clip(Rect{0, 0, 20, 10});
    clip.Unite(Region(Rect{0, 30, 20, 40}));
    port.SetClip(clip);
    port.MoveTo({0, 5});
    port.LineTo({49, 5});
    // The clip is two separate strips, columns 0 to 9 and 30 to 39, so a line one pixel thick
    // across the port leaves 10 + 10 pixels.
    EXPECT_EQ(InkIn(port, port.GetBounds()), 20);
    EXPECT_EQ(port.PixelAt({9, 5}), kBlack);
    EXPECT_EQ(port.PixelAt({10, 5}), kWhite);
    EXPECT_EQ(port.PixelAt({35, 5}), kBlack);
    EXPECT_EQ(port.PixelAt({45, 5}), kWhite);
}

TEST(DrawingPort, OriginMovesDrawingButTheClipKeepsItsLocalCoordinates)
{
    ImagePort port(20, 20);
    port.SetOrigin({100, 100});
    EXPECT_EQ(port.GetBounds(), (Rect{100, 100, 120, 120}));
    // The clip is given in the moved coordinates and covers a quarter of the port, so painting the
    // whole bounds leaves 10 by 10 pixels.
    port.SetClip(Region(Rect{100, 100, 110, 110}));
    port.PaintRect({100, 100, 120, 120});
    EXPECT_EQ(InkIn(port, port.GetBounds()), 100);
    EXPECT_EQ(port.PixelAt({109, 109}), kBlack);
}

TEST(DrawingPort, TextSitsOnItsBaseLineAndAdvancesThePenExactly)
{
    ImagePort port(200, 40);
    port.MoveTo({10, 20});
    port.DrawText("HHHHH");
    // Five characters of 7.2 move the pen from 10 to 46. The pen keeps the fraction instead of
    // rounding each advance, or a long line would drift from its measured width.
    EXPECT_DOUBLE_EQ(port.GetState().pen.h, 10 + 5 * 7.2);
    const FontInfo info = port.GetFontInfo();
    EXPECT_GT(InkIn(port, {20 - info.ascent, 10, 20, 47}), 40);
    EXPECT_EQ(InkIn(port, {21, 0, 40, 200}), 0); // capitals have no descenders
    // The text ends at 46, so column 47 is the first that must stay blank whatever the row.
    EXPECT_EQ(InkIn(port, {0, 47, 40, 200}), 0);
}

TEST(DrawingPort, TextAtGivenLeftsPutsEachCharacterThereAndThePenPastTheLast)
{
    ImagePort port(200, 40);
    port.MoveTo({10, 20});
    port.DrawTextAt("HH", {0, 30});
    // The lefts count from the pen, not from the port's edge: the second H starts at 10 + 30 = 40,
    // and the pen ends one advance beyond it, at 47.2.
    EXPECT_DOUBLE_EQ(port.GetState().pen.h, 10 + 30 + 7.2);
    const int top = 20 - port.GetFontInfo().ascent;
    EXPECT_GT(InkIn(port, {top, 10, 20, 18}), 10);
    EXPECT_EQ(InkIn(port, {0, 18, 40, 40}), 0);
    EXPECT_GT(InkIn(port, {top, 40, 20, 48}), 10);
}

TEST(DrawingPort, CopyModeTextPaintsItsBackground)
{
    ImagePort port(100, 30);
    port.SetBackColor(kRed);
    port.SetTextMode(TransferMode::Copy);
    port.MoveTo({0, 15});
    port.DrawText("  ");
    // Blanks have no ink of their own, so the red can only come from the background. Two of them
    // cover 14.4 points, which takes in column 5 and leaves out column 15.
    EXPECT_EQ(port.PixelAt({5, 14}), kRed);
    EXPECT_EQ(port.PixelAt({15, 14}), kWhite);
}

TEST(DrawingPort, TruncationKeepsWhatFitsBesideTheEllipsis)
{
    ImagePort port(1, 1);
    // 36 points hold exactly five characters, so this text fits to the last point and must be
    // returned whole.
    EXPECT_FALSE(port.TruncateText("short", 36, TruncationPlace::End).truncated);
    const Truncation end = port.TruncateText("INTERIOR HOUSE", 36, TruncationPlace::End);
    EXPECT_TRUE(end.truncated);
    // The ellipsis is one Mac Roman byte as wide as a letter, which leaves room for four: all
    // before it here, two on each side when the cut is in the middle.
    EXPECT_EQ(end.text, "INTE\xC9");
    EXPECT_EQ(port.TruncateText("INTERIOR HOUSE", 36, TruncationPlace::Middle).text, "IN\xC9SE");
}

TEST(DrawingPort, TextBoxWrapsAtBlanksAndBreaksLongWords)
{
    ImagePort port(1, 1);
    // 10 characters a line at 12 points in a 72-point box.
    EXPECT_EQ(port.TextBoxHeight("one two three", 72), 24);
    // 25 letters without a blank break into lines of 10, 10 and 5.
    EXPECT_EQ(port.TextBoxHeight("abcdefghijklmnopqrstuvwxy", 72), 36);
    // Both a carriage return and a line feed end a line, giving three.
    EXPECT_EQ(port.TextBoxHeight("a\rb\nc", 72), 36);
    EXPECT_EQ(port.TextBoxHeight("abcde fghi", 72), 12); // exactly the width
}

TEST(DrawingPort, TextBoxJustifiesEachLineAndClipsToTheBox)
{
    ImagePort port(100, 40);
    port.TextBox("X", {0, 0, 12, 72}, TextJustification::Right);
    // One character set to the right starts at 72 - 7.2 = 64.8, so the columns before 64 must be
    // blank.
    EXPECT_EQ(InkIn(port, {0, 0, 12, 64}), 0);
    EXPECT_GT(InkIn(port, {0, 64, 12, 72}), 0);
    EXPECT_EQ(InkIn(port, {12, 0, 40, 100}), 0);
}

TEST(DrawingPort, CopyBitsScalesAnOffscreenImageIntoPlace)
{
    ImagePort offscreen(10, 10);
    offscreen.SetOrigin({50, 50});
    // Set after the origin, because the clip is held in local coordinates and has to cover 50 to
    // 60 here.
    offscreen.SetClip(Region(offscreen.GetBounds()));
    offscreen.SetForeColor(kRed);
    offscreen.PaintRect({50, 50, 60, 55});
    ImagePort window(40, 40);
    // The source rectangle is in the offscreen port's own coordinates. Its left five columns are
    // red, and doubling the size turns them into columns 0 to 9 over all 20 rows.
    window.CopyBits(offscreen, {50, 50, 60, 60}, {0, 0, 20, 20});
    EXPECT_EQ(window.PixelAt({9, 19}), kRed);
    EXPECT_EQ(window.PixelAt({10, 0}), kWhite);
    EXPECT_EQ(window.PixelAt({25, 5}), kWhite);
}

TEST(DrawingPort, HiliteSwapsTheTwoColoursInsideTheRegion)
{
    ImagePort port(20, 10);
    port.SetForeColor(kRed);
    port.PaintRect({0, 0, 10, 5});
    // Columns 0 to 4 were red and 5 to 9 white, and they change places; the white at column 15
    // lies outside the region and stays.
    port.HiliteRegion(Region(Rect{0, 0, 10, 10}), kRed, kWhite);
    EXPECT_EQ(port.PixelAt({2, 2}), kWhite);
    EXPECT_EQ(port.PixelAt({7, 2}), kRed);
    EXPECT_EQ(port.PixelAt({15, 2}), kWhite);
}

TEST(DrawingPort, EveryPortMeasuresAlike)
{
    QTemporaryDir folder;
    ImagePort image(10, 10);
    PdfPort pdf(folder.filePath("m.pdf").toStdString(), 612, 792);
    for (Port* port : std::initializer_list<Port*>{&image, &pdf, &ScratchPort()}) {
        EXPECT_EQ(port->TextWidth(std::string(60, 'x')), 432.0);
        EXPECT_EQ(port->GetFontInfo(), image.GetFontInfo());
    }
}

TEST(DrawingPort, PdfPagesCarryTheirTextAsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.pdf");
    {
        PdfPort pdf(path.toStdString(), 612, 792);
        pdf.MoveTo({72, 72});
        pdf.DrawText("FADE IN:");
        pdf.NewPage();
        pdf.MoveTo({72, 72});
        // The literal is split because "Caf" would otherwise be read as further hex digits of the
        // escape. The bytes are Mac Roman for an opening quote, an accented e and a closing quote.
        pdf.DrawText("\xD2" "Caf\x8E\xD3");
        pdf.Finish();
    }
    QProcess pdftotext;
    pdftotext.start("pdftotext", {path, "-"});
    // Needs the pdftotext program on the path; without it the wait fails and the test stops here.
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("FADE IN:")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u201CCaf\u00E9\u201D"))) << text.toStdString();
    // pdftotext writes a form feed after a page, so the first page's text must come before the
    // first one. Were there no form feed, the index would be -1 and the check would fail.
    EXPECT_LT(text.indexOf("FADE"), text.indexOf(QChar(0x0C))); // page break between them
}

TEST(DrawingPort, PdfPortRefusesAnUnwritablePath)
{
    EXPECT_THROW(PdfPort("/nonexistent-folder/x.pdf", 612, 792), OBFileException);
}

TEST(DrawingPort, CurrentPortFallsBackToTheScratchPortAndTempPortRestoresIt)
{
    // Holds only if no earlier test in the same run has left a port of its own current.
    EXPECT_EQ(&GetPort(), &ScratchPort());
    {
        ImagePort window(10, 10);
        SetPort(&window);
        {
            StTempPort scratch;
            EXPECT_EQ(&GetPort(), &ScratchPort());
        }
        EXPECT_EQ(&GetPort(), &window);
    }
    EXPECT_EQ(&GetPort(), &ScratchPort()); // a destroyed port is no longer current
}

TEST(DrawingPort, SavedStateRestoresEverythingDrawingChanged)
{
    ImagePort port(10, 10);
    const PortState saved = port.GetState();
    port.SetPenSize(3, 3);
    port.SetPenMode(TransferMode::Xor);
    port.SetForeColor(kRed);
    port.SetTextFont("No Such Family");
    port.SetTextFace(kBoldFace);
    port.SetOrigin({5, 5});
    port.SetClip(Region());
    port.MoveTo({3, 4});
    // Guards the check after it: if the changes did not show in the state, restoring it would
    // prove nothing.
    EXPECT_NE(port.GetState(), saved);
    port.SetState(saved);
    EXPECT_EQ(port.GetState(), saved);
}

TEST(DrawingPort, ModesAndPatternsDecideWhatThePenLeaves)
{
    const Rect area{0, 0, 10, 10};
    struct Case {
        TransferMode mode;
        PenPattern pattern;
        int red;   // pixels in the foreground colour
        int green; // pixels in the background colour
    };
    constexpr Color kGreen{0, 0xFFFF, 0};
    // The gray pattern marks half of the 100 pixels. Or leaves the other half as it was, white
    // here, while Copy paints it in the background colour.
    for (const Case& c : {Case{TransferMode::Copy, PenPattern::Solid, 100, 0},
                          Case{TransferMode::Or, PenPattern::Gray, 50, 0},
                          Case{TransferMode::Copy, PenPattern::Gray, 50, 50}}) {
        ImagePort port(10, 10);
        port.SetForeColor(kRed);
        port.SetBackColor(kGreen);
        port.SetPenMode(c.mode);
        port.SetPenPattern(c.pattern);
        port.PaintRect(area);
        int red = 0, green = 0;
        for (int v = 0; v < 10; ++v)
            for (int h = 0; h < 10; ++h) {
                red += port.PixelAt({h, v}) == kRed;
                green += port.PixelAt({h, v}) == kGreen;
            }
        EXPECT_EQ(red, c.red) << int(c.mode) << "/" << int(c.pattern);
        EXPECT_EQ(green, c.green) << int(c.mode) << "/" << int(c.pattern);
    }

    ImagePort port(10, 10);
    port.SetPenMode(TransferMode::Xor);
    port.PaintRect(area);
    EXPECT_EQ(port.PixelAt({5, 5}), kBlack);
    // A second Xor with the same pen undoes the first, so the area must be white again.
    port.PaintRect(area);
    EXPECT_EQ(InkIn(port, area), 0);
}

// A rectangle is filled another way than other areas; what it leaves must not differ from the same area as a region.
TEST(DrawingPort, ARectangleLeavesWhatTheSameRegionLeavesInEveryModeAndPattern)
{
    const Rect area{3, 4, 17, 15};
    for (const TransferMode mode : {TransferMode::Xor, TransferMode::Or, TransferMode::Blend, TransferMode::Copy})
        for (const PenPattern pattern : {PenPattern::Solid, PenPattern::Gray, PenPattern::Hatch}) {
            // Builds the same prepared port for either way of filling, so the fill is the only
            // difference. The top ten rows get a colour first, and the area lands across their
            // edge, so each mode meets both coloured and white pixels.
            const auto paint = [&](auto&& fill) {
                auto port = std::make_unique<ImagePort>(20, 20);
                port->SetForeColor(Color{0, 0x8000, 0xFFFF});
                port->PaintRect({0, 0, 10, 20});
                // An origin away from zero also shows whether both ways move the area, and its
                // pattern, alike.
                port->SetOrigin({-2, -1});
                port->SetForeColor(kRed);
                port->SetBackColor(Color{0, 0xFFFF, 0});
                port->SetOperationColor(Color{0x4000, 0x4000, 0x4000});
                port->SetPenMode(mode);
                port->SetPenPattern(pattern);
                fill(*port);
                // Put back so that the comparison can read pixels from 0 to 19.
                port->SetOrigin({0, 0});
                return port;
            };
            const auto asRectangle = paint([&](ImagePort& port) { port.PaintRect(area); });
            const auto asRegion = paint([&](ImagePort& port) { port.PaintRegion(Region(area)); });
            for (int v = 0; v < 20; ++v)
                for (int h = 0; h < 20; ++h)
                    ASSERT_EQ(asRectangle->PixelAt({h, v}), asRegion->PixelAt({h, v}))
                        << int(mode) << "/" << int(pattern) << " at " << h << "," << v;
        }
}

TEST(DrawingPort, OvalsStayInsideTheirRectangle)
{
    ImagePort port(30, 30);
    port.PaintOval({5, 5, 25, 25});
    EXPECT_EQ(port.PixelAt({15, 15}), kBlack);
    EXPECT_EQ(port.PixelAt({5, 5}), kWhite); // the corner is outside the oval
    EXPECT_EQ(InkIn(port, {0, 0, 5, 30}) + InkIn(port, {25, 0, 30, 30}), 0);
    // Covers the filled oval with white, so that the framed one starts on a blank port.
    port.SetForeColor(kWhite);
    port.PaintRect({0, 0, 30, 30});
    port.SetForeColor(kBlack);
    port.SetPenSize(2, 2);
    port.FrameOval({5, 5, 25, 25});
    EXPECT_EQ(port.PixelAt({15, 15}), kWhite);
    EXPECT_EQ(port.PixelAt({15, 5}), kBlack);
}

TEST(DrawingPort, AResizedPortKeepsItsPixels)
{
    Drawing::ImagePort port(20, 20);
    port.SetForeColor(kBlack);
    port.PaintRect({0, 0, 10, 10});
    port.Resize(40, 30);
    EXPECT_EQ(port.GetBounds(), (Drawing::Rect{0, 0, 30, 40}));
    EXPECT_EQ(port.PixelAt({5, 5}), kBlack);
    EXPECT_EQ(port.PixelAt({35, 25}), kWhite);
    // The port still draws after the resize.
    port.PaintRect({20, 30, 25, 35});
    EXPECT_EQ(port.PixelAt({32, 22}), kBlack);
}

TEST(DrawingPort, AResizedPortKeepsAWholeClipWholeAndANarrowClipAsSet)
{
    // A clip that covered the whole port follows its new size, whereas one narrowed by the caller
    // must stay as set.
    Drawing::ImagePort whole(1, 1);
    whole.Resize(40, 30);
    EXPECT_EQ(whole.GetClip(), Drawing::Region(Drawing::Rect{0, 0, 30, 40}));

    Drawing::ImagePort narrow(20, 20);
    narrow.SetClip(Drawing::Region(Drawing::Rect{2, 2, 5, 5}));
    narrow.Resize(40, 30);
    EXPECT_EQ(narrow.GetClip(), Drawing::Region(Drawing::Rect{2, 2, 5, 5}));
}
