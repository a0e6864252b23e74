/*
 * Passes construction to the framework window and applies the initial state afterwards.
 */
#include "Core/Macintosh/OMWindow.h"

OMWindow::OMWindow(WindowRef window, LCommander* superCommander) : OMFrameworkWindow(window, superCommander) {}

void OMWindow::FinishCreateSelf()
{
    SetWindowState(GetInitialWindowState());
}
