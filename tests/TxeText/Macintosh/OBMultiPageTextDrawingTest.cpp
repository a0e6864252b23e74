/*
 * Draws a multi-page text into an image in memory and checks single pixels for the desk, the page
 * frame, break lines, the header and the background. Drawing goes either through DrawOn, which is
 * handed a graphics, or through DrawPage and Draw, which need the image bound to the engine
 * document first. The fixture starts the engine before it makes the text, and at the end removes
 * the text and makes the graphics forget the image before the engine stops.
 */
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"
#include "platform/drawing/DrawingPort.h"
#include "tests/TxeText/Common/TestSurfaces.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "text-engine/txeDocument.h"

#include <memory>
#include <vector>

namespace {

constexpr Drawing::Color kMidGray{0x8888, 0x8888, 0x8888};

// A multi-page text on a letter-sized page, shown on a surface the size of an image it draws into.
class OBMultiPageTextDrawingTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        // The text needs the running engine for its document, so the base SetUp comes first.
        mText = std::make_unique<OBMultiPageText>(nullptr, nullptr);
        mText->SetFrame(kPage);
        mText->SetVisibleArea(kSurface);
        mText->SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&mWindow, kSurface)));
    }
    void TearDown() override
    {
        // The text has to go while the engine still runs. The image port is a member and outlives
        // this method, so the graphics must be told to forget it before the shutdown.
        mText.reset();
        mGraphics.ForgetPort(mImage);
        MacEngineFixture::TearDown();
    }

    Drawing::Color At(int h, int v) const { return mImage.PixelAt(Drawing::Point{h, v}); }
    // Counts pure black only, so gray edge pixels of smoothed letters are left out. Right and
    // bottom are exclusive.
    int InkedPixelsIn(const OBGenericRect<int>& rect) const
    {
        int inked = 0;
        for (int v = rect.Top(); v < rect.Bottom(); ++v) {
            for (int h = rect.Left(); h < rect.Right(); ++h)
                inked += At(h, v) == Drawing::kBlack;
        }
        return inked;
    }
    // Draws the first and only page as the engine's page hook does: through the text's graphics on the image.
    OBGraphics DrawFirstPage(const OBGenericRect<int>& pageRect)
    {
        OBGraphics onImage(std::make_unique<OMGraphicsImp>(mImage));
        // The binding lasts until the function returns, so the graphics made next and the page
        // drawn with it reach the image.
        const StTxeGraphicsPort bound(mText->EngineDocument(), onImage);
        OBGraphics graphics = mText->NewGraphics();
        EXPECT_TRUE(mText->DrawPage(graphics, 0, pageRect, true));
        return graphics;
    }

    static constexpr OBGenericRect<int> kPage{10, 10, 622, 802};
    static constexpr OBGenericRect<int> kSurface{0, 0, 960, 1240};
    NoWindow mWindow;
    Drawing::ImagePort mImage{960, 1240};
    std::unique_ptr<OBMultiPageText> mText;
};

TEST_F(OBMultiPageTextDrawingTest, AtOneAndAHalfTheSheetIsFramedOnAGreyDeskAndTheZoomIsKept)
{
    mText->SetScaleThousandths(1500);
    // The rectangle is in unscaled units: 20 * 1.5 = 30, 220 * 1.5 = 330 and 170 * 1.5 = 255.
    // Since right and bottom are exclusive, the frame falls on 29, 330 and 255.
    const OBGraphics graphics = DrawFirstPage({20, 20, 220, 170});
    EXPECT_EQ(graphics.GetZoomPerMille(), 1500);

    // The page covers pixels 30 to 329 across and 30 to 254 down; its frame lies just outside them.
    EXPECT_EQ(At(29, 100), Drawing::kBlack);
    EXPECT_EQ(At(330, 100), Drawing::kBlack);
    EXPECT_EQ(At(100, 29), Drawing::kBlack);
    EXPECT_EQ(At(100, 255), Drawing::kBlack);
    // One pixel beyond the frame the desk begins, so the frame is a single pixel wide here.
    EXPECT_EQ(At(331, 100), kMidGray);
    EXPECT_EQ(At(100, 100), Drawing::kWhite);
    // The first page's desk starts at the surface's top, the last page's reaches its bottom.
    for (const auto& [h, v] : {std::pair{10, 2}, std::pair{28, 100}, std::pair{500, 100}, std::pair{100, 1230}})
        EXPECT_EQ(At(h, v), kMidGray) << h << "," << v;
}

TEST_F(OBMultiPageTextDrawingTest, DrawingTheTextFramesItsPagesOnTheDesk)
{
    OBGraphics onImage(std::make_unique<OMGraphicsImp>(mImage));
    mText->DrawOn(onImage);
    EXPECT_EQ(At(2, 400), kMidGray);
    // At the normal scale the page starts at 10, so the frame is at 9 and 11 is already paper.
    EXPECT_EQ(At(kPage.Left() - 1, 400), Drawing::kBlack);
    EXPECT_EQ(At(kPage.Left() + 1, 400), Drawing::kWhite);
}

TEST_F(OBMultiPageTextDrawingTest, DrawingOnAGraphicsIsBracketedOnceAndPaintsWhatDrawingPaints)
{
    struct CountingPane : OBDrawPrepMgr {
        void PrepareToDraw() override { ++prepared; }
        void FinishDrawing() override { ++finished; }
        int prepared = 0;
        int finished = 0;
    } pane;
    mText->SetDrawPrepMgr(&pane);
    // Between break lines no desk is drawn, and the engine leaves what lies below the visible area alone: only the
    // page background reaches it.
    mText->SavePageArea();
    mText->ShowPageBreaks();
    mText->SetVisibleArea({0, 0, 960, 600});
    mText->SetBackgroundColor(OBColor(0xFFFF, 0xF0F0, 0xC0C0));

    OBGraphics onImage(std::make_unique<OMGraphicsImp>(mImage));
    mText->DrawOn(onImage);
    EXPECT_EQ(pane.prepared, 1);
    EXPECT_EQ(pane.finished, 1);
    EXPECT_EQ(At(100, 1000), (Drawing::Color{0xFFFF, 0xF0F0, 0xC0C0}));

    Drawing::ImagePort drawn(960, 1240);
    {
        OBGraphics onDrawn(std::make_unique<OMGraphicsImp>(drawn));
        const StTxeGraphicsPort bound(mText->EngineDocument(), onDrawn);
        // Draw takes no graphics, so the second image has to be bound around it. The pixels must
        // equal those DrawOn left on the first image.
        mText->Draw();
    }
    // This port is local to the test and would otherwise be gone while the graphics still knew it.
    mGraphics.ForgetPort(drawn);
    // The points lie left of the page, where its frame would be, just inside it, below the visible
    // area, and well within the page.
    for (const auto& [h, v] : std::vector<std::pair<int, int>>{{2, 400}, {9, 400}, {11, 400}, {100, 1000}, {500, 300}})
        EXPECT_EQ(drawn.PixelAt(Drawing::Point{h, v}), At(h, v)) << h << "," << v;
}

TEST_F(OBMultiPageTextDrawingTest, ATextOnAnEmptySurfaceDrawsNothing)
{
    mText->SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&mWindow, OBGenericRect<int>{})));
    OBGraphics onImage(std::make_unique<OMGraphicsImp>(mImage));
    mText->DrawOn(onImage);
    // White is what an untouched image holds, here at the places where desk and frame would
    // otherwise show.
    EXPECT_EQ(At(2, 400), Drawing::kWhite);
    EXPECT_EQ(At(kPage.Left() - 1, 400), Drawing::kWhite);
}

TEST_F(OBMultiPageTextDrawingTest, BreakLinesReplaceTheDeskOutsideThePageView)
{
    mText->SavePageArea();
    mText->ShowPageBreaks();
    DrawFirstPage({20, 20, 220, 170});
    // The break line is on the page rectangle's bottom edge, 170, while the places of the desk and
    // the left frame stay free of their colors.
    EXPECT_EQ(At(100, 170), Drawing::kBlack);
    EXPECT_NE(At(10, 100), kMidGray);
    EXPECT_NE(At(19, 100), Drawing::kBlack);
}

TEST_F(OBMultiPageTextDrawingTest, PrintingDrawsTheHeaderButNoFrameOrDesk)
{
    mText->HeaderMgr().SetHeaderOnFirstPage(true);
    // The flag is added to the attributes already set, so the others keep their values.
    txeSetAttributes(txeGetAttributes(mText->EngineDocument()) | kTxePrinting, mText->EngineDocument());
    DrawFirstPage(kPage);

    // The header holds "1." right-aligned near the right margin, half an inch below the page's top.
    EXPECT_GT(InkedPixelsIn({kPage.Left() + 400, kPage.Top() + 36, kPage.Left() + 560, kPage.Top() + 56}), 0);
    EXPECT_NE(At(kPage.Left() - 1, 400), Drawing::kBlack);
    EXPECT_NE(At(2, 400), kMidGray);
}

TEST_F(OBMultiPageTextDrawingTest, TheHeaderIsLeftOutOnTheFirstPageUnlessAsked)
{
    DrawFirstPage(kPage);
    EXPECT_EQ(InkedPixelsIn({kPage.Left(), kPage.Top() + 30, kPage.Right(), kPage.Top() + 60}), 0);
}

} // namespace
