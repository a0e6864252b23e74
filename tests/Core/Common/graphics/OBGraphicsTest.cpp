/*
 * Checks the geometry behind drawing and window placement: scaling with rounding, the choice of a
 * screen for a window, centring, and pushing a rectangle back into bounds. The screen and desktop
 * tests feed OBGraphics's static calls through a fake factory, which lives as long as the test
 * object.
 */
#include "Core/Common/graphics/OBGraphics.h"

#include "Core/Common/values/OBScaling.h"
#include "tests/Core/Common/FakeGraphicsFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using IntRect = OBGenericRect<int>;
using Point = OBGenericPoint<int>;

class OBGraphicsTest : public testing::Test {
protected:
    FakeGraphicsFactory* mFactory = new FakeGraphicsFactory;
    ~OBGraphicsTest() override { delete mFactory; }
};

} // namespace

TEST(OBScaling, RoundsEachCornerWithHalvesUpward)
{
    // Corners are rounded, not sizes: 1 × 1.5 = 1.5 becomes 2 and 2 × 1.5 is 3.
    EXPECT_EQ(OBScaleRect(IntRect(1, 1, 2, 2), 1.5), IntRect(2, 2, 3, 3));
    // Halves go up, not away from zero: -2.5 becomes -2 and 2.5 becomes 3.
    EXPECT_EQ(OBScaledPoint(Point(-5, 5), 2), Point(-2, 3));
    EXPECT_EQ(OBScalePoint(Point(3, -3), 0.5), Point(2, -1));
    EXPECT_EQ(OBUnscaleRect(OBScaleRect(IntRect(10, 20, 110, 70), 1.25), 1.25), IntRect(10, 20, 110, 70));
}

TEST(OBGraphicsImp, CaseStylesChangeWhatIsMeasured)
{
    const OBFontSpec caps("Times", 12, OBFontStyle::AllCaps, OBColor(), OBColor(), 0, 0);
    const OBFontSpec lower("Times", 12, OBFontStyle::AllLower, OBColor(), OBColor(), 0, 0);
    // The accented letter is one Mac Roman byte above ASCII, so a plain ASCII conversion would
    // leave 0x8E where 0x83 is expected.
    EXPECT_EQ(OBGraphicsImp::CaseAdjusted("Caf\x8E", caps), "CAF\x83");
    EXPECT_EQ(OBGraphicsImp::CaseAdjusted("Caf\x8E", lower), "caf\x8E");
}

TEST_F(OBGraphicsTest, WindowGoesToTheScreenItOverlapsMostOrLiesNearest)
{
    mFactory->mScreens = {IntRect(0, 0, 1000, 700), IntRect(1000, 0, 2000, 700), IntRect(0, 800, 1000, 1500)};
    struct Case {
        const char* name;
        IntRect window;
        IntRect screen;
    };
    // The first window has 100 of its width on the first screen and 300 on the second. The last
    // lies 50 right of and 820 below the second, and 1050 right of and 20 below the third. The
    // third is expected, so straight-line distance, about 821 against 1050, does not decide.
    for (const Case& c : {
             Case{"mostly on the second", IntRect(900, 100, 1300, 300), mFactory->mScreens[1]},
             Case{"10 below the first, in line", IntRect(100, 710, 300, 790), mFactory->mScreens[0]},
             Case{"right of the second, in line", IntRect(2100, 100, 2300, 300), mFactory->mScreens[1]},
             Case{"in line with none", IntRect(2050, 1520, 2100, 1600), mFactory->mScreens[2]},
         })
        EXPECT_EQ(OBGraphics::GetDisplayBoundsFor(c.window), c.screen) << c.name;

    mFactory->mScreens.clear();
    EXPECT_EQ(OBGraphics::GetDisplayBoundsFor(IntRect(0, 0, 10, 10)), IntRect());
}

TEST_F(OBGraphicsTest, CenterRectIgnoresTheDesktopsPosition)
{
    mFactory->mDesktop = IntRect(50, 50, 1050, 750);
    // The desktop is 1000 by 700 and the window 200 by 100, giving (1000 - 200) / 2 = 400 and (700
    // - 100) / 2 = 300. The upper third uses (700 - 100) / 3 = 200. The desktop's offset of 50 is
    // not added.
    EXPECT_EQ(OBGraphics::CenterRect(IntRect(7, 7, 207, 107), OBVerticalPlacement::Centered), IntRect(400, 300, 600, 400));
    EXPECT_EQ(OBGraphics::CenterRect(IntRect(7, 7, 207, 107), OBVerticalPlacement::UpperThird), IntRect(400, 200, 600, 300));
}

TEST(OBGraphicsConstrain, MovesWithoutResizingAndTopLeftWinsWhenTooLarge)
{
    const IntRect bounds(0, 0, 500, 400);
    EXPECT_EQ(OBGraphics::ConstrainRect(IntRect(10, -50, 110, 550), bounds), IntRect(10, 0, 110, 600));
    // Pulling the bottom edge in would put the top at -200; the top edge wins and stays at 0, and
    // the height of 600 is kept.
    EXPECT_EQ(OBGraphics::ConstrainRect(IntRect(10, 10, 110, 610), bounds), IntRect(10, 0, 110, 600));
    EXPECT_EQ(OBGraphics::ConstrainRect(IntRect(450, 350, 550, 450), bounds), IntRect(400, 300, 500, 400));
    EXPECT_EQ(OBGraphics::ConstrainRect(IntRect(10, 10, 20, 20), bounds), IntRect(10, 10, 20, 20));
}
