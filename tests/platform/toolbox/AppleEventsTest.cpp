/*
 * Drives AppleEventServer and AESend against each other over Unix sockets in a temporary runtime
 * folder. A helper thread sends while the test's thread runs the RunLoop, because the sender waits
 * for an answer that the server gives from that loop. The handler fills in the reply at once and
 * may return work, which stays queued until the test calls HandleNextEvent. Raw sockets play the
 * peers that stall: senders that never finish an event and a listener that never answers.
 */
#include "platform/toolbox/AppleEvents.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBException.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listener in a private runtime folder; events are sent from a thread while the test's own
// loop runs, as another program's would be.
class AppleEventsTest : public ::testing::Test {
protected:
    // Has to be set before a test calls AddressFor, which builds the socket's path from it.
    AppleEventsTest() { ::setenv("XDG_RUNTIME_DIR", RuntimeFolder().c_str(), 1); }

    OSErr Send(const std::string& address, const AppleEvent& event, AppleEventReply& reply)
    {
        // Only done is atomic. status is written before done is set and read after join(), so it
        // needs no guard of its own.
        std::atomic<bool> done = false;
        OSErr status = noErr;
        std::thread sender([&] {
            status = AESend(address, event, reply);
            done = true;
        });
        // The 20 ms limit brings the loop back to look at done even when no event wakes it.
        while (!done)
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
        sender.join();
        return status;
    }

    // A connection of the test's own, closed with the test; `sent` may be part of an event.
    int Connect(const std::string& address, const std::string& sent = {})
    {
        const int fd = Socket();
        const sockaddr_un name = SocketName(address);
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&name), sizeof(name)), 0);
        // MSG_NOSIGNAL turns a connection already closed by the listener into a failed expectation
        // instead of a SIGPIPE that ends the process. An empty string sends nothing and returns 0.
        EXPECT_EQ(::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(sent.size()));
        return fd;
    }

    int Socket()
    {
        // The descriptor belongs to mConnections from the start, so callers must not close it
        // themselves.
        mConnections.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        return mConnections.back();
    }

    static sockaddr_un SocketName(const std::string& address)
    {
        // copy() adds no terminator. The zeroed structure and the limit of one byte less than
        // sun_path provide it, and a longer address would be cut.
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        address.copy(name.sun_path, sizeof(name.sun_path) - 1);
        return name;
    }

    static bool IsClosedByListener(int fd)
    {
        // With MSG_DONTWAIT an open connection that has nothing to read gives -1 and EAGAIN, which
        // counts as not closed. A result of 0 is an orderly close.
        char byte = 0;
        // What the listener left unread turns its closing into a reset.
        const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

    // Path() ends in a slash, which is taken off for the environment variable.
    std::string RuntimeFolder() const { return mTemporary.Path().substr(0, mTemporary.Path().size() - 1); }

    TemporaryFolder mTemporary;
    std::vector<int> mConnections;

public:
    ~AppleEventsTest() override
    {
        ::unsetenv("XDG_RUNTIME_DIR");
        for (const int fd : mConnections)
            ::close(fd);
    }
};

const auto kTakeWithoutWork = [](const AppleEvent&, AppleEventReply& reply) {
    reply.result = noErr;
    return AppleEventWork{};
};

TEST_F(AppleEventsTest, AnEventAndItsReplyTravelWhole)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    // The address is the runtime folder, then ombrel, then the four characters of the code as the
    // socket's name.
    EXPECT_EQ(address, mTemporary.Path() + "ombrel/OBR2");
    AppleEvent received;
    AppleEventServer server(address, [&](const AppleEvent& event, AppleEventReply& reply) {
        received = event;
        reply.result = noErr;
        reply.directObject = {typeText, "answer"};
        return AppleEventWork{};
    });
    struct stat status {};
    ASSERT_EQ(::stat(address.c_str(), &status), 0);
    // Read and write for the owner only, so other users cannot connect to the socket.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The length is given because the text holds a zero byte: 4 + 1 + 3 = 8. Without it the string
    // would end after "line".
    AppleEvent event{FourCC("app1"), FourCC("ptex"), {typeText, std::string("line\0two", 8)}};
    AppleEventReply reply;
    ASSERT_EQ(Send(address, event, reply), noErr);
    EXPECT_EQ(received.eventClass, FourCC("app1"));
    EXPECT_EQ(received.eventID, FourCC("ptex"));
    EXPECT_EQ(received.directObject.data, std::string("line\0two", 8));
    EXPECT_EQ(reply.result, noErr);
    EXPECT_EQ(reply.directObject.type, typeText);
    EXPECT_EQ(reply.directObject.data, "answer");
}

TEST_F(AppleEventsTest, AStaleSocketIsReplacedAndALiveOneIsNot)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    // An ordinary file with nobody listening behind it stands for the stale socket. The first
    // server takes its place, and the second finds the first one alive and throws.
    mTemporary.Write("ombrel/OBR2", "left by a crash");
    const auto ignore = [](const AppleEvent&, AppleEventReply&) { return AppleEventWork{}; };
    AppleEventServer first(address, ignore);
    EXPECT_THROW(AppleEventServer(address, ignore), OBException);
}

TEST_F(AppleEventsTest, AFolderOthersCanEnterIsRefused)
{
    // The umask trims the mode that create_directory gives, so chmod sets 0777 explicitly
    // afterwards.
    std::filesystem::create_directory(mTemporary.Path() + "ombrel");
    ::chmod((mTemporary.Path() + "ombrel").c_str(), 0777);
    EXPECT_THROW(AppleEventServer::AddressFor(FourCC("OBR2")), OBException);
}

TEST_F(AppleEventsTest, NoListenerAndAnOversizedEventAnswerProcNotFound)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    AppleEventReply reply;
    // No server has been made yet, so there is nothing at the address to connect to.
    EXPECT_EQ(Send(address, AppleEvent{}, reply), procNotFound);

    bool handled = false;
    AppleEventServer server(address, [&](const AppleEvent&, AppleEventReply&) {
        handled = true;
        return AppleEventWork{};
    });
    // The text alone is 1,048,577 bytes, one more than 1 MiB. The event is turned away before the
    // handler sees it.
    const AppleEvent huge{FourCC("app1"), FourCC("ptex"), {typeText, std::string((1 << 20) + 1, 'x')}};
    EXPECT_EQ(Send(address, huge, reply), procNotFound);
    EXPECT_FALSE(handled);
}

TEST_F(AppleEventsTest, EventsAreAnsweredAtOnceAndTheirWorkWaitsForTheMainLoopOneAtATime)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    std::vector<std::string> done;
    // Declared before it is made, because the work started by the handler calls back into it. The
    // work keeps its own copy of the name, as the event may be gone by the time it runs.
    std::unique_ptr<AppleEventServer> server;
    server = std::make_unique<AppleEventServer>(address, [&](const AppleEvent& event, AppleEventReply& reply) {
        reply.result = noErr;
        return AppleEventWork([&, name = event.directObject.data] {
            done.push_back(name);
            // A modal loop inside the work comes back to the server.
            EXPECT_FALSE(server->HandleNextEvent()) << "work ran inside other work";
        });
    });
    for (const char* name : {"first", "second"}) {
        AppleEventReply reply;
        ASSERT_EQ(Send(address, {FourCC("app1"), FourCC("ptex"), {typeText, name}}, reply), noErr);
        EXPECT_EQ(reply.result, noErr);
    }
    // Both sends have returned with noErr, yet neither piece of work has run: the answer does not
    // wait for it.
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(server->HandleNextEvent());
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_TRUE(server->HandleNextEvent());
    // Two events were queued and two calls have run them, so the third finds nothing and says so.
    EXPECT_FALSE(server->HandleNextEvent());
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AppleEventsTest, AnEventBeyondTheWaitingWorkIsAnsweredBusyWithoutBeingTaken)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    std::size_t taken = 0;
    AppleEventServer server(address, [&](const AppleEvent&, AppleEventReply& reply) {
        ++taken;
        reply.result = noErr;
        // The work does nothing but is not empty, so each event taken fills a place in the queue.
        return AppleEventWork([] {});
    });
    const AppleEvent event{kCoreEventClass, kAEOpenDocuments, {typeText, "/nowhere/Gone.obx\n"}};
    AppleEventReply reply;
    for (std::size_t i = 0; i < AppleEventServer::kMostWaiting; ++i)
        ASSERT_EQ(Send(address, event, reply), noErr);
    // Delivery still succeeds, so Send returns noErr. The refusal is in reply.result, and the
    // handler's count stays at kMostWaiting.
    ASSERT_EQ(Send(address, event, reply), noErr);
    EXPECT_EQ(reply.result, errAEBusy);
    EXPECT_EQ(taken, AppleEventServer::kMostWaiting);

    // Running one piece of work frees one place, and the next event is taken again.
    EXPECT_TRUE(server.HandleNextEvent());
    ASSERT_EQ(Send(address, event, reply), noErr);
    EXPECT_EQ(reply.result, noErr);
}

TEST_F(AppleEventsTest, IdleConnectionsGiveWayOldestFirstAndAreClosedWhenTheirTimeIsUp)
{
    // Time moves only when the test advances this clock, so it need not sit through
    // kLongestDelivery.
    OBHandClock clock;
    const StClockSubstitute substitute(clock);
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    AppleEventServer server(address, kTakeWithoutWork);
    std::vector<int> idle;
    // Even-numbered connections send nothing and odd ones only the first four bytes, so none of
    // the 32 ever completes an event.
    for (int i = 0; i < 32; ++i)
        idle.push_back(Connect(address, i % 2 == 0 ? "" : "aevt"));

    AppleEventReply reply;
    ASSERT_EQ(Send(address, {kCoreEventClass, kAEOpenApplication, {}}, reply), noErr);
    EXPECT_EQ(reply.result, noErr);
    // The complete event came in as the 33rd connection and was answered at the cost of the oldest
    // idle one. The youngest is still open.
    EXPECT_TRUE(IsClosedByListener(idle.front()));
    EXPECT_FALSE(IsClosedByListener(idle.back()));

    clock.Advance(AppleEventServer::kLongestDelivery);
    // Advancing the clock closes nothing by itself; the loop has to run for the server to notice
    // that the time is up.
    RunLoop::Instance().RunUntilIdle();
    for (const int fd : idle)
        EXPECT_TRUE(IsClosedByListener(fd));
}

TEST_F(AppleEventsTest, AListenerThatNeverAnswersTimesTheSenderOut)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    // The socket listens but never accepts. The system still completes the connection from the
    // backlog, so AESend gets through and then waits in vain. AddressFor has made the folder that
    // bind() needs.
    const int listener = Socket();
    const sockaddr_un name = SocketName(address);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&name), sizeof(name)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    AppleEventReply reply;
    // Called directly, without the helper thread, since no server here depends on this thread's
    // loop.
    EXPECT_EQ(AESend(address, {kCoreEventClass, kAEOpenApplication, {}}, reply, std::chrono::milliseconds(50)), errAETimeout);
}

} // namespace
