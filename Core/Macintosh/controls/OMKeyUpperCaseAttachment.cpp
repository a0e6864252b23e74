#include "Core/Macintosh/controls/OMKeyUpperCaseAttachment.h"

#include "platform/toolbox/Events.h"

OMKeyUpperCaseAttachment::OMKeyUpperCaseAttachment() : LAttachment(msg_KeyPress, true) {}

void OMKeyUpperCaseAttachment::ExecuteSelf(MessageT, void* parameter)
{
    auto& event = *static_cast<EventRecord*>(parameter);
    const unsigned char character = GetEventCharacter(event);
    // Only the plain letters: accented ones keep their case, as the old system did.
    if (character >= 'a' && character <= 'z')
        event.message = (event.message & ~charCodeMask) | static_cast<UInt32>(character - ('a' - 'A'));
}
