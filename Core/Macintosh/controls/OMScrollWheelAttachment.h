// Turns the mouse-wheel message into a scroll request of the pane it is attached to; the pane then scrolls instead
// of its enclosing views.
#pragma once

#include "platform/framework/LAttachment.h"

class OMScrollWheelAttachment : public LAttachment {
public:
    OMScrollWheelAttachment() : LAttachment(msg_ScrollWheel, true) {}

protected:
    // The parameter is the wheel event: its axis (vertical unless it says horizontal) and delta in steps.
    void ExecuteSelf(MessageT message, void* parameter) override;
    // Positive delta: the wheel turned away from the user.
    virtual void ScrollWheel(bool vertical, int delta) = 0;
};
