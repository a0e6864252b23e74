#include "platform/rbframework/ContainerControl.h"

#include <QWidget>

ContainerControl::ContainerControl() : Control(new QWidget), ControlHost(Widget())
{
}

ContainerControl::~ContainerControl()
{
    RemoveAll();
}
