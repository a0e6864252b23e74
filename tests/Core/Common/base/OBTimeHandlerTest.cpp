/*
 * Exercises the shared schedule of time handlers against a clock that moves only when a test moves
 * it. Each test schedules counting handlers, steps the clock with At, which also runs one
 * dispatch, and compares how often they fired. A handler can run a callback while it fires, which
 * lets the tests change the schedule in the middle of a dispatch.
 */
#include "Core/Common/base/OBTimeHandler.h"

#include "Core/Common/base/OBEvent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

class Handler : public OBTimeHandler {
public:
    void TimeFired() override
    {
        ++fired;
        if (onFire)
            onFire();
    }
    int fired = 0;
    std::function<void()> onFire;
};

class TimeHandlerTest : public testing::Test {
protected:
    // The last action time is global and would otherwise carry over from an earlier test into the
    // idle wait.
    void SetUp() override { OBEvent::SetLastActionTicks(OBClock::Time{0}); }
    // Takes a point on the clock, not a step: the clock is advanced by the difference, and then
    // exactly one dispatch runs.
    void At(OBClock::Time time)
    {
        clock.Advance(time - clock.Now());
        OBTimeHandler::Dispatch();
    }

    OBHandClock clock;
    // Declared after the clock, so it is destroyed first and the substitution ends while the clock
    // still exists.
    StClockSubstitute substitute{clock};
};

} // namespace

TEST_F(TimeHandlerTest, LateHandlerRunsOnceAndSkipsMissedPeriods)
{
    Handler handler;
    OBTimeHandler::Schedule(&handler, 250ms, 250ms);
    // Runs were due at 250, 500, 750, 1000 and 1250 ms, but the one dispatch fires once and the
    // next run is at 1500 ms.
    At(1250ms);
    EXPECT_EQ(handler.fired, 1);
    At(1499ms);
    EXPECT_EQ(handler.fired, 1);
    At(1500ms);
    EXPECT_EQ(handler.fired, 2);
}

TEST_F(TimeHandlerTest, OneTimeEntryLeavesTheScheduleAfterRunning)
{
    Handler handler;
    OBTimeHandler::Schedule(&handler, 100ms);
    At(100ms);
    At(200ms);
    EXPECT_EQ(handler.fired, 1);
}

TEST_F(TimeHandlerTest, HandlerUnschedulingItselfIsGoneAfterTheDispatch)
{
    Handler first;
    Handler second;
    // Relies on first running before second: second is due in the same dispatch, yet must not fire
    // once it has been unscheduled.
    first.onFire = [&] { OBTimeHandler::Unschedule(&first); OBTimeHandler::Unschedule(&second); };
    OBTimeHandler::Schedule(&first, 0ms, 10ms);
    OBTimeHandler::Schedule(&second, 0ms, 10ms);
    At(10ms);
    At(20ms);
    EXPECT_EQ(first.fired, 1);
    EXPECT_EQ(second.fired, 0);
}

TEST_F(TimeHandlerTest, ChangesDuringADispatchApplyWhenItEnds)
{
    Handler added;
    Handler rescheduled;
    Handler trigger;
    trigger.onFire = [&] {
        // Already due at 0 ms, but an entry added during a dispatch waits for the next one, here
        // at 1 ms.
        OBTimeHandler::Schedule(&added, 0ms);
        OBTimeHandler::Unschedule(&rescheduled);
        OBTimeHandler::Schedule(&rescheduled, 500ms, 0ms);
        OBTimeHandler::Unschedule(&trigger);
    };
    OBTimeHandler::Schedule(&trigger, 0ms);
    OBTimeHandler::Schedule(&rescheduled, 0ms, 0ms);
    At(0ms);
    EXPECT_EQ(added.fired, 0);
    EXPECT_EQ(rescheduled.fired, 0);
    At(1ms);
    EXPECT_EQ(added.fired, 1);
    EXPECT_EQ(rescheduled.fired, 0);
    At(500ms);
    EXPECT_EQ(rescheduled.fired, 1);
}

TEST_F(TimeHandlerTest, OneTimeHandlerRearmingItselfWhileFiringStaysScheduled)
{
    Handler handler;
    handler.onFire = [&] {
        // The time is a point on the clock: set at 100 ms, the entry fires at 300 ms and not at
        // 400 ms. Firing must not remove this new entry along with the spent one.
        if (handler.fired == 1)
            OBTimeHandler::Schedule(&handler, 300ms);
    };
    OBTimeHandler::Schedule(&handler, 100ms);
    At(100ms);
    At(300ms);
    EXPECT_EQ(handler.fired, 2);
}

TEST_F(TimeHandlerTest, IdleWaitHoldsTheEntryWhileTheUserActs)
{
    Handler handler;
    OBTimeHandler::Schedule(&handler, 0ms, 10ms, 500ms);
    // Dispatches fall at 100, 500 and 900 ms, with the last action at 0, 100 and 500 ms, so the
    // user has been idle for at most 400 ms of the 500 ms required.
    for (auto t = 100ms; t <= 1000ms; t += 400ms) {
        OBEvent::SetLastActionTicks(clock.Now());
        At(t);
    }
    EXPECT_EQ(handler.fired, 0);
    At(clock.Now() + 500ms);
    EXPECT_EQ(handler.fired, 1);
}

TEST_F(TimeHandlerTest, DestroyedHandlerIsUnscheduled)
{
    auto handler = std::make_unique<Handler>();
    OBTimeHandler::Schedule(handler.get(), 0ms, 10ms);
    handler.reset();
    EXPECT_NO_FATAL_FAILURE(At(100ms));
}

TEST(TimeHandlerDeathTest, AHandlerMadeBeforeTheScheduleLeavesItAsTheProgramExits)
{
    // A fresh process, so that the handler is made before the schedule and destroyed after it.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style runs the test binary anew for the death test. The flag is global, so the old
    // value is put back at the end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static Handler handler;
            OBTimeHandler::Schedule(&handler, 0ms, 10ms);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
