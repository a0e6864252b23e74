// Where the mouse is while its button is down, and whether a press has become a drag. Points are
// global; panes convert them to their own coordinates. Tests replace the tracker.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "platform/toolbox/Drag.h"
#include "platform/toolbox/MouseTracking.h"

class OMMouseTracker {
public:
    virtual ~OMMouseTracker() = default;

    // True at once when the mouse is away from start; otherwise waits for it to leave the drag
    // threshold (true) or for the button to come up (false).
    virtual bool DragStarted(Point start);
    // Waits as DragStarted does while the mouse lies in the square of 4 pixels around start; false
    // at once when it lies outside.
    virtual bool MovedFromStart(Point start);
    virtual Point GetDragMouse(DragRef drag);
    virtual Point GetMouse();
    virtual bool StillDown();
    // Lets the events of the held button through until the next one has arrived: the mouse moved or the button
    // came up.
    virtual void AwaitMouse();
    // As AwaitMouse, but no longer than the time given on the application clock.
    virtual void AwaitMouseFor(OBClock::Time longest);
    virtual void WarpMouse(const OBGenericPoint<int>& where);
    // Waits for the held button's next event in the window: a move or the button coming up. `where` takes the mouse
    // in the window's port coordinates.
    virtual MouseTrackingResult TrackMouseLocation(WindowRef port, Point& where);

protected:
    // The waiting itself, which tests replace.
    virtual bool WaitMouseMoved(Point start);
};
