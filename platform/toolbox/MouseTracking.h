// The mouse while its button is down: where it is, whether it is still down, and waiting for it to
// move or come up, running the application's loop meanwhile.
#pragma once

#include "platform/toolbox/Events.h"
#include "platform/toolbox/MacWindows.h"

// The drag threshold of the toolbox: movement within it is no drag.
constexpr SInt16 kDragThreshold = 4;

// Global coordinates.
Point GetGlobalMouse();
bool StillDown();
// True when the mouse leaves the threshold around `start` (global) before the button comes up.
bool WaitMouseMoved(Point start);
// Moves the cursor to global coordinates.
void WarpMouse(int h, int v);

enum MouseTrackingResult : UInt16 {
    kMouseTrackingMouseUp = 2,
    kMouseTrackingMouseDragged = 6,
    kMouseTrackingTimedOut = 7,
};

// Waits, running the application's loop, until the button comes up, the mouse leaves the drag
// threshold around where it was, or `timeout` seconds pass on the application clock.
MouseTrackingResult TrackMouseLocationWithOptions(double timeout);

// Waits, running the application's loop, for the held button's next event in the window: the mouse moved
// (kMouseTrackingMouseDragged) or the button came up (kMouseTrackingMouseUp). `outPoint` is the mouse in the
// window's port coordinates. Events that come while the caller works are kept for its next call; a button let go
// where the window cannot hear it counts as coming up where the mouse is.
OSStatus TrackMouseLocation(WindowRef window, Point* outPoint, MouseTrackingResult* outResult);
