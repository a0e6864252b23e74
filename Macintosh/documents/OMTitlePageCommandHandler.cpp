/*
 * Puts a fixed list of refused commands in front of the text pane's own handler. Status and
 * execution both ask IsRefused, so a command shown as disabled also does nothing when it is sent;
 * everything else goes to the base class unchanged.
 */
#include "Macintosh/documents/OMTitlePageCommandHandler.h"

#include "Core/Common/base/OBCommandNumbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<CommandT, 17> kTitlePageRefusedCommands{
    kCmdOpen, kCmdSaveAs, kCmdRevert, kCmdPageSetup, kCmdSaveCopy, kCmdNewFromTemplate, kCmdEmail, kCmdPrintPreview,
    kCmdSelectCurrentScene, kCmdElements, kCmdPageLayout, kCmdFind, kCmdGoTo, kCmdApplyElement, kCmdLaunch,
    kCmdToggleScriptNotesHidden, kCmdFillElementsMenu,
};

} // namespace

bool OMTitlePageCommandHandler::IsRefused(CommandT command)
{
    return std::find(kTitlePageRefusedCommands.begin(), kTitlePageRefusedCommands.end(), command) !=
           kTitlePageRefusedCommands.end();
}

bool OMTitlePageCommandHandler::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                                  std::string& name)
{
    if (!IsRefused(command))
        return OMTextPaneCommandHandler::FindCommandStatus(command, enabled, usesMark, mark, name);
    // The mark and name stay as the caller passed them. Returning true reports the status as
    // settled here, so the base class is not asked.
    enabled = false;
    usesMark = false;
    return true;
}

bool OMTitlePageCommandHandler::ObeyCommand(CommandT command, void* parameter)
{
    // A refused command sent anyway does nothing, rather than reach the script.
    return IsRefused(command) || OMTextPaneCommandHandler::ObeyCommand(command, parameter);
}
