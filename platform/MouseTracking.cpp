/*
 * Polls the mouse for press-and-hold gestures, running the event loop between checks. These passes
 * are what let Qt notice that the button was released, so the waiting loops depend on them.
 */
#include "platform/MouseTracking.h"

#include "Core/Common/OBClock.h"
#include "platform/RunLoop.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdlib>

Point GetGlobalMouse()
{
    const QPoint where = QCursor::pos();
    // Point holds the vertical coordinate first, so y comes before x.
    return {static_cast<SInt16>(where.y()), static_cast<SInt16>(where.x())};
}

bool StillDown()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

bool WaitMouseMoved(Point start)
{
    while (StillDown()) {
        const Point now = GetGlobalMouse();
        // Each axis is measured separately, and a move of exactly the threshold does not yet count
        // as a drag.
        if (std::abs(now.h - start.h) > kDragThreshold || std::abs(now.v - start.v) > kDragThreshold)
            return true;
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents);
    }
    return false;
}

void WarpMouse(int h, int v)
{
    QCursor::setPos(h, v);
}

MouseTrackingResult TrackMouseLocationWithOptions(double timeout)
{
    const Point start = GetGlobalMouse();
    // The timeout is in seconds and is cut to whole milliseconds: 0.25 gives 250.
    const OBClock::Time deadline = OBClock::Current() + std::chrono::milliseconds(static_cast<long>(timeout * 1000));
    while (StillDown()) {
        const Point now = GetGlobalMouse();
        if (std::abs(now.h - start.h) > kDragThreshold || std::abs(now.v - start.v) > kDragThreshold)
            return kMouseTrackingMouseDragged;
        const OBClock::Time left = deadline - OBClock::Current();
        // Movement is tested first, so a drag noticed in the same pass as the deadline is still
        // reported as a drag.
        if (left <= OBClock::Time::zero())
            return kMouseTrackingTimedOut;
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, left);
    }
    return kMouseTrackingMouseUp;
}
