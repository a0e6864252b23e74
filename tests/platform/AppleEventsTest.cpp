/*
 * Checks that an event and its reply pass intact between a sender and a listener at a socket
 * address, and that the address is guarded against strangers and double use. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder before a test asks for an address. Send then runs AESend
 * on a second thread while the test's thread runs the loop that serves the listener.
 */
#include "platform/AppleEvents.h"

#include "Core/Common/OBException.h"
#include "platform/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

namespace {

// A listener in a private runtime folder; events are sent from a thread while the test's own
// loop runs, as another program's would be.
class AppleEventsTest : public ::testing::Test {
protected:
    AppleEventsTest() { ::setenv("XDG_RUNTIME_DIR", RuntimeFolder().c_str(), 1); }
    ~AppleEventsTest() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    OSErr Send(const std::string& address, const AppleEvent& event, AppleEventReply& reply)
    {
        std::atomic<bool> done = false;
        OSErr status = noErr;
        std::thread sender([&] {
            status = AESend(address, event, reply);
            done = true;
        });
        // The listener is served by this loop, so sending from the same thread would wait for
        // itself. The 20 millisecond limit lets the loop notice done even when no event wakes it.
        while (!done)
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
        // The join makes status, an ordinary variable written by the other thread, readable here.
        sender.join();
        return status;
    }

    // Cuts off the trailing separator that the temporary path ends with.
    std::string RuntimeFolder() const { return mTemporary.Path().substr(0, mTemporary.Path().size() - 1); }

    TemporaryFolder mTemporary;
};

TEST_F(AppleEventsTest, AnEventAndItsReplyTravelWhole)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    EXPECT_EQ(address, mTemporary.Path() + "ombrel/OBR2");
    AppleEvent received;
    AppleEventServer server(address, [&](const AppleEvent& event, AppleEventReply& reply) {
        received = event;
        reply.result = noErr;
        reply.directObject = {typeText, "answer"};
    });
    struct stat status {};
    ASSERT_EQ(::stat(address.c_str(), &status), 0);
    // Only the owner may read or write the socket.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The length of 8 is given explicitly, since the text has a zero byte in the middle that would
    // otherwise cut it to "line".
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
    mTemporary.Write("ombrel/OBR2", "left by a crash");
    const auto ignore = [](const AppleEvent&, AppleEventReply&) {};
    AppleEventServer first(address, ignore);
    // The first listener is still alive, so the address is taken and the second one must throw.
    EXPECT_THROW(AppleEventServer(address, ignore), OBException);
}

TEST_F(AppleEventsTest, AFolderOthersCanEnterIsRefused)
{
    std::filesystem::create_directory(mTemporary.Path() + "ombrel");
    ::chmod((mTemporary.Path() + "ombrel").c_str(), 0777);
    EXPECT_THROW(AppleEventServer::AddressFor(FourCC("OBR2")), OBException);
}

TEST_F(AppleEventsTest, NoListenerAndAnOversizedEventAnswerProcNotFound)
{
    const std::string address = AppleEventServer::AddressFor(FourCC("OBR2"));
    AppleEventReply reply;
    EXPECT_EQ(Send(address, AppleEvent{}, reply), procNotFound);

    bool handled = false;
    AppleEventServer server(address, [&](const AppleEvent&, AppleEventReply&) { handled = true; });
    // The text is 1,048,577 bytes, one more than 1 MiB. The sender gets the same answer as with no
    // listener, and the handler is never called.
    const AppleEvent huge{FourCC("app1"), FourCC("ptex"), {typeText, std::string((1 << 20) + 1, 'x')}};
    EXPECT_EQ(Send(address, huge, reply), procNotFound);
    EXPECT_FALSE(handled);
}

} // namespace
