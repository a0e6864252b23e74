/*
 * Forwards to the widget's enabled state; a null control reads as disabled and ignores both
 * changes.
 */
#include "platform/Controls.h"

#include <QWidget>

bool IsControlEnabled(ControlRef control)
{
    return control && control->isEnabled();
}

void EnableControl(ControlRef control)
{
    if (control)
        control->setEnabled(true);
}

void DisableControl(ControlRef control)
{
    if (control)
        control->setEnabled(false);
}
