// The word processor, or one of its companions, as a user starts it: a process of its own on the offscreen platform, whose settings, data and
// runtime folders lie where the test says, and whose output and errors go to files.
#pragma once

#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

struct OmbrelProcess {
    // Only a program that never ends waits this long; paging a long script under sanitizers on a loaded machine
    // takes a minute.
    static constexpr int kLongestRunMilliseconds = 180000;

    struct Folders {
        std::string config;
        std::string data;
        std::string runtime;
        // Empty: the test's own.
        std::string working;
    };

    // Settings are "NAME=value", added to the environment; `outputs` is the start of the output and error files'
    // names.
    static OmbrelProcess Start(const std::vector<std::string>& arguments, const Folders& folders,
                               const std::string& outputs, const std::vector<std::string>& settings = {})
    {
        return StartProgram(TestPaths::BuildFile("bin/ombrel"), arguments, folders, outputs, settings);
    }

    static OmbrelProcess StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                                      const Folders& folders, const std::string& outputs,
                                      const std::vector<std::string>& settings = {})
    {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string setting = *variable;
            if (setting.rfind("XDG_", 0) != 0 && setting.rfind("QT_QPA_PLATFORM=", 0) != 0)
                environment.push_back(setting);
        }
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        environment.push_back("XDG_CONFIG_HOME=" + folders.config);
        environment.push_back("XDG_DATA_HOME=" + folders.data);
        environment.push_back("XDG_RUNTIME_DIR=" + folders.runtime);
        environment.insert(environment.end(), settings.begin(), settings.end());
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());

        OmbrelProcess process{0, outputs + ".out", outputs + ".err"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, process.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, process.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!folders.working.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folders.working.c_str());
        const std::vector<char*> argv = Pointers(words);
        const std::vector<char*> envp = Pointers(environment);
        EXPECT_EQ(::posix_spawn(&process.id, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return process;
    }

    // A program that does not end in time is ended, and answers -1.
    int ExitStatus() const
    {
        const int ending = static_cast<int>(::syscall(SYS_pidfd_open, id, 0));
        pollfd ended{ending, POLLIN, 0};
        if (::poll(&ended, 1, kLongestRunMilliseconds) != 1)
            ::kill(id, SIGKILL);
        ::close(ending);
        int status = 0;
        ::waitpid(id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The exit status once the process has ended, or nothing while it runs.
    std::optional<int> EndedWith() const
    {
        int status = 0;
        if (::waitpid(id, &status, WNOHANG) != id)
            return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t id = 0;
    std::string output;
    std::string errors;

private:
    static std::vector<char*> Pointers(std::vector<std::string>& words)
    {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }
};
