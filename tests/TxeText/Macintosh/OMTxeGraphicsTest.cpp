/*
 * Checks how a text's drawing is tied to a graphics: the zoom a new graphics takes from the
 * document, the port a document draws into, and which graphics draw a text at all. Each test
 * starts with a line of ten capitals already in the text and a white image of the visible area's
 * size, so a pixel that is not white shows that drawing took place. The document's port is
 * compared before and after to show that it was lent for the drawing and given back.
 */
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/text/OBDrawTxeText.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"
#include "platform/drawing/DrawingPort.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeRecords.h"

#include <memory>
#include <string>

namespace {

// A text with one line of capitals, and an image to draw it into.
class OMTxeGraphicsTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        mText = std::make_unique<OBTxeText>(nullptr, nullptr);
        const std::string line = "MMMMMMMMMM";
        txeInsertTyped(mText->EngineDocument(), reinterpret_cast<const std::uint8_t*>(line.data()),
                       static_cast<std::int32_t>(line.size()), 0, kTxeInputString, 0, kTxeDrawNone);
        mText->SetFrame(kArea);
        mText->SetVisibleArea(kArea);
    }
    void TearDown() override
    {
        // The text goes first, while the engine that holds its document is still set up.
        mText.reset();
        mGraphics.ForgetPort(mImage);
        MacEngineFixture::TearDown();
    }

    txePlatformPort DocumentPort() const
    {
        txeGraphicDevice device;
        txeGetDocInfo(&device, mText->EngineDocument());
        return device.port;
    }
    int InkedPixels() const
    {
        int inked = 0;
        for (int v = 0; v < kArea.Bottom(); ++v) {
            // Anything but white counts, so the gray edges of smoothed letters do too.
            for (int h = 0; h < kArea.Right(); ++h)
                inked += mImage.PixelAt(Drawing::Point{h, v}) != Drawing::kWhite;
        }
        return inked;
    }
    OBGraphics OnImage() { return OBGraphics(std::make_unique<OMGraphicsImp>(mImage)); }

    static constexpr OBGenericRect<int> kArea{0, 0, 120, 30};
    Drawing::ImagePort mImage{120, 30};
    std::unique_ptr<OBTxeText> mText;
};

TEST_F(OMTxeGraphicsTest, GraphicsForADocumentDrawAtItsZoom)
{
    for (const std::int32_t thousandths : {1500, 1000, 500}) {
        mText->SetScaleThousandths(thousandths);
        EXPECT_EQ(mText->NewGraphics().GetZoomPerMille(), thousandths);
    }
    // The scale is a fraction packed into one number, 3 in the upper 16 bits over 2 in the lower,
    // and 3/2 is 1500 per mille. It is set on the engine document directly, past
    // SetScaleThousandths, and a new graphics must still pick it up.
    const txeScaling threeHalves{0, 0, (3 << 16) | 2};
    txeSetScale(&threeHalves, kTxeDrawNone, mText->EngineDocument());
    EXPECT_EQ(mText->NewGraphics().GetZoomPerMille(), 1500);
}

TEST_F(OMTxeGraphicsTest, DrawingOnAGraphicsUsesItsPortOnlyForTheScope)
{
    const txePlatformPort before = DocumentPort();
    OBGraphics graphics = OnImage();
    mText->DrawOn(graphics);

    EXPECT_GT(InkedPixels(), 0);
    EXPECT_EQ(DocumentPort(), before);
}

TEST_F(OMTxeGraphicsTest, OnlyAGraphicsThatDrawsDocumentsDrawsTheText)
{
    OBGraphics plain = OnImage();
    const txePlatformPort before = DocumentPort();
    OBDrawTxeText(plain, *mText, kArea);
    EXPECT_EQ(InkedPixels(), 0);
    EXPECT_EQ(DocumentPort(), before);

    // Puts the document on the image until the end of the test. It needs a name: a temporary would
    // be gone before the text is drawn below.
    const StTxeGraphicsPort onImage(mText->EngineDocument(), plain);
    OBGraphics drawer(OBTxeFactory::Get().CreateTxeGraphics(mText->EngineDocument()));
    OBDrawTxeText(drawer, *mText, kArea);
    EXPECT_GT(InkedPixels(), 0);
}

} // namespace
