/*
 * Sets framework dialogs apart from other windows: no Window menu entry, closing by cancel keys,
 * and About as the one enabled command.
 */
#include "Macintosh/sheets-dialogs/OMDialog.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/toolbox/MacWindows.h"

OMDialog::OMDialog(LStream& stream) : OMFrameworkWindow(stream)
{
    ChangeWindowAttributes(GetMacWindow(), kWindowNoAttributes, kWindowInWindowMenuAttribute);
}

bool OMDialog::HandleKeyPress(const EventRecord& keyEvent)
{
    // A key the dialog box consumes never reaches the cancel check.
    if (LDialogBox::HandleKeyPress(keyEvent))
        return true;
    if (!IsUserCancelKey(keyEvent))
        return false;
    AttemptClose();
    return true;
}

void OMDialog::FindCommandStatus(CommandT command, bool& enabled, bool& /*usesMark*/, UInt16& /*mark*/,
                                 std::string& /*name*/)
{
    enabled = command == kCmdAbout;
}
