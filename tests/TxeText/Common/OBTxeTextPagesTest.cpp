/*
 * Checks how one styled text handles zoom, centring, page counts and page labels. Some tests set a
 * value through the text and read the engine's record of it; others write the engine's record
 * directly and ask the text what it makes of it. The page tests first lay the text out on short
 * pages, then insert lines, then ask for a full layout before they rely on page positions.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/OBTxeNotifications.h"
#include "TxeText/Common/OBTxeText.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <memory>
#include <string>

namespace {

// Observes one notification name for its own lifetime, adding up the posts and keeping the sender
// of the latest one.
class PostCounter : public OBObserver {
public:
    explicit PostCounter(const std::string& name) { OBNotificationCenter::Instance().AddObserver(this, name, nullptr); }
    ~PostCounter() override { OBNotificationCenter::Instance().RemoveObserver(this, std::string()); }
    void Notify(const OBNotification& notification) override
    {
        ++count;
        sender = notification.GetSender();
    }
    int count = 0;
    const void* sender = nullptr;
};

class OBTxeTextPagesTest : public SingleTextFixture {
protected:

    std::int32_t Factor() const
    {
        txeScaling scaling;
        txeGetScale(&scaling, mText->EngineDocument());
        return scaling.factor;
    }
    // Writes the raw engine factor past SetScaleThousandths, so a test can store halves that a
    // zoom in thousandths would not produce.
    void SetFactor(std::int32_t factor)
    {
        const txeScaling scaling{0, 0, factor};
        txeSetScale(&scaling, kTxeDrawNone, mText->EngineDocument());
    }
    // Pages 40 points high, 10 apart, each holding a few lines.
    void LayOutOnPages()
    {
        txeLayoutRecord layout;
        // The current record is read first, so the fields not set here go back unchanged.
        txeGetLayoutRecord(&layout, mText->EngineDocument());
        layout.layoutFlags = kTxePagesBelow;
        layout.pageGap = {10, 10};
        txeSetLayoutRecord(&layout, mText->EngineDocument(), txeLayOutAgain::Yes, kTxeDrawNone);
        mText->SetFrame({0, 0, 200, 40});
    }
};

TEST_F(OBTxeTextPagesTest, CentringUsesTheSurfaceWidthAtTheZoom)
{
    NoWindow window;
    mText->SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&window, OBGenericRect<int>{0, 0, 1200, 300})));
    mText->SetCenterHorizontally(true);
    mText->SetFrame({0, 0, 600, 300});
    struct Case {
        std::int32_t thousandths;
        int left;
    };
    // The surface is 1200 wide and the page 600. At 500 thousandths the surface shows 1200 / 0.5 =
    // 2400 units, so the left edge is (2400 - 600) / 2 = 900. At 2000 it shows 600, which leaves
    // 0, and at 1000 it is (1200 - 600) / 2 = 300.
    for (const Case c : {Case{500, 900}, Case{2000, 0}, Case{1000, 300}}) {
        mText->SetScaleThousandths(c.thousandths);
        mText->RecenterPages();
        EXPECT_EQ(mText->PageAreaBounds(), (OBGenericRect<int>{c.left, 0, c.left + 600, 300})) << c.thousandths;
    }
}

TEST_F(OBTxeTextPagesTest, ZoomIsStoredAsAFactorOverAThousandAndAHundredPercentAsNone)
{
    PostCounter appearance(kAppearanceChanged);
    mText->SetScaleThousandths(1500);
    // The numerator sits in the high 16 bits and the denominator in the low 16, so 1500 over 1000
    // is 150 percent.
    EXPECT_EQ(Factor(), (1500 << 16) | 1000);
    EXPECT_EQ(mText->ScaleThousandths(), 1500);
    EXPECT_EQ(appearance.count, 1);
    EXPECT_EQ(appearance.sender, &mText->PaintSurface());

    mText->SetScaleThousandths(1000);
    EXPECT_EQ(Factor(), 0);
    EXPECT_EQ(mText->ScaleThousandths(), 1000);
}

// A file may bring a factor with a zero half; neither may be divided by.
TEST_F(OBTxeTextPagesTest, AFactorWithAZeroHalfCountsAsUnscaled)
{
    mText->SetCenterHorizontally(true);
    // The first factor has numerator 3 and denominator 0, the second numerator 0 and denominator
    // 1000. Centring is on, so RecenterPages has to work with the scale as well.
    for (const std::int32_t factor : {3 << 16, 1000}) {
        SetFactor(factor);
        EXPECT_EQ(mText->ScaleThousandths(), 1000);
        mText->RecenterPages();
    }
    SetFactor(3 << 16);
    EXPECT_EQ(mText->ScaleRect({0, 0, 10, 10}), (OBGenericRect<int>{0, 0, 10, 10}));
}

TEST_F(OBTxeTextPagesTest, PageCountLaysOutEverythingOnlyWhenAsked)
{
    LayOutOnPages();
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "Line " + std::to_string(line) + "\r";
    Insert(mText->EngineDocument(), text);
    // Without the flag the count covers the pages laid out so far. The full count lays out the
    // rest, and that layout stays, so the later count without the flag agrees with it.
    const std::int32_t laidOut = mText->PageCount(false);
    const std::int32_t all = mText->PageCount(true);

    EXPECT_GT(all, laidOut);
    EXPECT_EQ(mText->PageCount(false), all);
    EXPECT_TRUE(mText->HasPage(all - 1));
    EXPECT_FALSE(mText->HasPage(all));
}

// The page is the one of the line that holds the offset, also when the offset lies inside a page's last line.
TEST_F(OBTxeTextPagesTest, AnOffsetIsOnThePageOfItsLine)
{
    LayOutOnPages();
    Insert(mText->EngineDocument(), "One\rTwo\rThree\rFour\rFive\rSix\rSeven\rEight\r");
    mText->PageCount(true);
    std::int32_t lastOnFirstPage = 0;
    // Steps forward until the next offset falls on page 1, which leaves the last offset of page 0.
    while (mText->PageIndexAt(lastOnFirstPage + 1, true) == 0)
        ++lastOnFirstPage;
    const OBGenericRange<int> line = mText->GetLineRange(lastOnFirstPage);
    EXPECT_EQ(mText->PageIndexAt(line.mStart + 1, true), 0);
    // A line's end is the first offset of the line after it, so the end of page 0's last line is
    // already on page 1.
    EXPECT_EQ(mText->PageIndexAt(line.mEnd, true), 1);
    // An offset past the end of the text counts as being on the last page.
    EXPECT_EQ(mText->PageIndexAt(mText->TextLength() + 5, true), mText->PageCount(false) - 1);
    EXPECT_EQ(mText->PageLabelAt(line.mEnd, true), "2");
}

TEST_F(OBTxeTextPagesTest, LabelsAreOneBasedNumbers)
{
    EXPECT_EQ(mText->PageLabel(0), "1");
    EXPECT_EQ(mText->PageIndexFromLabel("12"), 11);
    // A label that is no number gives -1 rather than a page.
    EXPECT_EQ(mText->PageIndexFromLabel("x"), -1);
}

TEST_F(OBTxeTextPagesTest, ThePageGapIsTheLayoutsGap)
{
    mText->SetPageGap(14);
    EXPECT_EQ(mText->PageGap(), 14);
}

} // namespace
