#include "Common/script-pane/OBSecureScriptPaneCommandFactory.h"

#include "Common/script-pane/OBChangeDisplayModeCommand.h"

OBCommand OBSecureScriptPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    if (const int mode = DisplayModeOf(number); mode >= 0)
        return OverDisplay<OBDisabledChangeDisplayModeCommand>(pane, mode);
    switch (number) {
    case kCut:
    case kCopy:
    case kPaste:
    case kClear:
    case kToggleDualDialogue: return OBCommand(std::make_shared<OBDisabledCommand>());
    default: return MakeScriptCommand(number, pane);
    }
}
