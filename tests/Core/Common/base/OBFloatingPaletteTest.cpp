/*
 * Checks where a palette ends up on screen and that its shown state reaches the preferences. A
 * memory-backed window supplies the saved frame and the screen, so no real window is needed.
 * Showing the palette, as well as constraining it directly, moves the frame into view.
 */
#include "Core/Common/base/OBFloatingPalette.h"

#include "tests/support/MemoryPaletteWindow.h"
#include "tests/support/MemoryPrefs.h"

#include "Core/Common/prefs/OBPreference.h"

#include <gtest/gtest.h>

namespace {

using PaletteRect = OBGenericRect<int>;

// Supplies the preference key under which the shown state is stored; the second test reads the
// same key back.
class TestPalette : public OBFloatingPalette {
public:
    explicit TestPalette(std::unique_ptr<MemoryPaletteWindow> window)
        : OBFloatingPalette(std::move(window))
    {
    }
    std::string GetVisibilityKey() const override { return "Test Palette Visible"; }
    std::string ShowText() const override { return "Show"; }
    std::string HideText() const override { return "Hide"; }
};

// A screen of 1000 by 800 below a menu bar of 20.
const PaletteRect kScreen{0, 20, 1000, 820};

} // namespace

TEST(OBFloatingPaletteTest, ShowingBringsASavedFrameBackOnScreen)
{
    struct PlaceCase {
        const char* what;
        PaletteRect saved;
        PaletteRect shown;
    };
    // Rectangles run left, top, right, bottom. A frame keeps its size and is shifted by the least
    // that fits: 900 to 1000 vertically becomes 720 to 820. One wider than the screen is cut to
    // the screen's width, so 1200 becomes 1000.
    const PlaceCase cases[] = {
        {"inside", {100, 100, 300, 400}, {100, 100, 300, 400}},
        {"right of the screen", {1200, 100, 1400, 400}, {800, 100, 1000, 400}},
        {"wider than the screen", {-50, 100, 1150, 400}, {0, 100, 1000, 400}},
        {"wider and off to the right", {1200, 100, 2400, 400}, {0, 100, 1000, 400}},
        {"partly above the top", {100, 0, 300, 300}, {100, 20, 300, 320}},
        {"below the screen", {100, 900, 300, 1000}, {100, 720, 300, 820}},
        {"over the right edge", {900, 100, 1100, 400}, {800, 100, 1000, 400}},
        {"left of the screen", {-500, 100, -300, 400}, {0, 100, 200, 400}},
    };
    for (const PlaceCase& c : cases) {
        TestPalette palette(std::make_unique<MemoryPaletteWindow>(c.saved, kScreen));
        palette.ConstrainToScreen();
        EXPECT_EQ(palette.GetBounds(), c.shown) << c.what;
    }
    // With an empty screen rectangle the frame goes to the origin and keeps its size, here 200 by
    // 150.
    TestPalette noScreen(std::make_unique<MemoryPaletteWindow>(PaletteRect{300, 300, 500, 450}, PaletteRect{}));
    noScreen.ConstrainToScreen();
    EXPECT_EQ(noScreen.GetBounds(), (PaletteRect{0, 0, 200, 150}));
}

TEST(OBFloatingPaletteTest, KeepsWhetherItWasShown)
{
    // The preferences must be in place before SetShown, which writes to them.
    InstallMemoryPrefs();
    TestPalette palette(std::make_unique<MemoryPaletteWindow>(PaletteRect{1200, 100, 1400, 400}, kScreen));
    bool visible = false;
    palette.SetShown(true);
    OBPreference().GetBool("Test Palette Visible", visible);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(palette.IsActive());
    // The saved frame began at 1200, beyond the right edge, so SetShown must have constrained it.
    EXPECT_EQ(palette.GetBounds().Right(), 1000);
    palette.SetShown(false);
    // The variable still holds true from the first read, so false can only come from the stored
    // value.
    OBPreference().GetBool("Test Palette Visible", visible);
    EXPECT_FALSE(visible);
    EXPECT_FALSE(palette.IsShown());
    RemoveMemoryPrefs();
}
