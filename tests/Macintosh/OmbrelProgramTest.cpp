// The word processor as a user starts it: a process of its own on the offscreen platform, told to
// quit by an event from another program, started a second time, and flooded with events.
#include "platform/AppleEvents.h"
#include "platform/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Each test gets its own temporary folder, and every process is spawned with its settings, data
// and runtime folders inside it. A test starts the program, waits on an inotify watch until the
// event socket is moved into place, and then talks to it through that socket with Apple events.
// The program's fate is read from its exit status and from the files its output and errors were
// sent to. A process can be reaped only once, so a test that has seen an ending must not wait for
// that process again.
extern char** environ;

namespace {

// Only a program that never starts listening, or never ends, waits this long.
constexpr int kLongestStartMilliseconds = 60000;

class OmbrelProgramTest : public ::testing::Test {
protected:
    struct Process {
        pid_t id = 0;
        std::string output;
        std::string errors;
    };

    // The folders are made here because a watch can only be put on a folder that exists. The watch
    // is in place before any process starts, so a socket that appears early is queued and not
    // missed.
    OmbrelProgramTest()
    {
        ::mkdir(RuntimeFolder().c_str(), 0700);
        ::mkdir((RuntimeFolder() + "/ombrel").c_str(), 0700);
        // A file renamed into the folder raises IN_MOVED_TO, while one bound there directly raises
        // IN_CREATE, which does not wake the watch.
        mWatch = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(mWatch, (RuntimeFolder() + "/ombrel").c_str(), IN_MOVED_TO);
    }
    ~OmbrelProgramTest() override { ::close(mWatch); }

    std::string RuntimeFolder() const { return mTemporary.Path() + "run"; }
    // The program is given only the runtime folder, so this path has to match the one it works out
    // for itself.
    std::string Address() const { return RuntimeFolder() + "/ombrel/OBR2"; }

    // The settings folder may be replaced, to make the start fail.
    Process Start(const std::vector<std::string>& arguments = {}, const std::string& configFolder = {},
                  const std::string& workingFolder = {})
    {
        std::vector<std::string> settings;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            // Inherited entries are dropped, not just followed by new ones: with two entries of
            // one name, a lookup could find the user's own folders.
            const std::string setting = *variable;
            if (setting.rfind("XDG_", 0) != 0 && setting.rfind("QT_QPA_PLATFORM=", 0) != 0)
                settings.push_back(setting);
        }
        settings.push_back("QT_QPA_PLATFORM=offscreen");
        settings.push_back("XDG_CONFIG_HOME=" + (configFolder.empty() ? mTemporary.Path() + "config" : configFolder));
        settings.push_back("XDG_DATA_HOME=" + mTemporary.Path() + "data");
        settings.push_back("XDG_RUNTIME_DIR=" + RuntimeFolder());
        // Pointers are taken only once the strings are all in place, since a growing vector moves
        // its strings and would leave earlier pointers dangling.
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        environment.push_back(nullptr);
        std::vector<std::string> words{OMBREL_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        // The number keeps the files of two processes in one test apart: process1.out and
        // process1.err, then process2.out and process2.err.
        const std::string name = mTemporary.Path() + "process" + std::to_string(++mStarted);
        Process process{0, name + ".out", name + ".err"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, process.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, process.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The actions run in the child in the order they were added, so the output files are
        // opened before the folder changes.
        if (!workingFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        EXPECT_EQ(::posix_spawn(&process.id, argv[0], &actions, nullptr, argv.data(), environment.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return process;
    }

    // Waits for a program's event socket to be put in place, which it does once it listens.
    bool WaitUntilListening()
    {
        // An event that came before this call is still queued and ends the wait at once; a timeout
        // makes poll answer 0.
        pollfd ready{mWatch, POLLIN, 0};
        if (::poll(&ready, 1, kLongestStartMilliseconds) != 1)
            return false;
        char events[4096];
        // Reading takes the event off the queue, so that a later wait needs a new socket and is
        // not satisfied by this one.
        [[maybe_unused]] const ssize_t ignored = ::read(mWatch, events, sizeof(events));
        return true;
    }

    // A program that does not end in time is ended, and answers -1.
    static int ExitStatus(const Process& process)
    {
        // The process descriptor becomes readable when the process ends, which gives a wait with a
        // time limit; waitpid has none.
        const int ending = static_cast<int>(::syscall(SYS_pidfd_open, process.id, 0));
        pollfd ended{ending, POLLIN, 0};
        if (::poll(&ended, 1, kLongestStartMilliseconds) != 1)
            ::kill(process.id, SIGKILL);
        ::close(ending);
        // The wait also follows a kill, so the process is reaped either way. Death by a signal is
        // not a normal exit and gives -1.
        int status = 0;
        ::waitpid(process.id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The exit status once the process has ended, or nothing while it runs.
    static std::optional<int> EndedWith(const Process& process)
    {
        int status = 0;
        // With WNOHANG, waitpid answers 0 while the process runs. Once it answers the id, the
        // process is reaped and its id must not be used again.
        if (::waitpid(process.id, &status, WNOHANG) != process.id)
            return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    OSErr Send(const AppleEvent& event, AppleEventReply& reply) const
    {
        return AESend(Address(), event, reply, std::chrono::seconds(5));
    }

    // A failure to deliver the event comes first; only when an answer arrived does the program's
    // own result count.
    OSErr Quit() const
    {
        AppleEventReply reply;
        const OSErr sent = Send({kCoreEventClass, kAEQuitApplication, {}}, reply);
        return sent == noErr ? reply.result : sent;
    }

    TemporaryFolder mTemporary;
    int mWatch = -1;
    int mStarted = 0;
};

TEST_F(OmbrelProgramTest, StartsWithADocumentAndQuitsWithStatusZeroWhenToldTo)
{
    const Process program = Start();
    ASSERT_TRUE(WaitUntilListening());
    AppleEventReply counted;
    ASSERT_EQ(Send({FourCC("OBR2"), FourCC("CNTP"), {}}, counted), noErr);
    EXPECT_EQ(counted.result, noErr) << "no document is open";
    EXPECT_EQ(Quit(), noErr);
    EXPECT_EQ(ExitStatus(program), 0) << TemporaryFolder::Read(program.errors);
}

TEST_F(OmbrelProgramTest, AFailedStartSaysWhyAndEndsWithStatusOne)
{
    // Settings that cannot be written: their folder is a file.
    const Process program = Start({}, mTemporary.Write("config", "not a folder"));
    EXPECT_EQ(ExitStatus(program), 1);
    const std::string errors = TemporaryFolder::Read(program.errors);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // and leaves the reason after it free.
    EXPECT_EQ(errors.rfind("A problem was encountered while starting Ombrel: ", 0), 0u) << errors;
}

TEST_F(OmbrelProgramTest, HelpAndVersionAnswerOnTheTerminalAndAnUnknownOptionIsRefused)
{
    struct Row {
        const char* argument;
        int status;
        std::string output;
        std::string errors;
    };
    for (const Row& row : {Row{"--help", 0, "Usage: ombrel [FILE]...", ""}, Row{"--version", 0, "Ombrel 8.0.1 Build 89\n", ""},
                           Row{"--bogus", 2, "", "ombrel: unknown option --bogus\nUsage: ombrel"}}) {
        // These runs end by themselves, so the test goes straight to the exit status without
        // waiting for a socket.
        const Process program = Start({row.argument});
        EXPECT_EQ(ExitStatus(program), row.status) << row.argument;
        EXPECT_EQ(TemporaryFolder::Read(program.output).rfind(row.output, 0), 0u) << row.argument;
        EXPECT_EQ(TemporaryFolder::Read(program.errors).rfind(row.errors, 0), 0u) << row.argument;
    }
}

TEST_F(OmbrelProgramTest, ASecondStartHandsItsFilesWithAbsoluteNamesToTheRunningCopyAndEnds)
{
    // The test stands in for the running copy, to see what it is handed.
    AppleEvent handed;
    // The server is declared after the event it fills, so it is destroyed first and its handler
    // never outlives what it refers to.
    const AppleEventServer runningCopy(Address(), [&](const AppleEvent& event, AppleEventReply& reply) {
        handed = event;
        reply.result = noErr;
        return AppleEventWork{};
    });
    const Process second = Start({"Bare.obx", "/scripts/Two.obx"}, {}, mTemporary.Path());
    std::optional<int> status;
    // The test must keep its own run loop going while it waits, so it polls instead of blocking:
    // 60000 / 20 gives at most 3000 passes.
    for (int pass = 0; pass < kLongestStartMilliseconds / 20 && !(status = EndedWith(second)); ++pass)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
    // A status already found means the process is reaped, so ExitStatus is called only if the loop
    // ran out.
    EXPECT_EQ(status ? *status : ExitStatus(second), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(handed.eventClass, kCoreEventClass);
    EXPECT_EQ(handed.eventID, kAEOpenDocuments);
    // The bare name gains the folder the second copy was started in, the absolute one stays as it
    // is, and each ends with a newline.
    EXPECT_EQ(handed.directObject.data, mTemporary.Path() + "Bare.obx\n/scripts/Two.obx\n");
}

TEST_F(OmbrelProgramTest, ASecondStartWithoutFilesEndsAndLeavesTheFirstRunning)
{
    const Process first = Start();
    // The first copy has to be listening before the second starts, or the second would find nobody
    // to hand over to.
    ASSERT_TRUE(WaitUntilListening());
    const Process second = Start();
    EXPECT_EQ(ExitStatus(second), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(EndedWith(first), std::nullopt);
    EXPECT_EQ(Quit(), noErr);
    EXPECT_EQ(ExitStatus(first), 0) << TemporaryFolder::Read(first.errors);
}

TEST_F(OmbrelProgramTest, AStartOverAStaleSocketRunsAsTheOnlyCopy)
{
    const int stale = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    // At most one byte less than the field is copied, so the zeroed structure keeps a terminating
    // null.
    Address().copy(name.sun_path, sizeof(name.sun_path) - 1);
    // Binding creates the socket file and closing does not remove it, which leaves a name nobody
    // listens on. It raises no IN_MOVED_TO, so the wait below sees only the program's socket.
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&name), sizeof(name)), 0);
    ::close(stale);

    const Process program = Start();
    ASSERT_TRUE(WaitUntilListening());
    EXPECT_EQ(Quit(), noErr);
    EXPECT_EQ(ExitStatus(program), 0) << TemporaryFolder::Read(program.errors);
}

TEST_F(OmbrelProgramTest, AFloodOfOpenEventsForMissingFilesLeavesTheProgramRunningAndAnswering)
{
    const Process program = Start();
    ASSERT_TRUE(WaitUntilListening());
    constexpr int kSenders = 4;
    constexpr int kEventsEach = 1000;
    std::atomic<int> unanswered = 0;
    std::vector<std::thread> senders;
    // The sender's number is captured by value because the loop changes it while the threads run.
    // The four send up to 4000 events under names of their own, such as /nowhere/Gone2-17.obx.
    for (int sender = 0; sender < kSenders; ++sender)
        senders.emplace_back([&, sender] {
            // A sender left without an answer stops, so that a program that hangs fails the test soon.
            for (int i = 0; i < kEventsEach && unanswered == 0; ++i) {
                const std::string file = "/nowhere/Gone" + std::to_string(sender) + "-" + std::to_string(i) + ".obx";
                AppleEventReply reply;
                // Only delivery is counted: a comparison adds 1 when no answer came, whatever
                // result the program gave for the missing file.
                unanswered += Send({kCoreEventClass, kAEOpenDocuments, {typeText, file}}, reply) != noErr;
            }
        });
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(EndedWith(program), std::nullopt) << TemporaryFolder::Read(program.errors);
    AppleEventReply counted;
    EXPECT_EQ(Send({FourCC("OBR2"), FourCC("CNTP"), {}}, counted), noErr);
    // An alert waits for a person that never comes; the program is ended from outside.
    ::kill(program.id, SIGKILL);
    // This reaps the killed process; its status of -1 is expected and not looked at.
    ExitStatus(program);
}

} // namespace
