// Turns the Help key into the help command of the current target.
#pragma once

#include "platform/framework/LAttachment.h"

class OMHelpKeyAttachment : public LAttachment {
public:
    OMHelpKeyAttachment() : LAttachment(msg_Event, true) {}

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
};
