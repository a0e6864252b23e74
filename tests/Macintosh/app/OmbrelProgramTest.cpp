// The word processor as a user starts it: a process of its own on the offscreen platform, told to
// quit by an event from another program, started a second time, and flooded with events.
#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Only a program that never starts listening, or never ends, waits this long.
constexpr int kLongestStartMilliseconds = 60000;

// Each test gets a temporary folder of its own, with the run, config and data folders in it. All
// programs a test starts share these, which is how a second start comes upon the first one's
// socket, or upon one the test put there itself.
class OmbrelProgramTest : public ::testing::Test {
protected:
    using Process = OmbrelProcess;
    // Inside the fixture and its tests this name means the process helper's limit, which bounds
    // both the wait for the socket and the loops that run passes.
    static constexpr int kLongestStartMilliseconds = OmbrelProcess::kLongestRunMilliseconds;

    // The folders are made parent first, since mkdir makes one level at a time, and the watch
    // needs its folder to exist. Watching from here, before any program starts, means a socket put
    // in place early is queued and not missed.
    OmbrelProgramTest()
    {
        ::mkdir(RuntimeFolder().c_str(), 0700);
        ::mkdir((RuntimeFolder() + "/ombrel").c_str(), 0700);
        // Close-on-exec keeps the started programs from inheriting the watch.
        mWatch = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(mWatch, (RuntimeFolder() + "/ombrel").c_str(), IN_MOVED_TO);
    }
    ~OmbrelProgramTest() override { ::close(mWatch); }

    std::string RuntimeFolder() const { return mTemporary.Path() + "run"; }
    std::string Address() const { return RuntimeFolder() + "/ombrel/OBR2"; }

    // The settings folder may be replaced, to make the start fail.
    Process Start(const std::vector<std::string>& arguments = {}, const std::string& configFolder = {},
                  const std::string& workingFolder = {})
    {
        // An empty settings folder stands for the usual one in the temporary folder; the working
        // folder is handed on as given.
        const OmbrelProcess::Folders folders{configFolder.empty() ? mTemporary.Path() + "config" : configFolder,
                                             mTemporary.Path() + "data", RuntimeFolder(), workingFolder};
        // The count gives each process its own name, process1, then process2, so that the messages
        // of two copies in one test stay apart.
        return OmbrelProcess::Start(arguments, folders, mTemporary.Path() + "process" + std::to_string(++mStarted));
    }

    // Waits for a program's event socket to be put in place, which it does once it listens.
    bool WaitUntilListening()
    {
        // An event queued since the constructor ends the poll at once, so the call may come long
        // after the start.
        pollfd ready{mWatch, POLLIN, 0};
        if (::poll(&ready, 1, kLongestStartMilliseconds) != 1)
            return false;
        // Reading takes the queued events away, so that a later wait needs a new one. The buffer
        // has to hold at least one event with its file name, or the read fails.
        char events[4096];
        [[maybe_unused]] const ssize_t ignored = ::read(mWatch, events, sizeof(events));
        return true;
    }

    // The returned error tells whether the event was delivered and answered within five seconds;
    // the program's own verdict is in the reply's result.
    OSErr Send(const AppleEvent& event, AppleEventReply& reply) const
    {
        return AESend(Address(), event, reply, std::chrono::seconds(5));
    }

    // A failed sending is returned before the reply is looked at, so noErr means that the program
    // was reached and also agreed.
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
    EXPECT_EQ(program.ExitStatus(), 0) << TemporaryFolder::Read(program.errors);
}

// A folder cannot be made below a plain file, whatever rights the user running the tests has.
TEST_F(OmbrelProgramTest, SettingsThatCannotBeWrittenDoNotStopTheStart)
{
    // Their folder is a file, as on a full or read-only volume.
    const Process program = Start({}, mTemporary.Write("config", "not a folder"));
    ASSERT_TRUE(WaitUntilListening()) << TemporaryFolder::Read(program.errors);
    EXPECT_EQ(program.EndedWith(), std::nullopt) << TemporaryFolder::Read(program.errors);
    // The alert that tells it waits for a person that never comes; the program is ended from outside.
    ::kill(program.id, SIGKILL);
    program.ExitStatus();
}

TEST_F(OmbrelProgramTest, HelpAndVersionAnswerOnTheTerminalAndAnUnknownOptionIsRefused)
{
    struct Row {
        const char* argument;
        int status;
        std::string output;
        std::string errors;
    };
    // Searching backwards from position 0 compares only the beginning, so the help text may go on
    // after its usage line, and an empty expectation holds for whatever was written.
    for (const Row& row : {Row{"--help", 0, "Usage: ombrel [FILE]...", ""}, Row{"--version", 0, "Ombrel 8.0.1 Build 89\n", ""},
                           Row{"--bogus", 2, "", "ombrel: unknown option --bogus\nUsage: ombrel"}}) {
        const Process program = Start({row.argument});
        EXPECT_EQ(program.ExitStatus(), row.status) << row.argument;
        EXPECT_EQ(TemporaryFolder::Read(program.output).rfind(row.output, 0), 0u) << row.argument;
        EXPECT_EQ(TemporaryFolder::Read(program.errors).rfind(row.errors, 0), 0u) << row.argument;
    }
}

TEST_F(OmbrelProgramTest, ASecondStartHandsItsFilesWithAbsoluteNamesToTheRunningCopyAndEnds)
{
    // The test stands in for the running copy, to see what it is handed.
    AppleEvent handed;
    // The server has to hold the address before the program starts, or the program would find no
    // copy running and become the first.
    const AppleEventServer runningCopy(Address(), [&](const AppleEvent& event, AppleEventReply& reply) {
        handed = event;
        reply.result = noErr;
        return AppleEventWork{};
    });
    // The bare name is resolved against the working folder given here, while the absolute one must
    // arrive unchanged.
    const Process second = Start({"Bare.obx", "/scripts/Two.obx"}, {}, mTemporary.Path());
    std::optional<int> status;
    // The test runs its own loop while waiting because the server answering the program lives in
    // this process. The optional is tested for holding a value, so an exit status of 0 ends the
    // loop too.
    for (int pass = 0; pass < kLongestStartMilliseconds / 20 && !(status = second.EndedWith()); ++pass)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
    EXPECT_EQ(status ? *status : second.ExitStatus(), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(handed.eventClass, kCoreEventClass);
    EXPECT_EQ(handed.eventID, kAEOpenDocuments);
    EXPECT_EQ(handed.directObject.data, mTemporary.Path() + "Bare.obx\n/scripts/Two.obx\n");
}

TEST_F(OmbrelProgramTest, ASecondStartHandsALongListOverInRequestsTheRunningCopyTakes)
{
    std::vector<std::size_t> counts;
    const AppleEventServer runningCopy(Address(), [&](const AppleEvent& event, AppleEventReply& reply) {
        // Each name ends with a newline, so the newlines in a request count its files: 600 names
        // arrive as 256, 256 and 88.
        counts.push_back(static_cast<std::size_t>(std::count(event.directObject.data.begin(),
                                                             event.directObject.data.end(), '\n')));
        reply.result = noErr;
        return AppleEventWork{};
    });
    std::vector<std::string> files;
    for (int index = 0; index < 600; ++index)
        files.push_back("/scripts/Draft" + std::to_string(index) + ".obx");
    const Process second = Start(files);
    std::optional<int> status;
    for (int pass = 0; pass < kLongestStartMilliseconds / 20 && !(status = second.EndedWith()); ++pass)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
    EXPECT_EQ(status ? *status : second.ExitStatus(), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(counts, (std::vector<std::size_t>{256, 256, 88}));
}

TEST_F(OmbrelProgramTest, ASecondStartWithoutFilesEndsAndLeavesTheFirstRunning)
{
    const Process first = Start();
    ASSERT_TRUE(WaitUntilListening());
    const Process second = Start();
    EXPECT_EQ(second.ExitStatus(), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(first.EndedWith(), std::nullopt);
    EXPECT_EQ(Quit(), noErr);
    EXPECT_EQ(first.ExitStatus(), 0) << TemporaryFolder::Read(first.errors);
}

TEST_F(OmbrelProgramTest, AStartOverAStaleSocketRunsAsTheOnlyCopy)
{
    // Closing a bound socket leaves its file behind with nobody listening. Binding creates that
    // file and does not move it in, so the watch does not take it for the program's own.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    Address().copy(name.sun_path, sizeof(name.sun_path) - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&name), sizeof(name)), 0);
    ::close(stale);

    const Process program = Start();
    ASSERT_TRUE(WaitUntilListening());
    EXPECT_EQ(Quit(), noErr);
    EXPECT_EQ(program.ExitStatus(), 0) << TemporaryFolder::Read(program.errors);
}

TEST_F(OmbrelProgramTest, AFloodOfOpenEventsForMissingFilesLeavesTheProgramRunningAndAnswering)
{
    const Process program = Start();
    ASSERT_TRUE(WaitUntilListening());
    constexpr int kSenders = 4;
    constexpr int kEventsEach = 1000;
    // Shared by all senders: the first failure stops the others after the event they are sending.
    std::atomic<int> unanswered = 0;
    std::vector<std::thread> senders;
    for (int sender = 0; sender < kSenders; ++sender)
        senders.emplace_back([&, sender] {
            // A sender left without an answer stops, so that a program that hangs fails the test soon.
            for (int i = 0; i < kEventsEach && unanswered == 0; ++i) {
                const std::string file = "/nowhere/Gone" + std::to_string(sender) + "-" + std::to_string(i) + ".obx";
                AppleEventReply reply;
                // Only a missing answer counts; what the program says about the absent file is
                // left aside.
                unanswered += Send({kCoreEventClass, kAEOpenDocuments, {typeText, file}}, reply) != noErr;
            }
        });
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(program.EndedWith(), std::nullopt) << TemporaryFolder::Read(program.errors);
    AppleEventReply counted;
    EXPECT_EQ(Send({FourCC("OBR2"), FourCC("CNTP"), {}}, counted), noErr);
    // An alert waits for a person that never comes; the program is ended from outside.
    ::kill(program.id, SIGKILL);
    program.ExitStatus();
}

} // namespace
