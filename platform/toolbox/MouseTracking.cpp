/*
 * Follows the left button while it is held, running the application's loop in passes so that other
 * events are still handled. WaitMouseMoved and TrackMouseLocationWithOptions compare the cursor's
 * place between passes, while TrackMouseLocation takes the window's own mouse events from a queue
 * that an event filter fills. That queue outlives the call: sHeld keeps it until the button's
 * release is handed out, the window goes or another window is tracked. A caller therefore repeats
 * TrackMouseLocation until it answers kMouseTrackingMouseUp, since until then the filter keeps the
 * window's moves and left releases from it.
 */
#include "platform/toolbox/MouseTracking.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <deque>

namespace {

// The held button's events in one window, taken from the window and kept in order until handed out.
class HeldButtonEvents : public QObject {
public:
    struct Event {
        MouseTrackingResult result;
        QPoint global;
    };

    // The widget owns the filter, so a window that is destroyed takes it along and sHeld turns
    // null.
    explicit HeldButtonEvents(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

    std::deque<Event> events;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::MouseMove;
        if (!moved && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // The release of another button passes on to the window and does not end the tracking.
        if (!moved && mouse->button() != Qt::LeftButton)
            return false;
        const MouseTrackingResult result = moved ? kMouseTrackingMouseDragged : kMouseTrackingMouseUp;
        events.push_back({result, mouse->globalPosition().toPoint()});
        return true;
    }
};

// The mouse has one button that tracking follows, so one window is tracked at a time.
QPointer<HeldButtonEvents> sHeld;

HeldButtonEvents::Event NextHeldButtonEvent(QWidget& widget)
{
    // Deleting the filter also takes it off its window and clears sHeld, so the next test makes a
    // new one. Events still queued for the former window are dropped.
    if (sHeld && sHeld->parent() != &widget)
        delete sHeld;
    if (!sHeld)
        sHeld = new HeldButtonEvents(widget);
    // A pass can destroy the window and the filter with it, so sHeld is tested again after each
    // one.
    while (sHeld && sHeld->events.empty()) {
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents);
        // The release may have gone elsewhere; without this test the loop would wait for an event
        // that need not come.
        if (sHeld && sHeld->events.empty() && !StillDown())
            break;
    }
    if (!sHeld || sHeld->events.empty()) {
        delete sHeld;
        return {kMouseTrackingMouseUp, QCursor::pos()};
    }
    // Copied first, as both the pop and the delete below end the queued event.
    const HeldButtonEvents::Event event = sHeld->events.front();
    sHeld->events.pop_front();
    if (event.result == kMouseTrackingMouseUp)
        delete sHeld;
    return event;
}

} // namespace

Point GetGlobalMouse()
{
    const QPoint where = QCursor::pos();
    // A Point holds v before h, so y comes first.
    return {static_cast<SInt16>(where.y()), static_cast<SInt16>(where.x())};
}

bool StillDown()
{
    // Qt changes this state as it handles mouse events, so a caller that waits on it must keep the
    // loop running.
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

bool WaitMouseMoved(Point start)
{
    while (StillDown()) {
        const Point now = GetGlobalMouse();
        // Each axis counts by itself: from h 100, 104 is still within the threshold and 105 is a
        // drag.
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
    // Fractions of a millisecond are cut off: 0.25 seconds gives 250 ms.
    const OBClock::Time deadline = OBClock::Current() + std::chrono::milliseconds(static_cast<long>(timeout * 1000));
    while (StillDown()) {
        const Point now = GetGlobalMouse();
        if (std::abs(now.h - start.h) > kDragThreshold || std::abs(now.v - start.v) > kDragThreshold)
            return kMouseTrackingMouseDragged;
        const OBClock::Time left = deadline - OBClock::Current();
        if (left <= OBClock::Time::zero())
            return kMouseTrackingTimedOut;
        // Earlier passes have used up part of the timeout, so only the rest is handed on.
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, left);
    }
    return kMouseTrackingMouseUp;
}

OSStatus TrackMouseLocation(WindowRef window, Point* outPoint, MouseTrackingResult* outResult)
{
    const HeldButtonEvents::Event event = NextHeldButtonEvent(*GetWindowWidget(window));
    Rect content;
    // Read after the wait, so that the point fits where the window is now: a global y of 150 with
    // the content's top at 120 gives v 30.
    GetWindowBounds(window, kWindowContentRgn, &content);
    *outPoint = {static_cast<SInt16>(event.global.y() - content.top),
                 static_cast<SInt16>(event.global.x() - content.left)};
    *outResult = event.result;
    return noErr;
}
