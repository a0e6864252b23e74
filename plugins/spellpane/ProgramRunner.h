// Runs another program for the language pane: from an argument vector, never through a shell, within limits of time
// and size. Tests put a recorder in its place.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ProgramRunner {
public:
    struct Limits {
        std::chrono::milliseconds time;
        // What standard output may hold; more stops the program.
        std::size_t outputBytes;
        // The largest file the program may write.
        std::uint64_t fileBytes;
    };
    struct Result {
        // False when the program did not start, was stopped at a limit, or died of a signal.
        bool finished = false;
        int exitCode = -1;
        std::string output;
        // Its error output, or why it did not finish.
        std::string errors;

        bool Succeeded() const { return finished && exitCode == 0; }
    };

    virtual ~ProgramRunner() = default;
    // The first argument is the program, found on the path; it runs in the folder (the current one when empty).
    virtual Result Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                       const Limits& limits) = 0;

    // Safe from any thread: the program running now is stopped, and so is each one started until Resume.
    void Cancel() { mCancelled = true; }
    void Resume() { mCancelled = false; }
    bool Cancelled() const { return mCancelled; }

private:
    std::atomic<bool> mCancelled{false};
};
