// The copy of the word processor that already runs for this user, reached over its event socket,
// so that a second start hands its work over instead of running beside it.
#pragma once

#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/MacTypes.h"

#include <chrono>
#include <string>
#include <vector>

class OMRunningCopy {
public:
    // Long enough for a busy copy to take the event; a stale socket answers at once.
    static constexpr std::chrono::milliseconds kLongestWait{5000};

    // Hands the running copy the files (absolute), or with none asks it for a new document; it
    // brings its window forward. The sent event's result: procNotFound or errAETimeout when no
    // copy answered, else the copy's own answer. A long list goes in several requests.
    static OSErr HandOver(const std::vector<std::string>& files);

private:
    static OSErr Send(const AppleEvent& event);
};
