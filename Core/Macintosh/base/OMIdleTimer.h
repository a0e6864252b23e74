// Records when the user last acted (a key or a mouse button), for work that waits for a pause.
// Attached to the application for every message.
#pragma once

#include "platform/framework/LAttachment.h"

class OMIdleTimer : public LAttachment {
public:
    OMIdleTimer();

    // Ticks (1/60 s) since the last user event, wrapping like the tick count.
    static UInt32 TicksSinceLastActivity();
    // The time stamp of that event.
    static UInt32 GetLastActivityTime() { return sLastActivityTime; }

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;

private:
    static UInt32 sLastActivityTicks;
    static UInt32 sLastActivityTime;
};
