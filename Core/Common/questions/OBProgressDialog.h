// What a progress display answers to: the progress notifications of anyone while it lives, and
// the direct calls of the task runner.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <cstdint>
#include <string>
#include <utility>

// Registered for the three progress notifications, from any sender, while it lives.
class OBProgressInterface : public OBObserver {
public:
    OBProgressInterface();
    ~OBProgressInterface() override;
    OBProgressInterface(const OBProgressInterface&) = delete;
    OBProgressInterface& operator=(const OBProgressInterface&) = delete;

    // Relays the notifications to the operations below; messages of another class are ignored.
    void Notify(const OBNotification& notification) override;

    virtual void StartRange(std::pair<std::int32_t, std::int32_t> range) = 0;
    virtual void AddProgress(std::int32_t amount) = 0;
    virtual void ShowText(const std::string& text) = 0;
    virtual void SetPercent(std::int32_t percent) = 0;
    // Fills the bar whatever was counted.
    virtual void Finish() { SetPercent(100); }
};

class OBProgressDialog : public OBProgressInterface {
public:
    void ShowText(const std::string& text) override { SetMessage(text); }

    virtual void SetMessage(const std::string& text) = 0;
    // Once cancelled, always cancelled.
    virtual bool IsCancelled() const = 0;
    virtual void SetRange(std::int32_t minimum, std::int32_t maximum) = 0;
    virtual void Increment(std::int32_t steps) = 0;
    virtual void SetValue(std::int32_t value) = 0;
};
