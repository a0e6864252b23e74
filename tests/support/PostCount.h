// Counts the posts of one notification name from one sender (any sender for null) while it lives.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <string>

class PostCount : public OBObserver {
public:
    PostCount(const std::string& name, const void* sender)
    {
        OBNotificationCenter::Instance().AddObserver(this, name, sender);
    }
    ~PostCount() override { OBNotificationCenter::Instance().RemoveObserver(this, ""); }
    PostCount(const PostCount&) = delete;
    PostCount& operator=(const PostCount&) = delete;

    void Notify(const OBNotification&) override { ++count; }
    int count = 0;
};
