/*
 * Turns Return or Enter typed in a control into the chat's send command, posted as an ordinary
 * command event, and lets other characters through to the control.
 */
#include "Macintosh/collaboration/CollabReturnKeyFilterUPP.h"

#include "Common/collab-session/OBCollabChatDialog.h"
#include "carbon-wrappers/OMCEvent.h"

namespace {

constexpr SInt16 kReturn = 13;
constexpr SInt16 kEnter = 3;

} // namespace

CollabReturnKeyFilterUPP::CollabReturnKeyFilterUPP() : OMCControlKeyFilter(NewControlKeyFilterUPP(&Filter)) {}

// The command goes to the entry's own window, whichever window has the user focus.
ControlKeyFilterResult CollabReturnKeyFilterUPP::Filter(ControlRef control, SInt16*, SInt16* charCode, EventModifiers*)
{
    const SInt16 character = static_cast<SInt16>(*charCode & 0xFF);
    if (character != kReturn && character != kEnter)
        return kControlKeyFilterPassKey;
    OMCCommandEvent event(OBCollabChatDialog::kSendChat, kEventCommandProcess);
    SendEventToEventTarget(event.GetEventRef(), GetControlEventTarget(control));
    // The key is used up by the command; passing it on would also give it to the entry.
    return kControlKeyFilterBlockKey;
}
