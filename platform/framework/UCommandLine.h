// How a program answers its command line before its toolbox starts: its usage, its version, an unknown
// option, or its files handed to the copy that already runs for this user.
#pragma once

#include "Core/Common/base/OBCommandLine.h"
#include "platform/toolbox/MacTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class UCommandLine {
public:
    struct Program {
        // As typed, and as the user knows it.
        std::string command;
        std::string name;
        std::string usage;
        // The name and version, one line.
        std::function<std::string()> versionText;
        // The running copy's answer; procNotFound or errAETimeout when none answered.
        std::function<OSErr(const std::vector<std::string>&)> handOver;
    };

    // The exit status when the command line is answered without running the program; nothing when the
    // program is to run.
    static std::optional<int> Answer(const OBCommandLine& commandLine, const Program& program);
};
