/*
 * Ties an autosave hold to the dialog's life: Open takes it, and CancelClose or Closed drops it.
 */
#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include "tagging/shell/App.h"

void AutosaveHoldingWindow::Open()
{
    mHold.emplace(App::Current().AutosaveTimer());
}

bool AutosaveHoldingWindow::CancelClose(bool /*appQuitting*/)
{
    mHold.reset();
    return false;
}

void AutosaveHoldingWindow::Closed()
{
    mHold.reset();
}
