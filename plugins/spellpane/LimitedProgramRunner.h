// The program runner of the setup: a child process with a file-size limit, stopped when it outlasts its time or
// says too much, or when the setup is cancelled.
#pragma once

#include "plugins/spellpane/ProgramRunner.h"

class LimitedProgramRunner : public ProgramRunner {
public:
    Result Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
               const Limits& limits) override;
};
