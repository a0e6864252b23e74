// Counts the notices it observes and keeps the last one's sender.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

class NoticeCounter : public OBObserver {
public:
    void Notify(const OBNotification& notification) override
    {
        ++count;
        sender = notification.GetSender();
    }
    int count = 0;
    const void* sender = nullptr;
};
