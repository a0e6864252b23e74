/*
 * Runs the repeating and idle timers against a clock that the tests move by hand, so each call to
 * the client can be placed to the millisecond. A controller calls its client for as long as it
 * lives, unless the shared gate is suspended. One Advance makes at most one call per timer,
 * however many intervals it spans, which is why tests that count ticks advance in single steps.
 */
#include "carbon-wrappers/OMCEventLoopTimer.h"

#include "tests/support/HandClockTest.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class CountingClient : public OMCEventLoopTimerInterface {
public:
    void TimerFired() override
    {
        ++calls;
        if (throws)
            throw std::runtime_error("client failed");
    }
    int calls = 0;
    bool throws = false;
};

class EventLoopTimerTest : public HandClockTest {
protected:
    // The gate is one shared instance, so leaving it suspended would silence the timers of later
    // tests.
    void TearDown() override { OMCEventLoopTimerGate::Instance().Resume(); }

    CountingClient client;
};

} // namespace

TEST_F(EventLoopTimerTest, FiresAfterTheFirstDelayThenAtEachInterval)
{
    // The interval comes before the first delay: calls fall due at 0.5 s and then at 2.5 s.
    OMCEventLoopTimerController timer(&client, 2.0, 0.5);
    Advance(499ms);
    EXPECT_EQ(client.calls, 0);
    Advance(1ms);
    EXPECT_EQ(client.calls, 1);
    Advance(1999ms);
    EXPECT_EQ(client.calls, 1);
    Advance(1ms);
    EXPECT_EQ(client.calls, 2);
}

TEST_F(EventLoopTimerTest, ZeroIntervalFiresOnceAndLateTicksAreNotCaughtUp)
{
    CountingClient repeating;
    OMCEventLoopTimerController once(&client, 0.0, 1.0);
    OMCEventLoopTimerController every(&repeating, 1.0, 1.0);
    // Ten due times pass in one step, but the repeating client is called once.
    Advance(10s);
    EXPECT_EQ(client.calls, 1);
    EXPECT_EQ(repeating.calls, 1);
    Advance(10s);
    EXPECT_EQ(client.calls, 1);
}

TEST_F(EventLoopTimerTest, DestroyedControllerNeverFiresAgain)
{
    {
        OMCEventLoopTimerController timer(&client, 1.0, 1.0);
        Advance(1s);
    }
    Advance(5s);
    EXPECT_EQ(client.calls, 1);
}

TEST_F(EventLoopTimerTest, SuspendedGateDropsTicksUntilResumed)
{
    OMCEventLoopTimerController timer(&client, 1.0, 1.0);
    OMCEventLoopTimerGate::Instance().Suspend();
    // Suspending does not nest: the single Resume below undoes both calls.
    OMCEventLoopTimerGate::Instance().Suspend();
    Advance(1s);
    Advance(1s);
    EXPECT_EQ(client.calls, 0);
    OMCEventLoopTimerGate::Instance().Resume();
    // The ticks dropped at 1 s and 2 s are not made up for; only the one at 3 s arrives.
    Advance(1s);
    EXPECT_EQ(client.calls, 1);
}

TEST_F(EventLoopTimerTest, ThrowingClientIsReportedAtEveryTickAndKeepsBeingCalled)
{
    client.throws = true;
    OMCEventLoopTimerController timer(&client, 1.0, 1.0);
    testing::internal::CaptureStderr();
    Advance(1s);
    Advance(1s);
    const std::string line = "Uncaught exception in OMCEventLoopTimerController::EventLoopTimerProc\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
    EXPECT_EQ(client.calls, 2);
}

TEST_F(EventLoopTimerTest, IdleTimerCallsWhenIdlingStartsAtEachIntervalAndWhenItStops)
{
    // The interval is 1 s and the idle delay 2 s, so calls come at 2, 3 and 4 s, and once more
    // when activity ends the idling.
    OMCEventLoopIdleTimerController timer(&client, 1.0, 2.0);
    Advance(1999ms);
    EXPECT_EQ(client.calls, 0);
    Advance(1ms);
    EXPECT_EQ(client.calls, 1);
    Advance(1s);
    Advance(1s);
    EXPECT_EQ(client.calls, 3);
    Scheduler::Instance().NoteUserActivity();
    // A step of no length lets the pending stop call run without bringing another interval closer.
    Advance(0ms);
    EXPECT_EQ(client.calls, 4);
    // Idling is measured afresh from the activity, so 1999 ms is still too short to start again.
    Advance(1999ms);
    EXPECT_EQ(client.calls, 4);
}
