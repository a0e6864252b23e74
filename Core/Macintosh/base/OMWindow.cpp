/*
 * Applies the window's initial state as its creation is finished.
 */
#include "Core/Macintosh/base/OMWindow.h"

OMWindow::OMWindow(WindowRef window, LCommander* superCommander) : OMFrameworkWindow(window, superCommander) {}

void OMWindow::FinishCreateSelf()
{
    SetWindowState(GetInitialWindowState());
}
