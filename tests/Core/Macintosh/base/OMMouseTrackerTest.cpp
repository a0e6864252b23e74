#include "Core/Macintosh/base/OMDragMgr.h"
#include "Core/Macintosh/base/OMMouseTracker.h"

#include <gtest/gtest.h>

namespace {

// The mouse stands where the test puts it; waiting is recorded and answers `moves`.
class StillMouse : public OMMouseTracker {
public:
    Point at{0, 0};
    int waits = 0;
    bool moves = true;
    Point GetMouse() override { return at; }

protected:
    bool WaitMouseMoved(Point) override
    {
        ++waits;
        return moves;
    }
};

TEST(OMMouseTrackerTest, WaitsOnlyWhileTheMouseIsNearTheStart)
{
    const Point start{100, 100};
    const struct {
        Point at;
        bool dragStarted, movedFromStart;
        int waits;
    } cases[] = {
        {{100, 100}, false, false, 2}, // at the start: both wait, the button comes up
        {{100, 101}, true, false, 1},  // one pixel away: a drag at once; still near, so waits
        {{100, 110}, true, false, 0},  // ten pixels away: no wait either way
        {{96, 96}, true, false, 1},    // the square's top-left corner is inside
        {{104, 100}, true, false, 0},  // its bottom edge is not
    };
    for (const auto& test : cases) {
        StillMouse mouse;
        mouse.at = test.at;
        mouse.moves = false;
        EXPECT_EQ(mouse.DragStarted(start), test.dragStarted) << test.at.h << "," << test.at.v;
        EXPECT_EQ(mouse.MovedFromStart(start), test.movedFromStart) << test.at.h << "," << test.at.v;
        EXPECT_EQ(mouse.waits, test.waits) << test.at.h << "," << test.at.v;
    }
}

TEST(OMDragMgrTest, OptionKeyByPhaseAndSenderWindow)
{
    DragRef drag = nullptr;
    NewDrag(&drag);
    SetDragModifiers(drag, 0, optionKey, 0); // Option held at the press only
    EXPECT_FALSE(OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::Now));
    EXPECT_TRUE(OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::MouseDown));
    EXPECT_FALSE(OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::MouseUp));
    EXPECT_TRUE(OMDragMgr::IsOptionDown(drag, OMDragMgr::Phase::Either));

    EXPECT_FALSE(OMDragMgr::IsInsideSenderWindow(drag));
    SetDragAttributes(drag, kDragInsideSenderWindow | kDragInsideSenderApplication);
    EXPECT_TRUE(OMDragMgr::IsInsideSenderWindow(drag));

    int token = 0;
    OMDragMgr::Instance()->SetDragOrigin(&token);
    EXPECT_EQ(OMDragMgr::Instance()->GetDragOrigin(), &token);
    OMDragMgr::Instance()->SetDragOrigin(nullptr);
    DisposeDrag(drag);
}

TEST(DragTest, FlavourDataIsCopiedNoFurtherThanAsked)
{
    DragRef drag = nullptr;
    NewDrag(&drag);
    AddDragItemFlavor(drag, 1, FourCC("TEXT"), "abcdef", 6, 0);
    char buffer[4] = {};
    Size size = sizeof buffer;
    EXPECT_EQ(GetFlavorData(drag, 1, FourCC("TEXT"), buffer, &size, 0), noErr);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    size = 4;
    EXPECT_EQ(GetFlavorData(drag, 1, FourCC("TEXT"), buffer, &size, 9), cantGetFlavorErr);
    EXPECT_EQ(GetFlavorData(drag, 2, FourCC("TEXT"), buffer, &size, 0), badDragFlavorErr);
    DisposeDrag(drag);
}

} // namespace
