/*
 * Joins a control and a host on one plain widget and passes wheel turns to MouseWheel.
 */
#include "platform/rbframework/ContainerControl.h"

#include "platform/rbframework/RBEventFilter.h"

#include <QWheelEvent>
#include <QWidget>

namespace {

// Qt counts a wheel's notch as 120, positive away from the user.
constexpr int kWheelNotch = 120;

} // namespace

ContainerControl::ContainerControl() : Control(new QWidget), ControlHost(Widget())
{
    RBEventFilter::Install(Widget(), [this](QEvent* event) {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint where = wheel->position().toPoint();
        // The sign of y is turned: an angle of -240 gives a deltaY of 2.
        return MouseWheel(where.x(), where.y(), wheel->angleDelta().x() / kWheelNotch, -wheel->angleDelta().y() / kWheelNotch);
    });
}

ContainerControl::~ContainerControl()
{
    // The inner controls must end while the pane's widget, their parent, still exists; the Control
    // base deletes it afterwards.
    RemoveAll();
}
