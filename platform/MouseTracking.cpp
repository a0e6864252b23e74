#include "platform/MouseTracking.h"

#include "platform/RunLoop.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdlib>

Point GetGlobalMouse()
{
    const QPoint where = QCursor::pos();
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
