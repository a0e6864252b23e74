/*
 * Checks page layout, zoom and page numbering of an OBTxeText, and what happens to laid-out lines
 * when its frame moves. Helpers set up small pages directly in the engine's layout record, and
 * others turn the engine's blocks and lines into strings and flags that can be compared. The frame
 * tests use these to hold a moved layout against one built another way. Layout can be left partly
 * done, so a test calls PageCount(true) where it needs the whole text placed.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Registration lasts as long as the object, so a test can simply declare one. It keeps the number
// of posts and the latest sender.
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
    // Writes the packed factor straight to the engine, so a test can store one that a zoom in
    // thousandths would not produce.
    void SetFactor(std::int32_t factor)
    {
        const txeScaling scaling{0, 0, factor};
        txeSetScale(&scaling, kTxeDrawNone, mText->EngineDocument());
    }
    // Pages 40 points high, 10 apart, each holding a few lines.
    void LayOutOnPages()
    {
        // The record is read first so that the fields not set here keep their values when it is
        // written back.
        txeLayoutRecord layout;
        txeGetLayoutRecord(&layout, mText->EngineDocument());
        layout.layoutFlags = kTxePagesBelow;
        layout.pageGap = {10, 10};
        txeSetLayoutRecord(&layout, mText->EngineDocument(), txeLayOutAgain::Yes, kTxeDrawNone);
        mText->SetFrame({0, 0, 200, 40});
    }
    // Many small blocks of paragraphs that wrap, laid out on pages.
    void LayOutBlocksOnPages()
    {
        // The limit is an engine-wide setting and must be lowered before the insertion, so that
        // the text is broken into many blocks as it goes in.
        OBTxeEngineGlobals()->maximumBlockSize = 64;
        LayOutOnPages();
        std::string text;
        for (int paragraph = 0; paragraph < 30; ++paragraph)
            text += "Paragraph " + std::to_string(paragraph) + " runs on long enough to wrap onto another line.\r";
        Insert(mText->EngineDocument(), text);
        // Lays out everything, so that the tests start with nothing pending.
        mText->PageCount(true);
    }
    static std::string Place(const txeRect& rect)
    {
        return std::to_string(rect.top) + "," + std::to_string(rect.left) + "," + std::to_string(rect.bottom) + "," +
               std::to_string(rect.right);
    }
    // Where the text's blocks and every one of their lines stand, a row a block.
    std::vector<std::string> Geometry() const
    {
        txeMemoryUse<txeDocument> document(mText->EngineDocument());
        std::vector<std::string> rows{std::to_string(document->firstTextTop) + ".." +
                                      std::to_string(document->lastBlockBottom)};
        const std::int32_t count = txeGetRecordCount(document->blocks);
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        for (std::int32_t index = 0; index < count; ++index) {
            const txeTextBlock& block = blocks[index];
            // The block's copy of its last line is listed beside the lines themselves, so a copy
            // left behind by a move shows up as a difference.
            std::string row = std::to_string(block.start) + " " + Place(block.bounds) + " last " +
                              Place(block.lastLineCopy.bounds) + " p" + std::to_string(block.lastLineCopy.shapeIndex);
            const std::int32_t lineCount = txeGetRecordCount(block.lineRecords);
            txeMemoryUse<txeLineRecord> lines(block.lineRecords);
            for (std::int32_t line = 0; line < lineCount; ++line)
                row += " | " + std::to_string(lines[line].start) + " " + Place(lines[line].bounds) + " p" +
                       std::to_string(lines[line].shapeIndex);
            rows.push_back(row);
        }
        return rows;
    }
    // What each block still waits for: lines built or placed again.
    std::vector<std::uint16_t> PendingLayout() const
    {
        txeMemoryUse<txeDocument> document(mText->EngineDocument());
        const std::int32_t count = txeGetRecordCount(document->blocks);
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        std::vector<std::uint16_t> pending;
        // Other flags are masked out, so 0 means that the block waits for no layout work. Entries
        // follow block order.
        for (std::int32_t index = 0; index < count; ++index)
            pending.push_back(blocks[index].flags & (kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll));
        return pending;
    }
    // Discards the present layout and builds it again in the current frame. Take the Geometry() to
    // be compared before calling this.
    std::vector<std::string> GeometryLaidOutAfresh()
    {
        mText->InvalidateRange(gDocumentRangeSpec);
        mText->PageCount(true);
        return Geometry();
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
    // The surface width is divided by the zoom before centring. At 500 the 1200 become 2400 and
    // the left edge is (2400 - 600) / 2 = 900; at 2000 they become 600, which the page fills; at
    // 1000 it is (1200 - 600) / 2 = 300.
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
    // The upper 16 bits hold the zoom in thousandths and the lower 16 the divisor, 1000. Full size
    // is stored as 0 instead of 1000 over 1000.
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
    // 3 << 16 has a zero lower half and 1000 a zero upper half. RecenterPages has no result to
    // check; it is called because it works with the zoom and must get through both.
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
    // This has to come before PageCount(true), which would lay out the rest and make the two
    // counts equal.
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
    // Stops at the last offset on page 0. The text must run past the first page, or this loop
    // would not end.
    while (mText->PageIndexAt(lastOnFirstPage + 1, true) == 0)
        ++lastOnFirstPage;
    const OBGenericRange<int> line = mText->GetLineRange(lastOnFirstPage);
    EXPECT_EQ(mText->PageIndexAt(line.mStart + 1, true), 0);
    // A line's end is the start of the next line, which here is the first on page 1. Page indexes
    // count from 0 and labels from 1, hence the "2" below.
    EXPECT_EQ(mText->PageIndexAt(line.mEnd, true), 1);
    // An offset past the end counts as being on the last page.
    EXPECT_EQ(mText->PageIndexAt(mText->TextLength() + 5, true), mText->PageCount(false) - 1);
    EXPECT_EQ(mText->PageLabelAt(line.mEnd, true), "2");
}

TEST_F(OBTxeTextPagesTest, LabelsAreOneBasedNumbers)
{
    EXPECT_EQ(mText->PageLabel(0), "1");
    EXPECT_EQ(mText->PageIndexFromLabel("12"), 11);
    // Text that is not a number gives -1, which is no valid page index.
    EXPECT_EQ(mText->PageIndexFromLabel("x"), -1);
}

TEST_F(OBTxeTextPagesTest, ThePageGapIsTheLayoutsGap)
{
    mText->SetPageGap(14);
    EXPECT_EQ(mText->PageGap(), 14);
}

} // namespace

namespace {

// A frame moved without changing its size keeps every line break: the lines move with it to where a layout from
// scratch puts them, and nothing waits to be laid out.
TEST_F(OBTxeTextPagesTest, AFrameMovedAtItsSizeMovesTheLinesWithoutLayingThemOut)
{
    LayOutBlocksOnPages();
    // With only a few blocks the comparison would say little about blocks further down.
    ASSERT_GT(PendingLayout().size(), 4u);
    const std::vector<std::uint16_t> nothingPending(PendingLayout().size(), 0);
    for (const OBGenericPoint<int> move : {OBGenericPoint<int>{40, 0}, {-25, 0}, {0, 30}, {12, -18}}) {
        // Read back on every pass, so the moves add up: the left edge goes 40, 15, 15, 27 and the
        // top 0, 0, 30, 12.
        OBGenericRect<int> frame = mText->PageAreaBounds();
        frame.OffsetBy(move);
        mText->SetFrame(frame);
        EXPECT_EQ(PendingLayout(), nothingPending) << move.mX << "," << move.mY;
        // Captured before the fresh layout, which replaces the moved lines.
        const std::vector<std::string> moved = Geometry();
        EXPECT_EQ(moved, GeometryLaidOutAfresh()) << move.mX << "," << move.mY;
    }
}

// After an edit that adds a line, the blocks below only need placing again; a move leaves them that lighter work,
// and they land where placing them first and moving them after puts them.
TEST_F(OBTxeTextPagesTest, BlocksWaitingToBePlacedAgainAreStillOnlyPlacedAgainAfterAMove)
{
    const auto placed = [this](bool moveFirst) {
        // Each run starts from a new text, so neither depends on the other or on which is
        // evaluated first.
        mText = std::make_unique<OBTxeText>(nullptr, &mListener);
        LayOutBlocksOnPages();
        Insert(mText->EngineDocument(), "A new line.\r", 0);
        // Lays out only as far as offset 0, leaving later blocks waiting; the last must need
        // placing but no new line breaks.
        OBTxeLayOutThrough(mText->EngineDocument(), 0);
        const std::vector<std::uint16_t> pending = PendingLayout();
        EXPECT_EQ(pending.back(), kTxeBlockMoved);
        // Still 200 by 40, the size set by LayOutOnPages, so the move gives no cause to wrap lines
        // again.
        const OBGenericRect<int> moved{30, 20, 230, 60};
        if (moveFirst) {
            mText->SetFrame(moved);
            EXPECT_EQ(PendingLayout(), pending);
        }
        mText->PageCount(true);
        if (!moveFirst)
            mText->SetFrame(moved);
        return Geometry();
    };
    EXPECT_EQ(placed(true), placed(false));
}

} // namespace
