// One advice browser a user: the first copy listens for later starts, and a later start brings the first
// copy's window forward instead of opening a second one.
#pragma once

#include "platform/toolbox/Scheduler.h"

#include <memory>
#include <optional>

class AppleEventServer;

namespace advice {

class BrowserCopy {
public:
    BrowserCopy();
    ~BrowserCopy();
    BrowserCopy(const BrowserCopy&) = delete;
    BrowserCopy& operator=(const BrowserCopy&) = delete;

    // True when a copy already running took the start and came forward.
    static bool HandOverToRunning();
    // Listens for later starts on the run loop; without a usable address the browser runs unheard.
    void Listen();

private:
    std::unique_ptr<AppleEventServer> mServer;
    std::optional<Scheduler::TimerID> mTimer;
};

} // namespace advice
