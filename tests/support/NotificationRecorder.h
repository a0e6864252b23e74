// Keeps every notification of the names it was told to hear, with its sender, from any sender.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// On construction it registers with the shared notification center for each given name, with a
// null sender, and Notify then appends name and sender in order of arrival. Clear empties the
// record without ending the registration, which lasts until destruction.
class NotificationRecorder : public OBObserver {
public:
    NotificationRecorder(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            OBNotificationCenter::Instance().AddObserver(this, name, nullptr);
    }
    ~NotificationRecorder() override { OBNotificationCenter::Instance().RemoveObserver(this, ""); }
    // The center is given this object's address, so a copy would record nothing new.
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    void Notify(const OBNotification& notification) override
    {
        mPosts.emplace_back(notification.GetName(), notification.GetSender());
    }

    const std::vector<std::pair<std::string, const void*>>& Posts() const { return mPosts; }
    void Clear() { mPosts.clear(); }

private:
    // Senders are bare pointers, fit for comparing identity; one may outlive its object.
    std::vector<std::pair<std::string, const void*>> mPosts;
};
