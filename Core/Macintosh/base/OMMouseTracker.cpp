/*
 * Answers a drag's questions about the mouse by passing them to the toolbox and the run loop.
 * DragStarted and MovedFromStart look at the current position first and call the overridable
 * WaitMouseMoved only while that leaves the outcome open. No state is kept between calls, so the
 * caller passes the start point each time.
 */
#include "Core/Macintosh/base/OMMouseTracker.h"

#include "platform/toolbox/MouseTracking.h"
#include "platform/toolbox/RunLoop.h"

bool OMMouseTracker::DragStarted(Point start)
{
    const Point now = GetMouse();
    if (now.h != start.h || now.v != start.v)
        return true;
    return WaitMouseMoved(start);
}

bool OMMouseTracker::MovedFromStart(Point start)
{
    const Point now = GetMouse();
    // Half open: a mouse kDragThreshold left of start is still inside, one that far to the right
    // is already outside.
    const bool inside = now.h >= start.h - kDragThreshold && now.h < start.h + kDragThreshold &&
                        now.v >= start.v - kDragThreshold && now.v < start.v + kDragThreshold;
    return inside && WaitMouseMoved(start);
}

Point OMMouseTracker::GetDragMouse(DragRef drag)
{
    Point mouse{0, 0};
    ::GetDragMouse(drag, &mouse, nullptr);
    return mouse;
}

Point OMMouseTracker::GetMouse()
{
    return GetGlobalMouse();
}

bool OMMouseTracker::StillDown()
{
    return ::StillDown();
}

void OMMouseTracker::AwaitMouse()
{
    RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents);
}

void OMMouseTracker::AwaitMouseFor(OBClock::Time longest)
{
    RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, longest);
}

void OMMouseTracker::WarpMouse(const OBGenericPoint<int>& where)
{
    ::WarpMouse(where.mX, where.mY);
}

MouseTrackingResult OMMouseTracker::TrackMouseLocation(WindowRef port, Point& where)
{
    // Stands if the toolbox call sets no result, and reads as the button coming up.
    MouseTrackingResult result = kMouseTrackingMouseUp;
    ::TrackMouseLocation(port, &where, &result);
    return result;
}

bool OMMouseTracker::WaitMouseMoved(Point start)
{
    return ::WaitMouseMoved(start);
}
