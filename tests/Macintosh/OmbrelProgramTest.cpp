// The word processor as a user starts it: a process of its own on the offscreen platform, told to
// quit by an event from another program.
#include "platform/AppleEvents.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Only a program that never starts listening waits this long.
constexpr int kLongestStartMilliseconds = 60000;

class OmbrelProgramTest : public ::testing::Test {
protected:
    OmbrelProgramTest()
    {
        ::mkdir(RuntimeFolder().c_str(), 0700);
        ::mkdir((RuntimeFolder() + "/ombrel").c_str(), 0700);
        mWatch = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(mWatch, (RuntimeFolder() + "/ombrel").c_str(), IN_MOVED_TO);
    }
    ~OmbrelProgramTest() override { ::close(mWatch); }

    std::string RuntimeFolder() const { return mTemporary.Path() + "run"; }
    std::string Address() const { return RuntimeFolder() + "/ombrel/OBR2"; }
    std::string ErrorText() const { return TemporaryFolder::Read(mTemporary.Path() + "stderr"); }

    // The settings folder may be replaced, to make the start fail.
    void Start(const std::string& configFolder)
    {
        std::vector<std::string> settings;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string setting = *variable;
            if (setting.rfind("XDG_", 0) != 0 && setting.rfind("QT_QPA_PLATFORM=", 0) != 0)
                settings.push_back(setting);
        }
        settings.push_back("QT_QPA_PLATFORM=offscreen");
        settings.push_back("XDG_CONFIG_HOME=" + configFolder);
        settings.push_back("XDG_DATA_HOME=" + mTemporary.Path() + "data");
        settings.push_back("XDG_RUNTIME_DIR=" + RuntimeFolder());
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        environment.push_back(nullptr);
        std::string program = OMBREL_PROGRAM;
        char* arguments[] = {program.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = mTemporary.Path() + "stderr";
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_EQ(::posix_spawn(&mProcess, program.c_str(), &actions, nullptr, arguments, environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    // Waits for the program's event socket, which appears once the program listens.
    bool WaitUntilListening()
    {
        struct stat status {};
        while (::stat(Address().c_str(), &status) != 0) {
            pollfd ready{mWatch, POLLIN, 0};
            if (::poll(&ready, 1, kLongestStartMilliseconds) != 1)
                return false;
            char events[4096];
            [[maybe_unused]] const ssize_t ignored = ::read(mWatch, events, sizeof(events));
        }
        return true;
    }

    int ExitStatus()
    {
        int status = 0;
        ::waitpid(mProcess, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder mTemporary;
    int mWatch = -1;
    pid_t mProcess = 0;
};

TEST_F(OmbrelProgramTest, StartsWithADocumentAndQuitsWithStatusZeroWhenToldTo)
{
    Start(mTemporary.Path() + "config");
    ASSERT_TRUE(WaitUntilListening());
    AppleEventReply counted;
    ASSERT_EQ(AESend(Address(), {FourCC("OBR2"), FourCC("CNTP"), {}}, counted), noErr);
    EXPECT_EQ(counted.result, noErr) << "no document is open";
    AppleEventReply reply;
    ASSERT_EQ(AESend(Address(), {kCoreEventClass, kAEQuitApplication, {}}, reply), noErr);
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(ExitStatus(), 0) << ErrorText();
}

TEST_F(OmbrelProgramTest, AFailedStartSaysWhyAndEndsWithStatusOne)
{
    // Settings that cannot be written: their folder is a file.
    Start(mTemporary.Write("config", "not a folder"));
    EXPECT_EQ(ExitStatus(), 1);
    EXPECT_EQ(ErrorText().rfind("A problem was encountered while starting Ombrel: ", 0), 0u) << ErrorText();
}

} // namespace
