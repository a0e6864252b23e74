// Makes the numeric keypad's digits navigation keys (End, arrows, pages, Home, forward delete) unless the keypad
// preference keeps them digits.
#pragma once

#include "platform/framework/LAttachment.h"

class OMNumLockKeyAttachment : public LAttachment {
public:
    OMNumLockKeyAttachment() : LAttachment(msg_Event, true) {}

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
};
