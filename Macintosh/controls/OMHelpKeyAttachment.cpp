/*
 * Sends the help command for a Help key press and keeps that event from the host.
 */
#include "Macintosh/controls/OMHelpKeyAttachment.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LCommander.h"

namespace {

constexpr unsigned char kHelpCharacter = 5;
constexpr UInt16 kHelpKeyCode = 0x72;

} // namespace

void OMHelpKeyAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    const auto& event = *static_cast<const EventRecord*>(parameter);
    LCommander* target = LCommander::GetTarget();
    // Control-E also produces character 5, so the key code has to match too.
    const bool help = event.what == keyDown && GetEventCharacter(event) == kHelpCharacter &&
                      GetEventKeyCode(event) == kHelpKeyCode;
    // Set on every event, since a value left from an earlier one would otherwise still apply.
    SetExecuteHost(!(help && target));
    if (help && target)
        target->ProcessCommand(kCmdHelp, nullptr);
}
