// A splitter drag: every move reaches the split view, and the drag ends where the last move put it.
#include "Macintosh/script-window/OMSplitterClient.h"
#include "Macintosh/script-window/OMSplitterDragTracker.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

// One scripted answer of the mouse. The point is in Toolbox order, vertical first, so {150, 5}
// lies at vertical 150.
struct MouseStep {
    MouseTrackingResult result;
    Point where;
};

// Answers the steps in order; the button comes up when none is left.
class StepMouse : public OMMouseTracker {
public:
    explicit StepMouse(std::deque<MouseStep> steps) : mSteps(std::move(steps)) {}

    MouseTrackingResult TrackMouseLocation(WindowRef, Point& where) override
    {
        // An empty script answers mouse-up and leaves the caller's point alone, so a tracking loop
        // ends instead of waiting forever.
        if (mSteps.empty())
            return kMouseTrackingMouseUp;
        // The step is copied because pop_front destroys the front element before its fields are
        // read.
        const MouseStep step = mSteps.front();
        mSteps.pop_front();
        where = step.where;
        return step.result;
    }

private:
    std::deque<MouseStep> mSteps;
};

// A stacked split: the vertical coordinate is the position.
class RecordingClient : public OMSplitterClient {
public:
    std::vector<std::pair<int, int>> moves;

    // No window is needed here, since StepMouse ignores the one it is handed.
    WindowRef GetTrackingPort() override { return nullptr; }
    std::int16_t PositionFromPoint(std::int32_t, std::int32_t vertical) override
    {
        // The horizontal part is dropped, so two points that differ only there give the same
        // position.
        return static_cast<std::int16_t>(vertical);
    }
    void MoveSplitter(std::int16_t oldPosition, std::int16_t newPosition) override
    {
        moves.emplace_back(oldPosition, newPosition);
    }
};

TEST(OMSplitterDragTrackerTest, EveryMoveReachesTheClientAndTheDragEndsAtTheLastMove)
{
    struct Case {
        const char* name;
        std::deque<MouseStep> steps;
        std::vector<std::pair<int, int>> moves;
        int end;
    };
    // Each drag starts at 120. In the second case the moves to 150 give {120, 150} and then {150,
    // 150}: the old position is the one the last move reached, and an unchanged position is still
    // reported. The release at {900, 900} and the timeouts at 10 and 20 add no move, so the end
    // stays at 180 and 90.
    const Case cases[] = {
        {"a press without a move ends at the press", {{kMouseTrackingMouseUp, {300, 5}}}, {}, 120},
        {"a move to the same place still reaches the client",
         {{kMouseTrackingMouseDragged, {150, 5}},
          {kMouseTrackingMouseDragged, {150, 9}},
          {kMouseTrackingMouseUp, {150, 9}}},
         {{120, 150}, {150, 150}},
         150},
        {"a release far away keeps the last move",
         {{kMouseTrackingMouseDragged, {180, 5}}, {kMouseTrackingMouseUp, {900, 900}}},
         {{120, 180}},
         180},
        {"other tracking results are passed over",
         {{kMouseTrackingTimedOut, {10, 10}}, {kMouseTrackingMouseDragged, {90, 5}}, {kMouseTrackingTimedOut, {20, 20}},
          {kMouseTrackingMouseUp, {0, 0}}},
         {{120, 90}},
         90},
    };
    for (const Case& c : cases) {
        RecordingClient client;
        OMSplitterDragTracker tracker(client, std::make_unique<StepMouse>(c.steps));
        tracker.StartDrag(120);
        EXPECT_EQ(client.moves, c.moves) << c.name;
        EXPECT_EQ(tracker.GetCurrentPosition(), c.end) << c.name;
    }
}

TEST(OMSplitterDragTrackerTest, EachDragStartsAfreshFromItsOwnStart)
{
    RecordingClient client;
    const std::deque<MouseStep> steps{{kMouseTrackingMouseDragged, {200, 0}}, {kMouseTrackingMouseUp, {0, 0}}};
    OMSplitterDragTracker tracker(client, std::make_unique<StepMouse>(steps));
    tracker.StartDrag(100);
    // The first drag used up both steps, so this one gets mouse-up at once. It must end at its own
    // start, 40, and not at the 200 left from before, and the client must hear no second move.
    tracker.StartDrag(40);
    EXPECT_EQ(tracker.GetCurrentPosition(), 40);
    EXPECT_EQ(client.moves, (std::vector<std::pair<int, int>>{{100, 200}}));
}

} // namespace
