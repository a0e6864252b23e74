/*
 * Checks how a paint surface converts points between local, port and screen coordinates, with and
 * without a window behind it. The fakes use fixed offsets, so a point's path can be followed by
 * hand: local (1, 2) is (11, 22) in the port and (111, 222) on screen. A surface holding no window
 * returns points untouched, while one in a window passes them through its pane in 16 bits.
 */
#include "Core/Common/graphics/OBOffscreenGraphics.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "Core/Macintosh/graphics/OMPaintSurface.h"
#include "platform/drawing/DrawingPort.h"

#include <gtest/gtest.h>

namespace {

using IntPoint = OBGenericPoint<int>;

// A view 10 points right and 20 down in its window's port, in a window at (100, 200) on screen.
class FakePane : public OBSurfacePane {
public:
    IntPoint PortToLocal(const IntPoint& p) const override { return p - IntPoint(10, 20); }
    IntPoint LocalToPort(const IntPoint& p) const override { return p + IntPoint(10, 20); }
    IntPoint GlobalToPort(const IntPoint& p) const override { return p - IntPoint(100, 200); }
    IntPoint PortToGlobal(const IntPoint& p) const override { return p + IntPoint(100, 200); }
};

class FakeWindow : public OBSurfaceWindow {
public:
    Drawing::Port* GetPort() override { return &mPort; }
    OBGenericRect<int> GetStructureBounds() const override { return {100, 200, 300, 400}; }
    // Keeps just the last rectangle, exactly as the surface passed it.
    void InvalidateRect(const OBGenericRect<int>& rect) override { mInvalid = rect; }

    Drawing::ImagePort mPort{10, 10};
    OBGenericRect<int> mInvalid;
};

class OMPaintSurfaceTest : public testing::Test {
protected:
    static void SetUpTestSuite() { OMGraphicsFactory::Install(); }
};

} // namespace

TEST_F(OMPaintSurfaceTest, SurfaceWithoutWindowAnswersItsArguments)
{
    OBPaintSurface surface;
    EXPECT_FALSE(surface.HasWindow());
    EXPECT_EQ(surface.GetPort(), nullptr);
    // Without a window there is nothing to invalidate, and the call must simply return.
    surface.Invalidate({0, 0, 10, 10});
    // 70000 does not fit in 16 bits, yet it comes back whole because no conversion takes place.
    for (const IntPoint& p : {IntPoint(5, 7), IntPoint(70000, -3)}) {
        EXPECT_EQ(surface.LocalToGlobal(p), p);
        EXPECT_EQ(surface.GlobalToLocal(p), p);
        EXPECT_EQ(surface.LocalToPort(p), p);
        EXPECT_EQ(surface.PortToLocal(p), p);
    }
    EXPECT_EQ(OBPaintSurface(), OBPaintSurface());
}

TEST_F(OMPaintSurfaceTest, SurfaceInAWindowConvertsThroughItsPaneIn16Bits)
{
    FakeWindow window;
    FakePane pane;
    // Builds a new surface from the same arguments on each call, so the equality below compares
    // contents and not identity. Window and pane are passed by address and must outlive the
    // surfaces.
    auto make = [&] {
        return OBPaintSurface(OBGraphicsFactory::Get().NewPaintSurface(&window, &pane, {0, 0, 50, 50}, {3, 4}, 1.5));
    };
    OBPaintSurface surface = make();
    EXPECT_EQ(surface, make());
    EXPECT_EQ(surface.GetPort(), &window.mPort);
    EXPECT_EQ(surface.LocalToPort(IntPoint(1, 2)), IntPoint(11, 22));
    EXPECT_EQ(surface.PortToLocal(IntPoint(11, 22)), IntPoint(1, 2));
    EXPECT_EQ(surface.LocalToGlobal(IntPoint(1, 2)), IntPoint(111, 222));
    EXPECT_EQ(surface.GlobalToLocal(IntPoint(111, 222)), IntPoint(1, 2));
    // The coordinate wraps to signed 16 bits before the pane adds its offset: 70000 becomes 4464,
    // then 4474.
    EXPECT_EQ(surface.LocalToPort(IntPoint(70000, 0)), IntPoint(70000 - 65536 + 10, 20));

    surface.Invalidate({1, 2, 3, 4});
    // The rectangle reaches the window in the surface's coordinates, without the pane's offset.
    EXPECT_EQ(window.mInvalid, OBGenericRect<int>(1, 2, 3, 4));
    surface.SetOrigin({9, 9});
    // The origin takes part in equality.
    EXPECT_FALSE(surface == make());
}

TEST_F(OMPaintSurfaceTest, OffscreenGraphicsHandsBackItsTarget)
{
    Drawing::ImagePort port(5, 5);
    EXPECT_EQ(OBOffscreenGraphics(&port).GetTarget(), &port);
}
