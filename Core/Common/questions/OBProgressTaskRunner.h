// Steps long jobs one after the other under a modal, cancellable progress window.
#pragma once

#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBProgressDialog;

class OBProgressTaskRunner {
public:
    enum Result : std::int32_t { kFinished = 0, kCancelled = 2 };

    OBProgressTaskRunner();
    // Closes the window; the tasks are the caller's.
    ~OBProgressTaskRunner();
    OBProgressTaskRunner(const OBProgressTaskRunner&) = delete;
    OBProgressTaskRunner& operator=(const OBProgressTaskRunner&) = delete;

    // Opens the window, its range the sum of the tasks' step counts.
    void Run(const std::string& title, const std::string& message, OBIncrementalActionTaker& task);
    void Run(const std::string& title, const std::string& message, const std::vector<OBIncrementalActionTaker*>& tasks);
    // Stops after the step in which the user cancelled; later tasks are not stepped.
    Result RunSteps();

private:
    std::vector<OBIncrementalActionTaker*> mTasks;
    std::uint32_t mTotal = 0;
    std::unique_ptr<OBProgressDialog> mDialog;
};
