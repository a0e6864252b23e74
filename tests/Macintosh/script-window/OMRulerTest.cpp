/*
 * Presses, scrolls and draws a ruler attached to a text pane, then checks the resulting tabs, undo
 * state and mark positions. Ruler positions are in inches, which LocalOf turns into local pixels
 * for the mouse, while stored tab stops are in points. One last test hosts a ruler with no client.
 */
#include "Macintosh/script-window/OMRuler.h"

#include "Core/Common/values/OBValueTriple.h"
#include "tests/Macintosh/RichTextWindowFixture.h"

#include <vector>

namespace {

// Below the middle of the ruler's band, where a press makes a new tab.
constexpr int kLowInBand = 20;

class OMRulerTest : public RichTextWindowFixture {
protected:
    // Reads the tabs in force at the start of the text.
    std::vector<std::int32_t> Stops() const
    {
        std::vector<std::int32_t> stops;
        for (const OBValueTriple& tab : mText->TabsAt(OBRangeSpec(0)))
            stops.push_back(tab.GetFirst());
        return stops;
    }
    // The ruler's local x of a position in inches.
    int LocalOf(double inches) const { return Ruler().PixelOf(inches) + Ruler().Origin().mX; }
};

TEST_F(OMRulerTest, ADragMakesOneTabWhereTheMouseIsReleasedAndOneUndoStep)
{
    const int release = LocalOf(2.5);
    PressAt(Ruler(), {LocalOf(1.0), kLowInBand},
            {{LocalOf(1.0), kLowInBand}, {LocalOf(2.0), kLowInBand}, {release, kLowInBand}});
    // 2.5 inches at 72 points each give 180; the places passed on the way leave no tabs.
    EXPECT_EQ(Stops(), std::vector<std::int32_t>{180});
    EXPECT_EQ(mUndo.GetUndoText(), "Undo New Tab");
    // No guide line remains once the mouse is up.
    EXPECT_EQ(Pane().GuideLine(), -1);
    mUndo.Undo();
    EXPECT_TRUE(Stops().empty());
}

TEST_F(OMRulerTest, AClickReleasedAtOnceStartsNoDrag)
{
    PressAt(Ruler(), {LocalOf(2.0), kLowInBand});
    EXPECT_TRUE(Stops().empty());
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OMRulerTest, AHorizontalScrollShiftsTheMarksByTheScrollTimesTheZoom)
{
    for (const std::int32_t zoom : {1000, 1500}) {
        mText->SetScaleThousandths(zoom);
        // Each zoom starts from an unscrolled pane, so the origin read next is a true base.
        mText->ScrollToPosition({0, 0});
        const int unscrolled = Ruler().Origin().mX;
        mText->ScrollToPosition({30, 0});
        // Scroll positions are unscaled: 30 moves the marks 30 pixels at 1000 and 45 at 1500.
        EXPECT_EQ(Ruler().Origin().mX, unscrolled - 30 * zoom / 1000) << zoom;
    }
}

TEST_F(OMRulerTest, TheTabWellStaysAtTheRulersLeftWhenThePageMovesUnderIt)
{
    mText->ScrollToPosition({30, 0});
    mWindow->DrawPanes();
    // The well's bounds move with the origin, so their sum is its fixed place in the ruler.
    EXPECT_EQ(Ruler().TabWell()->Bounds().Left() + Ruler().Origin().mX, 4);
    // The pane's pages move without a word to the ruler.
    mText->SetFrame({40, 0, 1200, 2000});
    mWindow->DrawPanes();
    EXPECT_EQ(Ruler().TabWell()->Bounds().Left() + Ruler().Origin().mX, 4);
}

TEST(OMRulerWithoutClientTest, HasItsOriginAtZeroAndStillDrawsItsBackground)
{
    WindowRef window = nullptr;
    CreateNewWindow(kWindowCloseBoxAttribute, Rect{100, 100, 200, 500}, &window);
    LWindow host(window, nullptr);
    auto* ruler = static_cast<OMRuler*>(host.AddSubPane(std::make_unique<OMRuler>(Drawing::Rect{10, 0, 34, 400})));
    EXPECT_EQ(ruler->Origin(), (OBGenericPoint<int>{0, 0}));
    host.Show();
    host.DrawPanes();
    const auto& port = static_cast<Drawing::ImagePort&>(*host.GetPort());
    // The ruler's top is at 10, so this samples its third row.
    EXPECT_EQ(port.PixelAt({100, 12}), Drawing::kWhite);
    // The frame of the ruler's strip.
    EXPECT_EQ(port.PixelAt({100, 16}), (Drawing::Color{0x8888, 0x8888, 0x8888}));
}

} // namespace
