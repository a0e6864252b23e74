// `ombrel-event`: the event its arguments make, and what it prints of the reply from a listener in this process.
#include "Macintosh/app/OMEventSender.h"

#include "Core/Common/strings/OBFourCharCode.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(OMEventSenderTest, ArgumentsMakeTheEventWithATextOrANumber)
{
    // A value becomes a number or text according to the event, not its look: 1 for NEXT is a
    // 16-bit number, high byte first, while 12 for ptex stays the text 12. The explicit length 2
    // is needed because a plain literal would end at its zero byte.
    const struct {
        std::vector<std::string> arguments;
        DescType type;
        std::string data;
    } cases[] = {
        {{"app1", "gtex"}, typeNull, ""},
        {{"OBR2", "NEXT", "1"}, typeSInt16, std::string("\0\1", 2)},
        {{"OBR2", "ADDP", "-1"}, typeSInt16, "\xFF\xFF"},
        {{"app1", "ptex", "12"}, typeText, "12"},
        {{"app1", "ptex", "Zo\xC3\xAB"}, typeText, "Zo\xC3\xAB"},
    };
    for (const auto& row : cases) {
        std::string problem;
        const std::optional<AppleEvent> event = OMEventSender::EventOf(row.arguments, problem);
        // Stops the test here when no event was made, since the lines below read through the
        // optional.
        ASSERT_TRUE(event) << row.arguments[1] << ": " << problem;
        EXPECT_EQ(event->eventClass, OBFourCharCode(row.arguments[0]).GetCode());
        EXPECT_EQ(event->eventID, OBFourCharCode(row.arguments[1]).GetCode());
        EXPECT_EQ(event->directObject.type, row.type);
        EXPECT_EQ(event->directObject.data, row.data);
    }
    // In turn: no event ID, a class of three characters, a value that is no number, one above the
    // 16-bit limit of 32767, and one argument too many. Each has to give a reason along with the
    // empty result.
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"app1"}, {"app", "gtex"}, {"OBR2", "NEXT", "one"}, {"OBR2", "NEXT", "40000"}, {"OBR2", "NEXT", "1", "2"}}) {
        std::string problem;
        EXPECT_FALSE(OMEventSender::EventOf(wrong, problem));
        EXPECT_FALSE(problem.empty());
    }
}

class OMEventSenderRunTest : public ::testing::Test {
protected:
    // The status; the sender runs on a thread while the test's loop answers.
    int Run(const std::vector<std::string>& arguments)
    {
        // The thread sets this after storing the status, and the status is read only after the
        // join, so the plain int needs no lock.
        std::atomic<bool> done = false;
        int status = -1;
        std::thread sender([&] {
            status = OMEventSender::Run(arguments, mAddress, mOutput, mErrors, std::chrono::seconds(5));
            done = true;
        });
        // The listener answers from this thread's run loop. Calling the sender here directly, or
        // joining at once, would leave it waiting for a reply until its five seconds ran out.
        while (!done)
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(20));
        sender.join();
        return status;
    }

    TemporaryFolder mFolder;
    // A path in the test's own folder, so that no running program is addressed by mistake.
    std::string mAddress = mFolder.Path() + "listener";
    std::ostringstream mOutput;
    std::ostringstream mErrors;
};

TEST_F(OMEventSenderRunTest, PrintsTheReplyOrTheErrorItAnswered)
{
    // Success is set first and an ID may then change it. An ID without a branch, such as CNTP,
    // gets success and no data.
    const AppleEventServer listener(mAddress, [](const AppleEvent& event, AppleEventReply& reply) {
        reply.result = noErr;
        if (event.eventID == FourCC("gtex"))
            reply.directObject = {typeText, "Caf\xC3\xA9"};
        else if (event.eventID == FourCC("NEXT"))
            reply.directObject = {typeSInt16, "\xFF\xFF"};
        else if (event.eventID == FourCC("ptex"))
            reply.result = -1728;
        return AppleEventWork{};
    });
    EXPECT_EQ(Run({"app1", "gtex"}), 0);
    EXPECT_EQ(Run({"OBR2", "NEXT", "1"}), 0);
    EXPECT_EQ(Run({"OBR2", "CNTP"}), 0);
    // The output gathers over all three runs: the text, then the bytes FF FF read as the signed
    // number -1, and nothing for the CNTP reply without data.
    EXPECT_EQ(mOutput.str(), "Caf\xC3\xA9\n-1\n");
    EXPECT_EQ(Run({"app1", "ptex", "x"}), 1);
    EXPECT_EQ(mErrors.str(), "ombrel-event: the word processor answered error -1728\n");
}

TEST_F(OMEventSenderRunTest, SaysWhenNothingListensOrTheArgumentsAreWrong)
{
    // No listener was made at this address, so the call can run on the test's own thread without a
    // loop to serve it.
    EXPECT_EQ(OMEventSender::Run({"app1", "gtex"}, mAddress, mOutput, mErrors), 1);
    EXPECT_EQ(mErrors.str(), "ombrel-event: the word processor is not running\n");
    // Emptied so that the next comparison sees only the second message.
    mErrors.str("");
    EXPECT_EQ(OMEventSender::Run({"gtex"}, mAddress, mOutput, mErrors), OMEventSender::kUsageStatus);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the message and leaves the rest of the usage text free.
    EXPECT_EQ(mErrors.str().rfind("ombrel-event: expected CLASS ID [VALUE]\nUsage: ombrel-event", 0), 0u);
    EXPECT_EQ(mOutput.str(), "");
}

} // namespace
