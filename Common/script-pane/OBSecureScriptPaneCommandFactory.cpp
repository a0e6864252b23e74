/*
 * Answers the commands of a locked script's pane by handing back disabled ones for display modes,
 * the clipboard, clearing and dual dialogue, and leaving other numbers to MakeScriptCommand.
 */
#include "Common/script-pane/OBSecureScriptPaneCommandFactory.h"

#include "Common/script-pane/OBChangeDisplayModeCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"

OBCommand OBSecureScriptPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // A negative mode means the number is no display mode command.
    if (const int mode = DisplayModeOf(number); mode >= 0)
        return OverDisplay<OBDisabledChangeDisplayModeCommand>(pane, mode);
    switch (number) {
    case kCmdCut:
    case kCmdCopy:
    case kCmdPaste:
    case kCmdClear:
    case kCmdToggleDualDialogue: return OBCommand(std::make_shared<OBDisabledCommand>());
    default: return MakeScriptCommand(number, pane);
    }
}
