/*
 * Drives a ruler with mouse events and checks what it writes to a real text, what it records for
 * undo and what it draws. TextRulerClient passes the ruler's questions and changes to the text and
 * posts a notice after each write. TestRuler gives the ruler a fixed place where one pixel is one
 * point, so click positions and stored indents can be compared directly. The fixture joins text,
 * client, ruler and undo manager, and Drag() plays a whole press, move and release. Changes made
 * directly on the text have to be followed by Refresh() or a posted notice before the ruler is
 * checked.
 */
#include "TxeText/Common/ruler/OBRuler.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/ruler/OBRulerClient.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::int32_t kPageWidth = 612;
// The ruler's band runs from y 5 to 23; below 14 a click makes a tab.
constexpr std::int32_t kBandLow = 20;
// Outside the band, so a tab released here is removed.
constexpr std::int32_t kAbove = -10;

// Holds the text by reference, so the text must outlive it. The public fields record what the
// ruler last asked for, with -1 for no guide line and for no double click yet.
class TextRulerClient : public OBRulerClient {
public:
    explicit TextRulerClient(OBTxeText& text) : mText(text) {}
    std::int32_t DisplayScale() override { return 1000; }
    OBParagraphSpec ParagraphFormat(const OBRangeSpec& spec) override { return mText.GetParagraphDesc(spec); }
    void SetParagraphFormat(const OBParagraphDesc& desc, const OBRangeSpec& spec) override
    {
        // The throw comes before the text is touched and before the notice is posted, so a refused
        // write leaves the text's indents as they were.
        if (failWrites)
            throw std::runtime_error("the text refused the indents");
        mText.SetParagraphDesc(desc, spec);
        Changed();
    }
    OBGenericRect<int> PageAreaRect() override { return {0, 0, kPageWidth, 792}; }
    std::vector<OBValueTriple> Tabs(const OBRangeSpec& spec) override { return mText.TabsAt(spec); }
    void SetTabs(const OBValueTriple& tab, const OBRangeSpec& spec) override
    {
        mText.SetTab(tab, spec);
        Changed();
    }
    double ParagraphMeasure(const OBRangeSpec& spec) override { return mText.ParagraphValueInches(spec); }
    void ShowGuideLine(std::int32_t x) override { guide = x; }
    void HideGuideLine() override { guide = -1; }
    // The ruler also calls this for a double click, passing the kind of thing that was hit.
    void GuideLineMoved(std::int32_t kind) override { doubleClicked = kind; }
    bool IsActive() override { return true; }
    bool IsLocked() override { return false; }
    OBUndoMgr* GetUndoMgr() override { return mText.GetUndoMgr(); }
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t action) override { return mText.MakeUndoGroup(action); }

    std::int32_t guide = -1;
    std::int32_t doubleClicked = -1;
    bool failWrites = false;

private:
    // As a pane passes its text's changes on.
    void Changed() { OBNotificationCenter::Instance().Post(kParagraphStyleChanged, static_cast<OBRulerClient*>(this)); }

    OBTxeText& mText;
};

class TestRuler : public OBRuler {
public:
    bool IsShown() const override { return true; }
    OBGenericPoint<int> Origin() const override { return {}; }
    // The frame starts 30 pixels left of zero, which makes room for the tab well beside the page.
    OBGenericRect<int> Frame() const override { return {-30, 0, kPageWidth, 24}; }
    void Redraw() override { ++redraws; }
    // Ruler and client share their x positions, so with the empty origin a press at x 144 is a
    // press at 144 points, or two inches.
    std::int32_t ToClientX(std::int32_t x) const override { return x; }

    int redraws = 0;
};

OBMouseEvent Click(std::int32_t x, std::int32_t y, std::int32_t count = 1)
{
    return OBMouseEvent(false, false, false, OBClock::Time{}, count, {x, y});
}

class OBRulerTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
        mText->SetFrame({0, 0, kPageWidth, 792});
        mText->InsertString("A paragraph", OBRangeSpec(0, 0));
        mText->SetSelection(OBRangeSpec(0, 0), 0);
        // The first-line indent counts from the left indent: 36 and 72 put the first-line marker
        // at 108 points, or 1.5 inches. The left marker is at 1 inch and the right one at 6.
        mText->SetParagraphDesc(OBParagraphDescIndents(36, 72, 432), OBRangeSpec(0, 11));
        mClient = std::make_unique<TextRulerClient>(*mText);
        // The client is set once the text has its indents, so the markers start from them.
        mRuler.SetClient(mClient.get(), true);
    }
    void TearDown() override
    {
        // The ruler lets go of the client before the client is destroyed, and the undo manager is
        // emptied while the text still exists. The client goes before the text it refers to.
        mRuler.SetClient(nullptr, true);
        mUndo.Clear();
        mClient.reset();
        mText.reset();
        OBTxeTextFixture::TearDown();
    }
    // Presses at one point, drags to the other and releases there.
    void Drag(OBGenericPoint<int> from, OBGenericPoint<int> to)
    {
        OBMouseListener* listener = mRuler.MouseDown(Click(from.mX, from.mY));
        // A null listener means that the press started no drag. The assertion leaves only Drag(),
        // so the calling test goes on to its own checks.
        ASSERT_NE(listener, nullptr);
        listener->MouseDown(Click(from.mX, from.mY));
        listener->MouseDragged(Click(to.mX, to.mY));
        listener->MouseUp(Click(to.mX, to.mY));
    }
    std::vector<std::int32_t> StopsInText()
    {
        std::vector<std::int32_t> stops;
        for (const OBValueTriple& tab : mText->TabsAt(OBRangeSpec(0, 0)))
            stops.push_back(tab.GetFirst());
        return stops;
    }
    void AddStop(std::int32_t points)
    {
        // The stop is set on the text itself and not through the client, so no notice is posted
        // and the ruler has to be refreshed. It also leaves nothing to undo, which the tests of
        // CanUndo() rely on.
        mText->SetTab(OBValueTriple(points, 1, 1), OBRangeSpec(0, 0));
        mRuler.Refresh();
    }
    double MarkerAt(std::int32_t kind) { return mRuler.Marker(kind).Position(); }
    OBParagraphDesc Indents() { return mText->GetParagraphDesc(OBRangeSpec(0, 0)); }

    OBUndoMgr mUndo;
    std::unique_ptr<OBTxeText> mText;
    std::unique_ptr<TextRulerClient> mClient;
    TestRuler mRuler;
};

TEST_F(OBRulerTest, ANewTabSnapsToTheNearestSixteenthByHalfASixteenth)
{
    struct Case {
        std::int32_t pixel;
        std::int32_t points;
    };
    // 182 pixels are 2.528 inches, which land on 2.5; 183 are 2.542, which land on 2.5625.
    for (const Case& c : {Case{182, 180}, Case{183, 185}}) {
        Drag({c.pixel, kBandLow}, {c.pixel, kBandLow});
        EXPECT_EQ(StopsInText(), std::vector<std::int32_t>{c.points});
        EXPECT_EQ(mUndo.GetUndoText(), "Undo New Tab");
        // A zero in the second place takes the stop away, so the next case starts with no tabs and
        // may expect a single one.
        mClient->SetTabs(OBValueTriple(c.points, 0, 1), OBRangeSpec(0, 0));
    }
}

TEST_F(OBRulerTest, ATabDraggedOffTheBandIsRemovedAndOneDroppedInPlaceChangesNothing)
{
    AddStop(144);
    // Pressing and releasing on the same spot must not leave an undo step, even though the whole
    // drag was played.
    Drag({144, kBandLow}, {144, kBandLow});
    EXPECT_FALSE(mUndo.CanUndo());
    EXPECT_EQ(StopsInText(), std::vector<std::int32_t>{144});

    // Both places are whole inches, so snapping does not move the stop and it lands on exactly
    // 216.
    Drag({144, kBandLow}, {216, kBandLow});
    EXPECT_EQ(StopsInText(), std::vector<std::int32_t>{216});
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Move Tab");

    Drag({216, kBandLow}, {216, kAbove});
    EXPECT_TRUE(StopsInText().empty());
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Remove Tab");
    // The guide line shown during a drag must be hidden again after a drop outside the band too.
    EXPECT_EQ(mClient->guide, -1);
}

TEST_F(OBRulerTest, NothingIsPlacedWithinHalfAnInchOfEitherEnd)
{
    AddStop(144);
    // Half an inch is 36 points. A drop at 2 is moved up to 36, and one at 662 is brought back to
    // 612 - 36 = 576.
    Drag({144, kBandLow}, {2, kBandLow});
    EXPECT_EQ(StopsInText(), std::vector<std::int32_t>{36});
    Drag({36, kBandLow}, {kPageWidth + 50, kBandLow});
    EXPECT_EQ(StopsInText(), std::vector<std::int32_t>{kPageWidth - 36});
}

TEST_F(OBRulerTest, TheWellCyclesThroughTheFourKindsAndAThirtySecondStopIsRefused)
{
    const OBRulerTabWell& well = *mRuler.TabWell();
    const OBGenericPoint<int> onWell = well.Bounds().Center();
    // The well starts at kind 1, so the first click gives 2 and the fourth comes round to 1. A
    // click on it starts no drag.
    for (const std::int32_t kind : {2, 3, 4, 1}) {
        EXPECT_EQ(mRuler.MouseDown(Click(onWell.mX, onWell.mY)), nullptr);
        EXPECT_EQ(well.CurrentKind(), kind);
    }

    // The stops lie 18 points apart and end at 558, so the press at 600 hits none of them and asks
    // for a new one.
    for (std::int32_t stop = 1; stop <= 31; ++stop)
        mText->SetTab(OBValueTriple(stop * 18, 1, 1), OBRangeSpec(0, 0));
    mRuler.Refresh();
    EXPECT_EQ(mRuler.MouseDown(Click(600, kBandLow)), nullptr);
}

TEST_F(OBRulerTest, ADoubleClickReportsWhatItHitAndStartsNoDrag)
{
    AddStop(144);
    EXPECT_EQ(mRuler.MouseDown(Click(144, kBandLow, 2)), nullptr);
    EXPECT_EQ(mClient->doubleClicked, OBRulerClient::kTab);
    // At y 1 the press is above the band and hits no tab or marker, but it is still reported,
    // replacing the kTab from before.
    EXPECT_EQ(mRuler.MouseDown(Click(400, 1, 2)), nullptr);
    EXPECT_EQ(mClient->doubleClicked, OBRulerClient::kNothing);
}

TEST_F(OBRulerTest, TheLeftMarkerByItsLowerPartTakesTheFirstLineAlongByItsTopPartLeavesIt)
{
    // The bottom edge is not part of the marker, so one less is its lowest row. The top row is the
    // other handle of the same marker.
    const std::int32_t lower = mRuler.Marker(OBRulerMarginMarker::kLeft).Bounds().Bottom() - 1;
    const std::int32_t top = mRuler.Marker(OBRulerMarginMarker::kLeft).Bounds().Top();
    Drag({72, lower}, {144, lower});
    EXPECT_EQ(Indents().GetLeftIndent(), 144);
    // The first line keeps its 36 points from the left indent, so it moves along to 144 + 36 = 180
    // points, or 2.5 inches.
    EXPECT_EQ(Indents().GetFirstIndent(), 36);
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kFirstLine), 2.5);
    EXPECT_EQ(mUndo.GetUndoText(), "Undo Indents");

    Drag({144, top}, {72, top});
    EXPECT_EQ(Indents().GetLeftIndent(), 72);
    // Here the first line keeps its place on the page, so its indent makes up for the move: 180 -
    // 72 = 108.
    EXPECT_EQ(Indents().GetFirstIndent(), 108) << "the first line stays 180 points in";
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kFirstLine), 2.5);
}

TEST_F(OBRulerTest, TheRightMarkerStaysAnInchFromTheOthers)
{
    const std::int32_t y = mRuler.Marker(OBRulerMarginMarker::kRight).Bounds().Bottom() - 1;
    Drag({432, y}, {80, y});
    // The first-line marker at 108 is further right than the left one at 72, so it sets the limit:
    // 108 + 72 = 180 points.
    EXPECT_EQ(Indents().GetRightIndent(), 180);
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kRight), 2.5);
}

TEST_F(OBRulerTest, AFailedWriteLeavesTheMarkersAndTheUndoStackAsTheyWere)
{
    mClient->failWrites = true;
    const std::int32_t lower = mRuler.Marker(OBRulerMarginMarker::kLeft).Bounds().Bottom() - 1;
    EXPECT_THROW(Drag({72, lower}, {144, lower}), std::runtime_error);
    // The markers are back where the text still has its indents, 72 points and 72 + 36 = 108
    // points, although the drag had moved them.
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kLeft), 1.0);
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kFirstLine), 1.5);
    EXPECT_FALSE(mRuler.Marker(OBRulerMarginMarker::kLeft).IsDragging());
    EXPECT_FALSE(mUndo.CanUndo());

    mClient->failWrites = false;
    // The same drag works once writes succeed, so the failed one left no half-finished drag
    // behind.
    Drag({72, lower}, {144, lower});
    EXPECT_EQ(Indents().GetLeftIndent(), 144);
}

TEST_F(OBRulerTest, TheBackgroundIsWhiteWithAFramedStripAndTheMarkersAndWellDrawOverIt)
{
    // The log keeps the order of drawing, so the comparison also fixes what lies on top. Each
    // marker covers 4 pixels before its position and 5 from it on: the left one at 72 fills 68 to
    // 77.
    std::vector<std::string> log;
    OBGraphics graphics(std::make_unique<MeasuringGraphicsImp>(&log));
    mRuler.Draw(graphics);
    mRuler.DrawObjects(graphics);
    EXPECT_EQ(log, (std::vector<std::string>{"filled rect -30,0,612,24", "framed rect -29,6,611,22",
                                             "filled rect -26,5,-12,23", "filled rect 68,9,77,23",
                                             "filled rect 428,15,437,23", "filled rect 104,5,113,13"}));
}

TEST_F(OBRulerTest, ANoticeRedrawsTheRulerOnlyWhenWhatItShowsChanged)
{
    // The new paragraph starts at 12, after the mark at 11, and gets other indents so that moving
    // the caret between the two changes what the ruler shows.
    mText->InsertString("\rAnother", OBRangeSpec(11, 11));
    mText->SetParagraphDesc(OBParagraphDescIndents(0, 0, 504), OBRangeSpec(12, 19));
    mRuler.Refresh();
    const auto post = [&](const std::string& name) {
        OBNotificationCenter::Instance().Post(name, static_cast<OBRulerClient*>(mClient.get()));
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string notice;
        bool redrawn;
    };
    // The cases run in order on one text and build on each other. The typed letter moves the
    // second paragraph to start at 13, so offset 14 is still inside it.
    const Case cases[] = {
        {"a caret moved within its paragraph", [&] { mText->SetSelection(OBRangeSpec(4, 4), 0); }, kSelectionChanged,
         false},
        {"a key typed in it", [&] { mText->InsertString("n", OBRangeSpec(4, 4)); }, kParagraphStyleChanged, false},
        {"a caret moved into a paragraph of other indents", [&] { mText->SetSelection(OBRangeSpec(14, 14), 0); },
         kSelectionChanged, true},
        {"a tab stop set there", [&] { mText->SetTab(OBValueTriple(144, 1, 1), OBRangeSpec(14, 14)); },
         kParagraphStyleChanged, true},
        {"the appearance changed", [] {}, kAppearanceChanged, true},
    };
    for (const Case& c : cases) {
        const int before = mRuler.redraws;
        c.change();
        post(c.notice);
        // Only whether a redraw happened is compared, so a notice may cause more than one.
        EXPECT_EQ(mRuler.redraws > before, c.redrawn) << c.what;
    }
    // The ruler now shows the second paragraph: its right indent of 504 points is 7 inches, and
    // its one stop is the one set above.
    EXPECT_EQ(MarkerAt(OBRulerMarginMarker::kRight), 7.0);
    EXPECT_EQ(mRuler.Tabs().size(), 1U);
}

// Needs no text fixture, since a ruler without a client has no text to ask. Its tab band is empty,
// so a press at a height that would otherwise make a tab starts nothing.
TEST(OBRulerWithoutClientTest, IsLockedAndEmptyAtSeventyTwoPixelsAnInch)
{
    TestRuler ruler;
    ruler.SetClient(nullptr, true);
    EXPECT_TRUE(ruler.IsLocked());
    EXPECT_EQ(ruler.PixelsPerInch(), 72.0);
    EXPECT_TRUE(ruler.TabBand().IsEmpty());
    EXPECT_EQ(ruler.MouseDown(Click(100, kBandLow)), nullptr);
}

} // namespace
