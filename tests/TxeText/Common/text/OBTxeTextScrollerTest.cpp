/*
 * Checks where a text scrolls to and whom it tells. The fixture puts sixty 12-point lines into a
 * frame much taller than its 100-point view, so expected positions can be worked out from line
 * numbers. Caret rectangles and clicked points are in surface coordinates, which shift with the
 * scroll position, while text offsets stay the same. ScrollPosts counts the scroll notifications,
 * and mListener records the change values reported to the text's listener.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"
#include "tests/TxeText/Common/RecordingListener.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/graphics/QDRegion.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeSelection.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts posts of kScrollPositionChanged for as long as it lives; the destructor takes it off the
// shared center, which outlasts each test.
class ScrollPosts : public OBObserver {
public:
    ScrollPosts() { OBNotificationCenter::Instance().AddObserver(this, kScrollPositionChanged, nullptr); }
    ~ScrollPosts() override { OBNotificationCenter::Instance().RemoveObserver(this, std::string()); }
    void Notify(const OBNotification&) override { ++count; }
    int count = 0;
};

// Sixty lines in a view 100 points high.
class OBTxeTextScrollerTest : public SingleTextFixture {
protected:
    static constexpr OBGenericRect<int> kView{0, 0, 200, 100};

    void SetUp() override
    {
        SingleTextFixture::SetUp();
        // Sixty lines need 720 points, so a frame of 5000 leaves room for the whole text.
        mText->SetFrame({0, 0, 200, 5000});
        mText->SetPaintSurface(OBPaintSurface(std::make_unique<TestSurface>(&mWindow, kView)));
        std::string text;
        for (int line = 0; line < 60; ++line)
            text += "Line " + std::to_string(line) + "\r";
        Insert(mText->EngineDocument(), text);
        mText->PageCount(true);
    }

    // Each line is 12 points high and begins with "Line n".
    static std::int32_t LineStart(int line) { return line < 10 ? line * 7 : 70 + (line - 10) * 8; }
    int CaretTop(int line) { return mText->CaretRect(LineStart(line)).Top(); }
    void Select(std::int32_t offset) { txeSelectOffsets(mText->EngineDocument(), offset, offset, 0, txeDraw::No); }

    NoWindow mWindow;
    ScrollPosts mPosts;
};

TEST_F(OBTxeTextScrollerTest, ScrollBarPartsMoveByUnitPageOrToAnEnd)
{
    struct Case {
        std::int32_t part;
        int position;
    };
    const int maximum = mText->MaxScrollPosition().mY;
    // The cases run on from each other: 2 moves a unit of 32 down, 4 a page of 100 from 32 to 132,
    // and 1 a unit back to 100. Parts 0 and 7 leave the position alone.
    for (const Case c :
         {Case{2, 32}, Case{0, 32}, Case{7, 32}, Case{4, 132}, Case{1, 100}, Case{6, maximum}, Case{5, 0}}) {
        mText->ScrollByParts(c.part, c.part);
        EXPECT_EQ(mText->ScrollPosition(), (OBGenericPoint<int>{0, c.position})) << c.part;
        EXPECT_EQ(mText->PaintSurface().GetOrigin(), mText->ScrollPosition());
    }
    // Seven calls, seven posts: the two that do not move the text are posted as well.
    EXPECT_EQ(mPosts.count, 7);
}

TEST_F(OBTxeTextScrollerTest, AVisibleStartStaysWhereItIsInModeTwo)
{
    mText->ScrollToRange(2, {LineStart(3), LineStart(3)});
    EXPECT_EQ(mText->ScrollPosition(), (OBGenericPoint<int>{0, 0}));
    EXPECT_EQ(mPosts.count, 0);
}

// The view moves towards the start, not away from it, and leaves it just inside the margin of an eighth.
TEST_F(OBTxeTextScrollerTest, AStartBelowTheViewIsBroughtJustInsideInModeTwo)
{
    mText->ScrollToRange(2, {LineStart(40), LineStart(40)});
    // 100 / 8 is 12 in whole numbers, so the caret's bottom ends at 88.
    EXPECT_EQ(mText->CaretRect(LineStart(40)).Bottom(), kView.Bottom() - kView.mDimension.mHeight / 8);
    EXPECT_EQ(mPosts.count, 1);
}

TEST_F(OBTxeTextScrollerTest, ModeThreePutsTheStartAnEighthBelowTheTopAndOtherModesAtTheTop)
{
    struct Case {
        std::int32_t mode;
        int top;
    };
    for (const Case c : {Case{3, kView.mDimension.mHeight / 8}, Case{0, 0}}) {
        mText->ScrollToRange(c.mode, {LineStart(30), LineStart(30)});
        EXPECT_EQ(CaretTop(30), c.top) << c.mode;
    }
}

TEST_F(OBTxeTextScrollerTest, ACaretClearOfTheCoverIsLeftAloneWithoutAnyReport)
{
    mText->RevealRangeOutside({0, 40, 200, 60}, {LineStart(1), LineStart(1)});
    EXPECT_EQ(mText->ScrollPosition(), (OBGenericPoint<int>{0, 0}));
    EXPECT_TRUE(mListener.values.empty());
}

TEST_F(OBTxeTextScrollerTest, ACoveredCaretMovesASixthIntoTheLargerFreeBand)
{
    struct Case {
        int position;
        OBGenericRect<int> cover;
        int line;
        int top;
    };
    // Room above: 60 points, so 10 below the view's top; room below: 70 points, so 11 below the cover.
    for (const Case c : {Case{0, {0, 60, 200, 80}, 5, 10}, Case{120, {0, 10, 200, 30}, 12, 41}}) {
        mText->SetScrollPosition({0, c.position});
        mText->RevealRangeOutside(c.cover, {LineStart(c.line), LineStart(c.line)});
        EXPECT_EQ(CaretTop(c.line), c.top) << c.line;
    }
    // One report for each case, though each case also sets the position beforehand.
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{8, 8}));
}

TEST_F(OBTxeTextScrollerTest, ScrollingToAFarSelectionIsToldAndToAShownOneIsNot)
{
    Select(LineStart(1));
    mText->ScrollToSelectionStart();
    EXPECT_EQ(mPosts.count, 0);
    Select(LineStart(40));
    mText->ScrollToSelectionStart();
    EXPECT_EQ(mPosts.count, 1);
    EXPECT_GE(CaretTop(40), kView.Top());
    EXPECT_LT(CaretTop(40), kView.Bottom());
}

TEST_F(OBTxeTextScrollerTest, AfterTheTextShrinksThePositionComesBackToTheMaximumPostingOnce)
{
    mText->ScrollByParts(0, 6);
    const txeOffsetPair most{LineStart(12), mText->TextLength()};
    txeDeleteRange(mText->EngineDocument(), &most, kTxeDrawNone);
    mText->PageCount(true);
    // The move to the end has posted already, and only the correction is to be counted.
    mPosts.count = 0;

    // The first round brings the position back; the second finds nothing to correct and must not
    // post.
    for (int round = 0; round < 2; ++round)
        OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, static_cast<OBTextInterface*>(mText.get()));
    EXPECT_EQ(mText->ScrollPosition(), mText->MaxScrollPosition());
    EXPECT_EQ(mPosts.count, 1);
}

TEST_F(OBTxeTextScrollerTest, TheAnchorIsRevealedOnlyWhileVerticalAutoScrollingIsOn)
{
    Select(LineStart(40));
    mText->SetAutoScrollVertically(false);
    mText->RevealAnchor();
    EXPECT_FALSE(mText->CanAutoScrollVertically());
    EXPECT_EQ(mText->ScrollPosition(), (OBGenericPoint<int>{0, 0}));

    mText->SetAutoScrollVertically(true);
    mText->RevealAnchor();
    EXPECT_TRUE(kView.ContainsRect(mText->CaretRect(LineStart(40))));
    EXPECT_EQ(mPosts.count, 1);
}

TEST_F(OBTxeTextScrollerTest, SurfacePointsFindTheCharactersShownThereAfterAScroll)
{
    mText->SetScrollPosition({0, 132});
    const int firstShown = 11;  // 132 points down, the 12-point line 11 starts at the surface's top
    EXPECT_EQ(mText->TopVisibleOffset(), LineStart(firstShown));
    // The lowest line counts even when partly cut off: 11 + 8 = 19 lies from 96 to 108 in a view
    // of 100.
    EXPECT_EQ(mText->BottomVisibleOffset(), LineStart(firstShown + 100 / 12));
    const OBGenericRect<int> caret = mText->CaretRect(LineStart(15) + 2);
    // One point right of the caret and at half its height, so the hit falls on the near side of
    // the character.
    const OBGenericPoint<int> point{caret.Left() + 1, caret.Top() + caret.mDimension.mHeight / 2};
    EXPECT_EQ(mText->OffsetAtSurfacePoint(point), LineStart(15) + 2);

    mText->ClickAt(point);
    EXPECT_EQ(mText->RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{LineStart(15) + 2, LineStart(15) + 2}));
}

TEST_F(OBTxeTextScrollerTest, AScrollKeepsTheSelectionStartOnlyWhileItShows)
{
    mText->SetScrollPosition({0, 132});
    Select(LineStart(14));
    EXPECT_EQ(mText->AnchorOffsetForScroll(), LineStart(14));
    Select(LineStart(2));
    EXPECT_EQ(mText->AnchorOffsetForScroll(), LineStart(11 + 50 / 12));
}

TEST_F(OBTxeTextScrollerTest, TheSelectionRegionLiesWhereTheHighlightShows)
{
    mText->SetScrollPosition({0, 132});
    Select(LineStart(15));
    // A bare caret gives an empty region, not a null one.
    EXPECT_TRUE(mText->SelectionRegion()->IsEmpty());

    txeSelectOffsets(mText->EngineDocument(), LineStart(15), LineStart(15) + 4, 0, txeDraw::No);
    const std::unique_ptr<OBRegion> region = mText->SelectionRegion();
    // Without rectangles the loop below would check nothing, so an empty region has to end the
    // test here.
    ASSERT_FALSE(region->IsEmpty());
    const OBGenericRect<int> line = mText->CaretRect(LineStart(15));
    for (const Rect& rect : region->GetRgnHandle()->GetRects()) {
        EXPECT_EQ(rect.top, line.Top());
        EXPECT_EQ(rect.bottom, line.Bottom());
    }
}

} // namespace
