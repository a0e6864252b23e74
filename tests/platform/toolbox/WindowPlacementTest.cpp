// Where a dialog opens: over the window it works on, never at the screen's corner where its layout leaves it.
#include "platform/toolbox/WindowPlacement.h"

#include "platform/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Top, left, bottom, right.
std::unique_ptr<LWindow> MakeWindow(const Rect& bounds)
{
    WindowRef window = nullptr;
    CreateNewWindow(kWindowCloseBoxAttribute, bounds, &window);
    return std::make_unique<LWindow>(window, nullptr);
}

Rect Bounds(const LWindow& window)
{
    Rect bounds{};
    GetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &bounds);
    return bounds;
}

TEST(WindowPlacementTest, AWindowLaidOutAtTheCornerOpensCentredOverTheWindowInFrontInsideTheScreen)
{
    Rect area{};
    ASSERT_EQ(GetAvailableWindowPositioningBounds(nullptr, &area), noErr);
    const auto script = MakeWindow({200, 150, 500, 550});
    script->Show();
    const Rect front = Bounds(*script);
    // The window system may put a frame of a few pixels around what a move places.
    constexpr int kFrame = 4;
    {
        const auto dialog = MakeWindow({0, 0, 100, 200});
        PlaceOverFrontWindow(dialog->GetMacWindow());
        const Rect shown = Bounds(*dialog);
        EXPECT_NEAR(shown.left + shown.right, front.left + front.right, kFrame);
        EXPECT_NEAR(shown.top + shown.bottom, front.top + front.bottom, kFrame);
    }
    {
        // Beside a line to keep clear: below it, or above it at the screen's bottom.
        const Rect line{300, 170, 314, 500};
        const auto below = MakeWindow({0, 0, 100, 200});
        PlaceOverFrontWindow(below->GetMacWindow(), &line);
        EXPECT_NEAR(Bounds(*below).top, line.bottom, kFrame);
        const Rect lowLine{static_cast<SInt16>(area.bottom - 20), 170, static_cast<SInt16>(area.bottom - 6), 500};
        const auto above = MakeWindow({0, 0, 100, 200});
        PlaceOverFrontWindow(above->GetMacWindow(), &lowLine);
        EXPECT_NEAR(Bounds(*above).bottom, lowLine.top, kFrame);
    }
    {
        // Over a window reaching above the screen the window still keeps inside the screen's free area.
        MoveWindowStructure(script->GetMacWindow(), static_cast<SInt16>(area.left), static_cast<SInt16>(area.top - 300));
        const auto dialog = MakeWindow({0, 0, 100, 200});
        PlaceOverFrontWindow(dialog->GetMacWindow());
        EXPECT_GE(Bounds(*dialog).top, area.top);
    }
    {
        // One its owner placed stays where it was put.
        const auto placed = MakeWindow({40, 30, 140, 230});
        const Rect before = Bounds(*placed);
        PlaceOverFrontWindow(placed->GetMacWindow());
        EXPECT_EQ(Bounds(*placed).left, before.left);
        EXPECT_EQ(Bounds(*placed).top, before.top);
    }
}

} // namespace
