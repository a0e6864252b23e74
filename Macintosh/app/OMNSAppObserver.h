// Passes the document and panel changes of the notification centre to the application delegate.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

class OMAppDelegate;

class OMNSAppObserver : public OBObserver {
public:
    explicit OMNSAppObserver(OMAppDelegate& delegate);
    ~OMNSAppObserver() override;
    OMNSAppObserver(const OMNSAppObserver&) = delete;
    OMNSAppObserver& operator=(const OMNSAppObserver&) = delete;

    void Notify(const OBNotification& notification) override;

private:
    OMAppDelegate& mDelegate;
};
