/*
 * Runs a window as an application-modal dialog and reports the command that ended it. RunModal
 * stays in the loop while commands arrive at ObeyCommand, which records them and quits the loop on
 * OK or Cancel.
 */
#include "Core/Macintosh/questions/OMNibDialog.h"

#include "carbon-wrappers/OMCEvent.h"

namespace {

constexpr UInt32 kCloseCommand = FourCC("clos");

} // namespace

OMNibDialog::OMNibDialog(const std::string& nibName, const std::string& windowName) : OMCWindow(nibName, windowName)
{
}

OMNibDialog::OMNibDialog(WindowRef window) : OMCWindow(window) {}

void OMNibDialog::SetFocus(SInt32 controlID)
{
    OMCWindow::SetFocus(GetControl(controlID), kControlFocusNextPart);
}

UInt32 OMNibDialog::RunModal()
{
    Show();
    RunAppModal();
    Hide();
    return mLastCommand;
}

OSStatus OMNibDialog::ObeyCommand(OMCCommandEvent& event)
{
    const UInt32 command = event.GetCommandID();
    // Closing would delete the dialog under its own modal loop and its owner.
    if (command == kCloseCommand)
        return noErr;
    mLastCommand = command;
    // Other commands are remembered but reported as unhandled, so another handler may still take
    // them.
    if (command != kOK && command != kCancel)
        return eventNotHandledErr;
    QuitAppModal();
    return noErr;
}
