// One tagging program a user: the first copy listens on its own socket, and a later start hands its files
// to it instead of running beside it.
#pragma once

#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/MacTypes.h"
#include "platform/toolbox/Scheduler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class RBApplication;

class QuendarCopy {
public:
    static constexpr OSType kSignature = FourCC("QnDg");

    QuendarCopy();
    ~QuendarCopy();
    QuendarCopy(const QuendarCopy&) = delete;
    QuendarCopy& operator=(const QuendarCopy&) = delete;

    // Hands the files (absolute) to the running copy, which opens them; with none it only asks whether one
    // runs. procNotFound or errAETimeout when no copy answered, else the copy's own answer.
    static OSErr HandOver(const std::vector<std::string>& files);
    // Listens for later starts on the run loop, their files going to the application's OpenDocument once no
    // modal window is open; without a usable address the program runs unheard, saying why on the error stream.
    void Listen(RBApplication& application);

private:
    std::unique_ptr<AppleEventServer> mServer;
    std::optional<Scheduler::TimerID> mTimer;
};
