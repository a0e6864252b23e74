// The mouse as a test moves it, for panes that follow a held button.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "Core/Macintosh/base/OMMouseTracker.h"

#include <algorithm>
#include <deque>

// Each StillDown takes the next position, the button is up when none is left, and
// each timed wait moves the hand clock on by the step.
class ScriptedMouse : public OMMouseTracker {
public:
    std::deque<Point> moves;
    Point now{0, 0};
    OBHandClock* clock = nullptr;
    OBClock::Time step{0};

    Point GetMouse() override { return now; }
    void AwaitMouse() override {}
    void AwaitMouseFor(OBClock::Time longest) override
    {
        if (clock)
            clock->Advance(std::min(longest, step));
    }
    bool StillDown() override
    {
        if (moves.empty())
            return false;
        now = moves.front();
        moves.pop_front();
        return true;
    }
};
