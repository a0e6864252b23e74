/*
 * Draws through OBGraphics onto an image port and checks the outcome by reading pixels back,
 * counting ink or comparing text measurements. A fresh 100 by 60 window for each test starts out
 * white, so whatever is not white afterwards was drawn by the test. Two rectangle types with
 * different orders meet here: IntRect takes left, top, right, bottom, while Drawing::Rect, used
 * for counting ink, takes top, left, bottom, right. Measurements are compared with the script
 * font's pitch, and PDF output is read back with an external tool.
 */
#include "Core/Macintosh/graphics/OMGraphicsImp.h"

#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/graphics/OBRegion.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

using IntRect = OBGenericRect<int>;
using IntPoint = OBGenericPoint<int>;

// The same colours in two types: a test asks for an OBColor, and PixelAt reads back a
// Drawing::Color.
const OBColor kRed(0xFFFF, 0, 0);
const OBColor kBlue(0, 0, 0xFFFF);
const Drawing::Color kDrawnRed{0xFFFF, 0, 0};
const Drawing::Color kDrawnBlue{0, 0, 0xFFFF};

OBFontSpec Courier(int size, std::uint32_t style = 0)
{
    return OBFontSpec("Courier Ombrel", size, style, OBColor::Black(), OBColor::White(), 0, 0);
}

// Counts the pixels in rect that differ at all from white, so a half-covered glyph edge counts as
// a full pixel. Bottom and right are exclusive: {0, 0, 60, 100} covers the whole window. Nothing
// here clips rect to the port, so callers keep it inside.
int InkIn(const Drawing::ImagePort& port, const Drawing::Rect& rect)
{
    int ink = 0;
    for (int v = rect.top; v < rect.bottom; ++v)
        for (int h = rect.left; h < rect.right; ++h)
            ink += port.PixelAt({h, v}) != Drawing::kWhite;
    return ink;
}

class OMGraphicsImpTest : public testing::Test {
protected:
    static void SetUpTestSuite() { OMGraphicsFactory::Install(); }

    // Declared before mGraphics, which is built on it and draws straight into its pixels.
    Drawing::ImagePort mWindow{100, 60};
    OBGraphics mGraphics{std::make_unique<OMGraphicsImp>(mWindow)};
};

} // namespace

TEST_F(OMGraphicsImpTest, ScriptFontMeasuresTenCharactersAnInchInWholePointMetrics)
{
    const OBFontMetrics metrics = OBGraphics::FontMetricsOf(Courier(12));
    // Ascent, descent and leading must add up to the point size, or lines of 12 point text would
    // not advance by 12.
    EXPECT_EQ(metrics.mAscent + metrics.mDescent + metrics.mLeading, 12);
    EXPECT_EQ(OBGraphics::FontHeightOf(Courier(12)), metrics.GetHeight());
    // Ten characters an inch is 7.2 points each at 12 points, so 60 characters take 432. Rounding
    // each character to 7 first would give 420.
    EXPECT_EQ(OBGraphicsFactory::Get().GetTextDimension(std::string(60, 'x'), Courier(12)),
              OBGenericDimension<int>(432, metrics.GetHeight()));
    // Empty text has no height either, not one line's height.
    EXPECT_EQ(mGraphics.GetTextDimension("", Courier(12)), OBGenericDimension<int>(0, 0));
}

TEST_F(OMGraphicsImpTest, WindowOffscreenAndPdfMeasureAlike)
{
    QTemporaryDir folder;
    Drawing::PdfPort page(folder.filePath("page.pdf").toStdString(), 612, 792);
    OBGraphics onPage(std::make_unique<OMGraphicsImp>(page));
    const std::unique_ptr<OBGraphics> offscreen = OBGraphics::CreateOffscreen(IntRect(0, 0, 50, 50));
    ASSERT_TRUE(offscreen);
    const std::string text = "INT. KITCHEN - NIGHT";
    const auto expected = mGraphics.GetTextDimension(text, Courier(12));
    // 20 characters of 7.2 points. Equal widths on the three kinds of port keep line breaks the
    // same on screen and on paper.
    EXPECT_EQ(expected.mWidth, 144);
    EXPECT_EQ(onPage.GetTextDimension(text, Courier(12)), expected);
    EXPECT_EQ(offscreen->GetTextDimension(text, Courier(12)), expected);
    EXPECT_EQ(onPage.GetFontMetrics(Courier(12)), mGraphics.GetFontMetrics(Courier(12)));
}

TEST_F(OMGraphicsImpTest, DocumentFontNamesGoThroughTheSubstitutions)
{
    // Declared before the test's own mapper so that it is destroyed after it: the set-aside
    // instance comes back when the local one has gone.
    const StSingletonSetAside<OBFontMappingMgr> installed;
    OBFontMappingMgr mapper;
    const OBFontSpec courierNew("Courier New", 10, 0, OBColor::Black(), OBColor::White(), 0, 0);
    // Five characters of 6 points each, the script font's pitch at 10 points.
    EXPECT_EQ(mGraphics.GetTextDimension("abcde", courierNew).mWidth, 30);
}

TEST_F(OMGraphicsImpTest, RectanglesPaintWithTheBrushAndFrameWithThePen)
{
    OBBrush noFill(kRed, OBPattern::Solid);
    // With this fill kind the solid red brush leaves the interior unpainted, so the middle of the
    // first rectangle stays white.
    noFill.mFillKind = 1;
    mGraphics.DrawRect(IntRect(0, 0, 20, 20), OBPen(OBGenericDimension<int>(2, 2), kBlue, OBPattern::Solid), noFill);
    EXPECT_EQ(mWindow.PixelAt({1, 10}), kDrawnBlue);
    EXPECT_EQ(mWindow.PixelAt({10, 10}), Drawing::kWhite);

    mGraphics.DrawRect(IntRect(40, 0, 60, 20), OBPen(OBGenericDimension<int>(2, 2), kBlue, OBPattern::Solid),
                       OBBrush(kRed, OBPattern::Solid));
    // The 2 pixel pen lies inside the rectangle: columns 40 and 41 are blue and the fill begins at
    // 42.
    EXPECT_EQ(mWindow.PixelAt({41, 10}), kDrawnBlue);
    EXPECT_EQ(mWindow.PixelAt({42, 10}), kDrawnRed);
}

TEST_F(OMGraphicsImpTest, FilledRegionIsOutlinedInTheBrushColourWithOnePixel)
{
    mGraphics.DrawRegion(OBRegion(IntRect(10, 10, 30, 30)),
                         OBPen(OBGenericDimension<int>(3, 3), kBlue, OBPattern::Solid), OBBrush(kRed, OBPattern::Solid));
    EXPECT_EQ(mWindow.PixelAt({10, 20}), kDrawnRed);
    EXPECT_EQ(mWindow.PixelAt({20, 20}), kDrawnRed);
    // 20 by 20 pixels. The outline adds nothing outside the region, and the 3 pixel blue pen is
    // not used.
    EXPECT_EQ(InkIn(mWindow, {0, 0, 60, 100}), 400);
}

TEST_F(OMGraphicsImpTest, ZoomScalesDrawingButNotMeasuring)
{
    mGraphics.SetZoomPerMille(2000);
    // Two characters of 7.2 points make 14.4, answered as 14, the same as without zoom.
    EXPECT_EQ(mGraphics.GetTextDimension("HH", Courier(12)).mWidth, 14);
    // At double size the point (5, 25) lands on device point (10, 50), and two characters of 14.4
    // end at 38.8, which gives the columns checked below.
    mGraphics.DrawString("HH", IntPoint(5, 25), Courier(12));
    // At 24 points two capitals reach past 20 device points from x = 10.
    EXPECT_GT(InkIn(mWindow, {0, 10 + 21, 50, 100}), 0);
    EXPECT_EQ(InkIn(mWindow, {0, 10 + 29, 60, 100}), 0);
    EXPECT_EQ(InkIn(mWindow, {51, 0, 60, 100}), 0); // nothing below the zoomed base line

    struct Case {
        int set;
        int read;
    };
    // A zoom read back can be one below the one set, as 1001 shows, so callers can't count on an
    // exact round trip.
    for (const Case& c : {Case{1500, 1500}, Case{1001, 1000}, Case{333, 333}}) {
        mGraphics.SetZoomPerMille(c.set);
        EXPECT_EQ(mGraphics.GetZoomPerMille(), c.read) << c.set;
    }
}

TEST_F(OMGraphicsImpTest, OperationsLeaveThePortAndTheCurrentPortAsFound)
{
    // Taken before the origin and mode change, so neither setting may remain on the port after the
    // session.
    const Drawing::PortState before = mWindow.GetState();
    mGraphics.SetOrigin(IntPoint(-5, -5));
    mGraphics.GetImp()->SetDrawingMode(OBDrawingMode::Xor);
    mGraphics.BeginSession();
    EXPECT_EQ(&Drawing::GetPort(), &mWindow);
    mGraphics.DrawLine(IntPoint(0, 0), IntPoint(10, 10), OBPen(kRed, OBPattern::Gray));
    mGraphics.DrawString("x", IntPoint(0, 20), Courier(9, OBFontStyle::Bold));
    mGraphics.EndSession();
    EXPECT_EQ(mWindow.GetState(), before);
    // Ending the session also gives up the current port: the scratch port is current again, not
    // the window.
    EXPECT_EQ(&Drawing::GetPort(), &Drawing::ScratchPort());
    // Sessions must balance; an end without a begin asserts.
    EXPECT_THROW(mGraphics.EndSession(), OBAssert);
}

TEST_F(OMGraphicsImpTest, ClipOfTheWindowKeepsItsPixelsWhenTheOriginMoves)
{
    mWindow.SetClip(Drawing::Region(Drawing::Rect{0, 0, 10, 10}));
    mGraphics.SetOrigin(IntPoint(100, 100));
    // With the origin at (100, 100) that point is pixel (0, 0), so the fill would cover the window
    // but for the clip, which leaves 10 by 10 pixels.
    mGraphics.FillRect(IntRect(100, 100, 200, 200), kRed);
    EXPECT_EQ(InkIn(mWindow, {0, 0, 60, 100}), 100);
    // The clip stays on the same pixels but is answered in the moved coordinates.
    EXPECT_EQ(mGraphics.GetClipRect(), IntRect(100, 100, 110, 110));
}

TEST_F(OMGraphicsImpTest, ClipRegionLimitsLaterDrawing)
{
    mGraphics.SetClipRegion(OBRegion(IntRect(0, 0, 10, 60)));
    mGraphics.FillRect(IntRect(0, 0, 100, 60), kRed);
    // 10 columns of 60 rows.
    EXPECT_EQ(InkIn(mWindow, {0, 0, 60, 100}), 600);
}

TEST_F(OMGraphicsImpTest, TruncationAnswersTheHeadOneByteShorterThanWhatFitted)
{
    const std::string text = "EXT. COUNTRY ROAD."; // 18 characters
    // 65 points hold 8 characters of 7.2 and the ellipsis.
    EXPECT_EQ(mGraphics.TruncateText(text, 65, Courier(12), OBTruncation::End), "EXT. CO\xC9");
    EXPECT_EQ(mGraphics.TruncateText(text, 65, Courier(12), OBTruncation::Middle), "EXT. CO\xC9");
    // The whole text needs 129.6 points, so it comes back unchanged and without an ellipsis.
    EXPECT_EQ(mGraphics.TruncateText(text, 200, Courier(12), OBTruncation::End), text);
}

TEST_F(OMGraphicsImpTest, TextBoxMeasuresTheWrappedText)
{
    const auto extent = mGraphics.GetTextBoxDimension("one two three four", Courier(12), IntRect(0, 0, 72, 10));
    // 72 points hold ten characters, so the lines are "one two" and "three four", 12 points each.
    // The box height of 10 does not limit the answer.
    EXPECT_EQ(extent, OBGenericDimension<int>(72, 24));
    mGraphics.DrawTextInRect("one two three four", IntRect(0, 0, 72, 60), OBJustification::Left, Courier(12));
    EXPECT_GT(InkIn(mWindow, {12, 0, 24, 72}), 0);
    // Drawing must wrap as measuring did: a third line would leave ink from row 24 down.
    EXPECT_EQ(InkIn(mWindow, {24, 0, 60, 100}), 0);
}

TEST_F(OMGraphicsImpTest, OffscreenBufferSpeaksItsRectanglesCoordinatesAndCopiesIntoAWindow)
{
    const std::unique_ptr<OBGraphics> offscreen = OBGraphics::CreateOffscreen(IntRect(200, 300, 220, 320));
    ASSERT_TRUE(offscreen);
    EXPECT_EQ(offscreen->GetImp()->GetOffscreenBounds(), IntRect(200, 300, 220, 320));
    EXPECT_EQ(offscreen->GetImp()->GetDepth(), 32);
    // Paints the left half of the buffer in the buffer's own coordinates, which start at (200,
    // 300).
    offscreen->DrawRect(IntRect(200, 300, 210, 320), OBPen(kRed, 0), OBBrush(kRed, 0));
    // Copies 20 by 20 onto 40 by 40, so the red half doubles to columns 0 to 19 and column 20 is
    // white.
    mGraphics.GetImp()->DrawOffscreen(*offscreen, IntRect(200, 300, 220, 320), IntRect(0, 0, 40, 40));
    EXPECT_EQ(mWindow.PixelAt({19, 39}), kDrawnRed);
    EXPECT_EQ(mWindow.PixelAt({20, 0}), Drawing::kWhite);
}

TEST_F(OMGraphicsImpTest, TintBlendsIntoWhatIsThere)
{
    mGraphics.DrawTintedRect(IntRect(0, 0, 10, 10), OBColor(0x8000, 0x8000, 0x8000), kRed);
    const Drawing::Color tinted = mWindow.PixelAt({5, 5});
    EXPECT_EQ(tinted.red, 0xFFFF);
    // Half red over white leaves green near the middle of its range; the bounds allow for rounding
    // in the blend.
    EXPECT_GT(tinted.green, 0x6000);
    EXPECT_LT(tinted.green, 0xA000);
    // The blend needs another way of drawing, but the mode must read Or again afterwards.
    EXPECT_EQ(mGraphics.GetImp()->GetDrawingMode(), OBDrawingMode::Or);
}

TEST_F(OMGraphicsImpTest, PageDrawnIntoAPdfKeepsItsText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("script.pdf");
    {
        Drawing::PdfPort page(path.toStdString(), 612, 792);
        OBGraphics graphics(std::make_unique<OMGraphicsImp>(page));
        graphics.DrawString("FADE IN:", IntPoint(108, 72), Courier(12));
        graphics.DrawTextInRect("JANE (V.O.)", IntRect(252, 96, 400, 120), OBJustification::Center, Courier(12));
        // Completes the PDF before pdftotext opens it. The graphics, declared after the page, is
        // destroyed before it.
        page.Finish();
    }
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Finding the words proves they were written as text and not as shapes or an image.
    EXPECT_TRUE(text.contains("FADE IN:")) << text.toStdString();
    EXPECT_TRUE(text.contains("JANE (V.O.)")) << text.toStdString();
}
